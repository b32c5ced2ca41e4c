/*
 * Picks the name for a box in a fixed order: the viewer's display name, the story character's
 * term, the seller as a term if that key exists, and otherwise the seller's text as it stands.
 */
#include "ui/hud/hover_info/box_seller.h"

#include "engine/text/markup.h"
#include "items/boxes/item_box.h"
#include "localisation/terms/brin_loca.h"
#include "localisation/terms/locale.h"

namespace gleanwick {

void ShowSeller(Locale& text, const ItemBox& box) {
    if (box.twitchUser) {
        text.SetUntranslated(Literal(box.twitchUser->displayname));
    } else if (box.IsStoryBox()) {
        text.SetTerm("StoryCharacters/" + box.seller + "_Name");
    } else if (BrinLoca::HasKey(box.seller)) {
        text.SetTerm(box.seller);
    } else {
        text.SetUntranslated(Literal(box.seller));
    }
}

} // namespace gleanwick

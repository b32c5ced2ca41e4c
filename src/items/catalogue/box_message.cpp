/*
 * Reads and writes the note of a box and picks its text term, with a general term when no story is
 * set.
 */
#include "items/catalogue/box_message.h"

#include "engine/io/members.h"
#include "items/catalogue/item_tag.h"
#include "localisation/terms/locale.h"

namespace gleanwick {

void BoxMessageData::SetText(Locale& text) const {
    text.SetTerm(story.empty() ? "General/NoBoxMessage" : story);
}

void BoxMessageData::Describe(Members& members) {
    members("tag", tag);
    members("mid", messageId);
    members("story", story);
}

} // namespace gleanwick

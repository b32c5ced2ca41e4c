#include "items/catalogue/box_message.h"

#include "engine/io/members.h"
#include "items/catalogue/item_tag.h"
#include "localisation/terms/locale.h"

namespace gleanwick {

void BoxMessageData::SetText(Locale& text) const {
    if (!story.empty()) return text.SetTerm(story);
    text.SetTerm(tag && tag->HasMessages() ? tag->GetMessageFromID(messageId) : "General/NoBoxMessage");
}

void BoxMessageData::Describe(Members& members) {
    members("tag", tag);
    members("mid", messageId);
    members("story", story);
}

} // namespace gleanwick

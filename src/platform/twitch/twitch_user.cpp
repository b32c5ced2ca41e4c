/*
 * Stores the sender of a chat message and turns the name into markup that can be shown. Name and
 * colour come from outside, so the name is cleaned on reading and made literal for display, and
 * the colour is used only if its form is right.
 */
#include "platform/twitch/twitch_user.h"

#include "engine/base/pattern.h"
#include "engine/io/members.h"
#include "engine/text/markup.h"
#include "engine/text/outside_text.h"

namespace gleanwick {

bool TwitchUser::HasColour() const {
    // "#1E90FF" matches; an empty text or "red" does not.
    static const Pattern colour("^#[0-9A-Fa-f]{6}$");
    return colour.IsMatch(color);
}

std::string TwitchUser::ColouredName() const {
    const std::string name = Literal(OutsideText::Isolated(displayname));
    // The tags are added after the name was made literal, so only they act as markup.
    return HasColour() ? "<color=" + color + ">" + name + "</color>" : name;
}

void TwitchUser::Describe(Members& members) {
    members("badgeInfo", badgeInfo);
    members("badges", badges);
    members("bits", bits);
    members("color", color);
    members("displayname", displayname);
    members("emotes", emotes);
    members("id", id);
    members("roomId", roomId);
    members("mod", mod);
    members("subscriber", subscriber);
    members("turbo", turbo);
    members("tmiSentTs", tmiSentTs);
    members("userid", userid);
    members("userType", userType);
    members("clientnonce", clientnonce);
    members("flags", flags);
    // Cleans names from older saves too, since every read passes here.
    if (members.IsReading()) displayname = OutsideText::Name(displayname);
}

} // namespace gleanwick

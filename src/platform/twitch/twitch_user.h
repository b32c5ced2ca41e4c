#pragma once

#include <cstdint>
#include <string>

namespace gleanwick {

class Members;

/// The sender of a chat message, as its tags describe them. It is saved with the viewer's box, visit or trash.
/// Every text in here is the viewer's own: show `ColouredName`, or `displayname` as a literal, never as a term.
struct TwitchUser {
    /// Whether `color` is a hash sign and six hexadecimal digits.
    bool HasColour() const;
    /// Markup that shows the display name literally, in the viewer's colour when there is one.
    std::string ColouredName() const;

    void Describe(Members& members);
    bool operator==(const TwitchUser&) const = default;

    std::string badgeInfo;
    std::string badges;
    std::string bits;
    std::string color;
    std::string displayname;
    std::string emotes;
    std::string id;
    int roomId = 0;
    int mod = 0;
    int subscriber = 0;
    int turbo = 0;
    /// When it was sent, in milliseconds since 1970.
    std::int64_t tmiSentTs = 0;
    int userid = 0;
    std::string userType;
    std::string clientnonce;
    std::string flags;
};

} // namespace gleanwick

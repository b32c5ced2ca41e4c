#pragma once

#include <cstdint>
#include <string>

namespace gleanwick {

class Members;

/// The sender of a chat message, as its tags describe them. It is saved with the viewer's box, visit or trash.
/// Every text in here is the viewer's own: show `ColouredName`, or `displayname` as a literal, never as a term.
struct TwitchUser {
    /// The longest display name that chat gives, in graphemes; a longer one is cut there.
    static constexpr std::size_t LongestName = 25;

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
    /// Ids are numbers that outgrow 32 bits; a save may hold them as numbers or as texts of digits.
    std::int64_t roomId = 0;
    int mod = 0;
    int subscriber = 0;
    int turbo = 0;
    /// When it was sent, in milliseconds since 1970.
    std::int64_t tmiSentTs = 0;
    std::int64_t userid = 0;
    std::string userType;
    std::string clientnonce;
    std::string flags;
};

} // namespace gleanwick

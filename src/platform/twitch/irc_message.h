#pragma once

#include "platform/twitch/twitch_user.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

/// One line from the chat server: "@tags :prefix COMMAND middle parameters :text". Its views point into the line;
/// runs of blanks between the parts count as one.
struct IrcMessage {
    /// What chat lets a viewer send in one message, in graphemes; a longer text is cut there.
    static constexpr std::size_t LongestText = 500;

    static IrcMessage Parse(std::string_view line);

    /// The sender that the tags describe, named by the login in the prefix when they give no display name; nothing
    /// without tags, or when a number among them is none that fits.
    std::optional<TwitchUser> Sender() const;
    /// The name before "!" in the prefix.
    std::string_view Login() const;

    std::string_view tags;
    std::string_view prefix;
    std::string_view command;
    /// Everything after the command.
    std::string_view parameters;
    /// The last parameter, which may hold blanks after its colon; none when the only one is the target.
    std::string_view text;
};

/// The value of a message tag, with the escapes of the chat protocol undone.
std::string UnescapedTagValue(std::string_view value);

/// A chat message that starts with "!".
struct ChatCommand {
    static std::optional<ChatCommand> Parse(std::string_view text);

    std::string name;
    /// Split at every single blank, so some may be empty.
    std::vector<std::string> arguments;
};

} // namespace gleanwick

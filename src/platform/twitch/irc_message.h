#pragma once

#include "platform/twitch/twitch_user.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

/// One line from the chat server: "@tags :prefix COMMAND middle parameters :text". Its views point into the line.
struct IrcMessage {
    static IrcMessage Parse(std::string_view line);

    /// The sender that the tags describe; nothing without tags, or when a number among them is none that fits.
    std::optional<TwitchUser> Sender() const;

    std::string_view tags;
    std::string_view command;
    /// Everything after the command.
    std::string_view parameters;
    std::string_view text;
};

/// A chat message that starts with "!".
struct ChatCommand {
    static std::optional<ChatCommand> Parse(std::string_view text);

    std::string name;
    /// Split at every single blank, so some may be empty.
    std::vector<std::string> arguments;
};

} // namespace gleanwick

#include "platform/twitch/irc_message.h"

#include "engine/base/strings.h"
#include "engine/base/utf8.h"

#include <map>

namespace gleanwick {
namespace {

/// Cuts off and returns what comes before the first `separator`.
std::string_view TakeUpTo(std::string_view& rest, char separator) {
    const std::string_view taken = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

template <class Number>
bool AssignNumber(Number& member, std::string_view value) {
    const std::optional<Number> number = Strings::ParseNumber<Number>(value);
    member = number.value_or(0);
    return number.has_value();
}

/// `key` is lower-case and without dashes. Unknown keys are fine.
bool AssignTag(TwitchUser& user, std::string_view key, std::string_view value) {
    using User = TwitchUser;
    static const std::map<std::string_view, std::string User::*> texts{{"badgeinfo", &User::badgeInfo},
                                                                       {"badges", &User::badges},
                                                                       {"bits", &User::bits},
                                                                       {"color", &User::color},
                                                                       {"displayname", &User::displayname},
                                                                       {"emotes", &User::emotes},
                                                                       {"id", &User::id},
                                                                       {"usertype", &User::userType},
                                                                       {"clientnonce", &User::clientnonce},
                                                                       {"flags", &User::flags}};
    static const std::map<std::string_view, int User::*> numbers{{"roomid", &User::roomId},
                                                                 {"mod", &User::mod},
                                                                 {"subscriber", &User::subscriber},
                                                                 {"turbo", &User::turbo},
                                                                 {"userid", &User::userid}};

    if (texts.contains(key)) user.*texts.at(key) = value;
    if (numbers.contains(key)) return AssignNumber(user.*numbers.at(key), value);
    return key != "tmisentts" || AssignNumber(user.tmiSentTs, value);
}

} // namespace

IrcMessage IrcMessage::Parse(std::string_view line) {
    IrcMessage message;
    if (line.starts_with('@')) message.tags = TakeUpTo(line, ' ').substr(1);
    if (line.starts_with(':')) TakeUpTo(line, ' ');
    message.command = TakeUpTo(line, ' ');
    message.parameters = line;
    while (!line.empty() && !line.starts_with(':')) {
        TakeUpTo(line, ' ');
    }
    message.text = line.substr(line.empty() ? 0 : 1);
    return message;
}

std::optional<TwitchUser> IrcMessage::Sender() const {
    if (tags.empty()) return std::nullopt;

    TwitchUser user;
    for (std::string_view value : Strings::Split(tags, ';')) {
        const std::string key = Strings::ReplaceAll(Utf8::ToLower(TakeUpTo(value, '=')), "-", "");
        if (!value.empty() && !AssignTag(user, key, value)) return std::nullopt;
    }
    if (!user.HasColour()) user.color.clear();
    return user;
}

std::optional<ChatCommand> ChatCommand::Parse(std::string_view text) {
    if (!text.starts_with('!')) return std::nullopt;
    const std::vector<std::string_view> words = Strings::Split(text.substr(1), ' ');
    return ChatCommand{std::string(words.front()), {words.begin() + 1, words.end()}};
}

} // namespace gleanwick

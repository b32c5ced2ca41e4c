/*
 * Turns one raw chat line into views of its parts, and from these builds a sender or a command
 * that owns its strings. `IrcMessage::Parse` cuts the line from front to back, each helper
 * shortening the same view, so the order of the cuts is the grammar. `Sender` later reads the
 * tags, falling back on the prefix for a name. The line must outlive the message, since nothing is
 * copied until then.
 */
#include "platform/twitch/irc_message.h"

#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "engine/text/outside_text.h"

#include <map>

namespace gleanwick {
namespace {

/// Cuts off and returns what comes before the first `separator`.
std::string_view TakeUpTo(std::string_view& rest, char separator) {
    // Without a separator `find` gives npos, so all of `rest` is taken, and the `min` below keeps
    // the cut within bounds. "mod=1" gives "mod" and leaves "1"; "mod" leaves nothing.
    const std::string_view taken = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

void SkipBlanks(std::string_view& rest) {
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
}

/// Cuts off and returns the next word, after the blanks before it.
std::string_view TakeWord(std::string_view& rest) {
    // The blank after the word stays in `rest`, so a caller that looks at the next character has
    // to skip blanks first.
    SkipBlanks(rest);
    const std::string_view taken = rest.substr(0, rest.find(' '));
    rest.remove_prefix(taken.size());
    return taken;
}

/// A name is one line that shows something, of at most as many letters as chat allows, and turns round nothing.
std::string ShownName(std::string_view name) {
    // Controls go before trimming and the visibility test, so a name made up of nothing else comes
    // out empty. `Sender` takes an empty result as the sign to use the login.
    const std::string oneLine = OutsideText::WithoutControls(OutsideText::Name(name));
    const std::string_view trimmed = Utf8::Trim(oneLine);
    if (!Utf8::IsVisible(trimmed)) return {};
    // The letters that are kept may leave out what closed a control among them.
    return OutsideText::WithoutStrayDirections(
        Utf8::LeftGraphemes(trimmed, TwitchUser::LongestName, TwitchUser::LongestName * Utf8::GraphemeBytes));
}

template <class Number>
bool AssignNumber(Number& member, std::string_view value) {
    // A value that does not parse still sets the member to 0; the result tells that apart from a
    // real 0.
    const std::optional<Number> number = Strings::ParseNumber<Number>(value);
    member = number.value_or(0);
    return number.has_value();
}

/// `key` is lower-case and without dashes. Unknown keys are fine.
bool AssignTag(TwitchUser& user, std::string_view key, std::string_view value) {
    using User = TwitchUser;
    // The keys are spelt as `Sender` makes them, so "tmi-sent-ts" is found as "tmisentts". A key
    // written here with a dash or a capital would never match.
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
    static const std::map<std::string_view, int User::*> flags{
        {"mod", &User::mod}, {"subscriber", &User::subscriber}, {"turbo", &User::turbo}};
    static const std::map<std::string_view, std::int64_t User::*> numbers{
        {"roomid", &User::roomId}, {"userid", &User::userid}, {"tmisentts", &User::tmiSentTs}};

    if (texts.contains(key)) user.*texts.at(key) = Utf8::Repaired(UnescapedTagValue(value));
    if (flags.contains(key)) return AssignNumber(user.*flags.at(key), UnescapedTagValue(value));
    // Only a number that fails to parse gives false; texts and unknown keys give true.
    return !numbers.contains(key) || AssignNumber(user.*numbers.at(key), UnescapedTagValue(value));
}

} // namespace

// "@mod=1 :ann!a@b PRIVMSG #room :hi you" gives the tags "mod=1", the prefix "ann!a@b", the
// command "PRIVMSG", the parameters "#room :hi you" and the text "hi you". Absent parts stay
// empty.
IrcMessage IrcMessage::Parse(std::string_view line) {
    IrcMessage message;
    SkipBlanks(line);
    if (line.starts_with('@')) message.tags = TakeWord(line).substr(1);
    SkipBlanks(line);
    if (line.starts_with(':')) message.prefix = TakeWord(line).substr(1);
    message.command = TakeWord(line);
    SkipBlanks(line);
    message.parameters = line;
    // A parameter with a colon takes the rest of the line and ends the loop, even as the first
    // one. Without a colon the first is the target and is passed over, and each later one replaces
    // `text`, so the last stays.
    for (bool isTarget = true; !line.empty(); isTarget = false) {
        if (line.starts_with(':')) {
            message.text = line.substr(1);
            break;
        }
        const std::string_view middle = TakeWord(line);
        SkipBlanks(line);
        if (!isTarget) message.text = middle;
    }
    message.text = Utf8::LeftGraphemes(message.text, LongestText, LongestText * Utf8::GraphemeBytes);
    return message;
}

std::string_view IrcMessage::Login() const {
    return prefix.substr(0, prefix.find_first_of("!@"));
}

std::optional<TwitchUser> IrcMessage::Sender() const {
    if (tags.empty()) return std::nullopt;

    TwitchUser user;
    for (std::string_view value : Strings::Split(tags, ';')) {
        // `TakeUpTo` also shortens `value` to what follows "=", so this has to come before `value`
        // is tested. An empty value, as in "user-id=", leaves the member at its default instead of
        // failing as a number.
        const std::string key = Strings::ReplaceAll(Utf8::ToLower(TakeUpTo(value, '=')), "-", "");
        if (!value.empty() && !AssignTag(user, key, value)) return std::nullopt;
    }
    if (!user.HasColour()) user.color.clear();
    user.displayname = ShownName(user.displayname);
    // The result may still be empty, when the login has nothing to show either.
    if (user.displayname.empty()) user.displayname = ShownName(Login());
    return user;
}

std::string UnescapedTagValue(std::string_view value) {
    std::string unescaped;
    for (std::size_t index = 0; index < value.size(); ++index) {
        if (value[index] != '\\') {
            // The backslash is dropped and the character after it decides: "a\sb" becomes "a b",
            // and an unlisted one stands for itself. A lone backslash at the end vanishes.
            unescaped += value[index];
        } else if (++index < value.size()) {
            const char escaped = value[index];
            unescaped += escaped == 's'   ? ' '
                         : escaped == ':' ? ';'
                         : escaped == 'r' ? '\r'
                         : escaped == 'n' ? '\n'
                                          : escaped;
        }
    }
    return unescaped;
}

std::optional<ChatCommand> ChatCommand::Parse(std::string_view text) {
    if (!text.starts_with('!')) return std::nullopt;
    // "!buy  2" gives the name "buy" and the arguments "" and "2". `front` relies on at least one
    // piece coming back, even for "!" alone.
    const std::vector<std::string_view> words = Strings::Split(text.substr(1), ' ');
    return ChatCommand{std::string(words.front()), {words.begin() + 1, words.end()}};
}

} // namespace gleanwick

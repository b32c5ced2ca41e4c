#include "engine/io/json_text.h"

#include "engine/base/strings.h"
#include "engine/io/json.h"

#include <algorithm>

namespace gleanwick::JsonText {
namespace {

/// Where the string literal that opens at `open` ends, past its quote; `limit` or the end of the text when it is not
/// closed before.
std::size_t StringEnd(std::string_view text, std::size_t open, std::size_t limit = std::string_view::npos) {
    const std::size_t last = std::min(text.size(), limit);
    for (std::size_t at = open + 1; at < last; ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            return at + 1;
        }
    }
    return last;
}

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
        ++at;
    return at;
}

/// Whether the literal, escapes read, spells one of the names.
bool SpellsOneOf(std::string_view literal, std::span<const std::string_view> names) {
    try {
        const Json name = Json::Parse(literal);
        return std::ranges::any_of(
            names, [&](std::string_view wanted) { return Strings::EqualsIgnoreCase(name.AsString(), wanted); });
    } catch (const JsonError&) {
        return false;
    }
}

} // namespace

std::string WithValuesEmptied(std::string_view text, std::span<const std::string_view> names) {
    if (names.empty()) return std::string(text);
    // The quotes of a broken document may pair up wrongly, so every quote is tried as the start of a name. A name is
    // short even with each letter escaped, which bounds the search.
    const std::size_t nameLimit = 6 * std::ranges::max(names, {}, &std::string_view::size).size() + 2;
    std::string kept;
    std::size_t copied = 0;
    for (std::size_t open = text.find('"'); open != std::string_view::npos; open = text.find('"', open + 1)) {
        const std::size_t end = StringEnd(text, open, open + nameLimit);
        if (end == open + 1 || text[end - 1] != '"') continue;
        const std::size_t colon = SkipSpace(text, end);
        if (colon >= text.size() || text[colon] != ':' || !SpellsOneOf(text.substr(open, end - open), names)) continue;
        const std::size_t value = SkipSpace(text, colon + 1);
        const std::size_t valueEnd = value < text.size() && text[value] == '"'
                                         ? StringEnd(text, value)
                                         : std::min(text.find_first_of(",}]\n", value), text.size());
        kept.append(text.substr(copied, value - copied)).append("\"\"");
        copied = valueEnd;
        open = valueEnd - 1;
    }
    return kept.append(text.substr(copied));
}

} // namespace gleanwick::JsonText

/*
 * Wraps PCRE2 for searching and replacing in UTF-8 text. The constructor compiles the expression
 * and reads its group names once; copies of a Pattern share that result. Match runs one search and
 * pairs the captures with those names. Matches repeats it along the text, and both forms of
 * Replace build on Matches.
 */
#include "engine/base/pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace gleanwick {
namespace {

PCRE2_SPTR Units(std::string_view text) {
    // An empty view may hold a null pointer, so PCRE2 gets an empty literal instead.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

/// The name of every group by its number; empty for unnamed groups.
std::vector<std::string> GroupNames(const pcre2_code* code) {
    std::uint32_t groups = 0;
    std::uint32_t named = 0;
    std::uint32_t entrySize = 0;
    PCRE2_SPTR entry = nullptr;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &groups);
    pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &named);
    pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, static_cast<void*>(&entry));

    // One more than the capture groups, since number 0 is the whole match.
    std::vector<std::string> names(groups + 1);
    for (std::uint32_t i = 0; i < named; ++i, entry += entrySize) {
        // A table entry holds the group number in two bytes, high byte first, then the name ending
        // in a zero. Bytes 0 and 3 mean group 3.
        names[entry[0] * 256u + entry[1]] = reinterpret_cast<const char*>(entry + 2);
    }
    return names;
}

std::size_t AfterCharacter(std::string_view text, std::size_t index) {
    // Steps over UTF-8 continuation bytes, so a two-byte character at 0 gives 2. At the end of the
    // text it gives size + 1, which ends the loop in Matches.
    do {
        ++index;
    } while (index < text.size() && (static_cast<unsigned char>(text[index]) & 0xC0) == 0x80);
    return index;
}

} // namespace

struct Pattern::Compiled {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};
    std::vector<std::string> groupNames;
};

std::string_view PatternMatch::Group(std::size_t number) const {
    return number < groups.size() ? groups[number].text.value_or("") : "";
}

std::string_view PatternMatch::Group(std::string_view name) const {
    const auto captures = Captures(name);
    // With duplicate names the last group that took part wins: (?<n>a)|(?<n>b) on "b" gives "b",
    // as the unset first group is skipped.
    return captures.empty() ? "" : captures.back();
}

std::vector<std::string_view> PatternMatch::Captures(std::string_view name) const {
    std::vector<std::string_view> captures;
    for (const Capture& group : groups) {
        if (group.text && group.name == name) {
            captures.push_back(*group.text);
        }
    }
    return captures;
}

Pattern::Pattern(std::string_view expression, int options) {
    std::uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_DUPNAMES;
    // Without Multiline, `$` matches only at the very end, not before a final newline.
    flags |= (options & Multiline) != 0 ? PCRE2_MULTILINE : PCRE2_DOLLAR_ENDONLY;
    flags |= (options & IgnoreCase) != 0 ? PCRE2_CASELESS : 0;

    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    auto result = std::make_shared<Compiled>();
    result->code.reset(pcre2_compile(Units(expression), expression.size(), flags, &error, &errorOffset, nullptr));
    if (!result->code) {
        std::array<PCRE2_UCHAR, 256> message{};
        pcre2_get_error_message(error, message.data(), message.size());
        throw std::invalid_argument(std::string(expression) + ": " + reinterpret_cast<const char*>(message.data()));
    }
    result->groupNames = GroupNames(result->code.get());
    compiled = std::move(result);
}

std::optional<PatternMatch> Pattern::Match(std::string_view text, std::size_t start) const {
    const pcre2_code* code = compiled->code.get();
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    // Searching from an offset rather than in a shortened view lets lookbehinds and `^` see the
    // text before `start`.
    if (pcre2_match(code, Units(text), text.size(), start, 0, data.get(), nullptr) < 0) {
        return std::nullopt;
    }

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    PatternMatch match;
    match.index = bounds[0];
    match.groups.reserve(compiled->groupNames.size());
    for (const std::string& name : compiled->groupNames) {
        auto& group = match.groups.emplace_back();
        // This view points into the compiled pattern, so looking groups up by name needs the
        // Pattern or a copy of it to be alive.
        group.name = name;
        // A group that took no part stays nullopt, distinct from one that captured an empty
        // string.
        if (bounds[0] != PCRE2_UNSET) {
            group.text = text.substr(bounds[0], bounds[1] - bounds[0]);
        }
        bounds += 2;
    }
    return match;
}

std::vector<PatternMatch> Pattern::Matches(std::string_view text) const {
    std::vector<PatternMatch> matches;
    for (std::size_t start = 0; start <= text.size();) {
        auto match = Match(text, start);
        if (!match) {
            break;
        }
        const std::size_t length = match->Value().size();
        // An empty match must still advance by a character, or the same one would be found
        // forever.
        start = length > 0 ? match->Index() + length : AfterCharacter(text, match->Index());
        matches.push_back(std::move(*match));
    }
    return matches;
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
    return Replace(text, [replacement](const PatternMatch&) { return std::string(replacement); });
}

std::string Pattern::Replace(std::string_view text,
                             const std::function<std::string(const PatternMatch&)>& replace) const {
    std::string result;
    std::size_t copied = 0;
    // Copies the gap before each match, then its replacement; the tail follows after the loop.
    for (const PatternMatch& match : Matches(text)) {
        result += text.substr(copied, match.Index() - copied);
        result += replace(match);
        copied = match.Index() + match.Value().size();
    }
    result += text.substr(copied);
    return result;
}

} // namespace gleanwick

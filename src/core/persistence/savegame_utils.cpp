#include "core/persistence/savegame_utils.h"

#include "core/collections/string_extensions.h"
#include "engine/base/pattern.h"
#include "engine/base/time.h"
#include "engine/base/utf8.h"

#include <fmt/chrono.h>

namespace gleanwick {
namespace {

constexpr int LongestFileName = 80;

std::optional<PatternMatch> MatchStamped(std::string_view name) {
    static const Pattern stampRegex(R"(^(.*?)_(\d{2}(?:-\d{2}){5})(?:_\d{2}(?:-\d{2}){5})*$)");
    return stampRegex.Match(name);
}

std::string SafeName(std::string_view name) {
    // What no file name may hold here, and the blank.
    static const Pattern InvalidCharsRegex(R"([/\x00 ])");
    const std::string replaced = Utf8::Trim(name).empty() ? "" : InvalidCharsRegex.Replace(name, "_");

    std::string_view trimmed = Utf8::Trim(replaced);
    trimmed.remove_prefix(std::min(trimmed.find_first_not_of('_'), trimmed.size()));
    std::string safe = StringExtensions::ToShortString(SavegameUtils::Clean(trimmed), LongestFileName);
    // Trimmed after the cut, so that a safe name is its own safe form.
    safe.erase(safe.find_last_not_of('_') + 1);
    return safe.empty() ? "Savegame" : safe;
}

} // namespace

std::string SavegameUtils::ToSafeFilename(std::string_view inputName, std::optional<std::tm> stampTime) {
    if (const std::optional<PatternMatch> stamped = MatchStamped(inputName)) {
        return fmt::format("{}_{}", SafeName(stamped->Group(1)), stamped->Group(2));
    }
    const std::tm stamp = stampTime.value_or(WallClock::ToLocal(WallClock::Now()));
    return fmt::format("{}_{:%y-%m-%d-%H-%M-%S}", SafeName(inputName), stamp);
}

std::string SavegameUtils::WithoutStamp(std::string_view name) {
    const std::optional<PatternMatch> stamped = MatchStamped(name);
    return std::string(stamped ? stamped->Group(1) : name);
}

std::string SavegameUtils::Clean(std::string_view name) {
    static const Pattern cleanerRegex(R"((?'Valid'[^A-Za-z0-9_\-\.]+))");
    // Decoding first turns broken bytes into characters that the pattern can see.
    return cleanerRegex.Replace(Utf8::Encode(Utf8::Decode(name)), "X");
}

} // namespace gleanwick

/*
 * Turns durations, amounts, moments and names into text for the player, and reads simple values
 * back from text. Unit words come from BrinLoca under keys built from the unit's name, so renaming
 * a unit here changes the terms that are looked up. Cuts are measured through Utf8 and then
 * applied as byte offsets.
 */
#include "core/collections/string_extensions.h"

#include "engine/base/math.h"
#include "engine/base/pattern.h"
#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "localisation/terms/brin_loca.h"

namespace gleanwick {
namespace {

constexpr std::int64_t Minute = 60;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = 24 * Hour;
constexpr std::int64_t Week = 7 * Day;
constexpr std::int64_t Month = 30 * Day;

std::string WithFirstChanged(std::string_view text, std::string (*change)(std::string_view)) {
    // The byte size of the first letter tells where the rest begins, so a letter of several bytes
    // stays whole.
    const std::string_view first = Utf8::Left(text, 1);
    return change(first).append(text.substr(first.size()));
}

// Only exactly 1 takes the singular key: 1 asks for General/Hour, 0 and 3 for General/Hours.
std::string Counted(std::int64_t count, std::string_view unit) {
    return fmt::format("{} {}", count, BrinLoca::Translate(fmt::format("General/{}{}", unit, count == 1 ? "" : "s")));
}

std::string Ago(double count, const std::string& units) {
    // For "Days" this becomes "{Days} days ago", and a count of 3.6 is passed along as "4".
    const std::string fallback = fmt::format("{{{}}} {} ago", units, Utf8::ToLower(units));
    return BrinLoca::Translate("General/" + units + "Ago", fallback, units, std::to_string(RoundToInt(count)));
}

} // namespace

namespace StringExtensions {

std::string ToPascalCase(std::string_view text) {
    return WithFirstChanged(text, Utf8::ToUpper);
}

std::string ToCamelCase(std::string_view text) {
    return WithFirstChanged(text, Utf8::ToLower);
}

std::string ToTimeString(std::int64_t seconds) {
    if (seconds < Minute) return Counted(seconds, "Second");
    if (seconds < Hour) return Counted(seconds / Minute, "Minute");
    if (seconds < Day) return Counted(seconds / Hour, "Hour");
    if (seconds < Week) return Counted(seconds / Day, "Day");
    // Weeks last until 60 days, and divisions drop the remainder: 59 days are 8 weeks, 60 days are
    // 2 months.
    if (seconds < 2 * Month) return Counted(seconds / Week, "Week");
    return Counted(seconds / Month, "Month");
}

std::string ToShortTimeString(std::int64_t seconds) {
    if (seconds < Minute) return fmt::format("{} s", seconds);
    if (seconds < Hour) return fmt::format("{} m", seconds / Minute);
    // `%` and `/` are worked from left to right: 3720 s leave 120 s past the hour, hence 2 m.
    if (seconds < Day) return fmt::format("{} h {} m", seconds / Hour, seconds % Hour / Minute);
    if (seconds < Week) return fmt::format("{} d", seconds / Day);
    if (seconds < 2 * Month) return fmt::format("{} w", seconds / Week);
    return fmt::format("{} m", seconds / Month);
}

std::string ToMoneyString(int value, bool useColor) {
    std::string digits = BrinLoca::ThousandSeparatorCultureInfo().FormatN0(value);
    return useColor ? fmt::format("{}{}</color>", value < 0 ? "<color=#FF0000>" : "<color=#00FF00>", digits) : digits;
}

std::string AsNiceNumber(std::int64_t value) {
    return NumberFormat().FormatN0(value);
}

std::string AsNiceRounded(float value) {
    return AsNiceNumber(TruncToInt(std::round(value)));
}

int GetIndexOf(std::span<const std::string> texts, std::string_view text) {
    const auto found = std::ranges::find(texts, text);
    return found == texts.end() ? 0 : static_cast<int>(found - texts.begin());
}

std::string MaxString(std::string_view text, int length, bool addDots) {
    // At least one letter stays, whatever the length. With dots, a length of 10 keeps up to 7
    // letters, and the dots follow only if something was cut.
    const auto kept =
        Utf8::LeftGraphemes(text, static_cast<std::size_t>(std::max(1, SaturatingSubtract(length, addDots ? 3 : 0))));
    return std::string(kept) + (addDots && kept.size() < text.size() ? "..." : "");
}

std::string Truncate(std::string_view text, int length, std::string_view extension) {
    if (length <= 0) return {};
    const auto room = static_cast<std::size_t>(length);
    if (Utf8::LeftGraphemes(text, room).size() == text.size()) return std::string(text);
    // `min` keeps the unsigned subtraction from wrapping when the extension is longer than the
    // room. "abcdef" cut to 5 with "..." keeps 2 letters and gives "ab...".
    return std::string(Utf8::LeftGraphemes(text, room - std::min(room, Utf8::Graphemes(extension)))).append(extension);
}

std::string ToShortString(std::string_view text, int length) {
    return Truncate(text, length);
}

int ToInt(std::string_view text) {
    text = Utf8::Trim(text);
    // A leading plus is dropped, but not before a minus, or "+-5" would turn into -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return Strings::ParseNumber<int>(text).value_or(0);
}

bool ToBool(std::string_view text) {
    return !text.empty() && text != "0";
}

std::string ToShortID(std::string_view value, std::string_view guid) {
    if (value.empty()) return {};
    static const Pattern wordStart("(?'ID'[A-Z0-9].)|_(?'ID'[a-zA-z0-9].)");
    // "RedChair" with the guid "7fab" starts as "7f", gains "Re" and "Ch", and closes with "r":
    // "7fReChr".
    std::string id = Truncate(guid, 2);
    for (const PatternMatch& match : wordStart.Matches(value)) {
        id += match.Group("ID");
    }
    return id.append(value.substr(Utf8::Left(value, Utf8::Length(value) - 1).size()));
}

} // namespace StringExtensions

std::string DateTimeExtensions::ToLocalizedRelative(WallClock::TimePoint moment) {
    const double seconds = std::chrono::duration<double>(WallClock::Now() - moment).count();
    const double days = seconds / Day;
    // The tests run from the longest unit down. 800 days give 2 years, 366 to 730 days the fixed
    // text for one year, and 100 days 3 months.
    if (days > 730) return Ago(days / 365, "Years");
    if (std::floor(days) > 365) return BrinLoca::Translate("General/OneYearAgo", "A year ago");
    if (days > 60) return Ago(days / 30, "Months");
    if (days > 14) return Ago(days / 7, "Weeks");
    // Above 1.9 the rounded count is at least 2, so the plural fits; 1.5 days appear as 36 hours
    // instead.
    if (days > 1.9) return Ago(days, "Days");
    if (seconds / Hour > 1.9) return Ago(seconds / Hour, "Hours");
    if (seconds / Minute > 1.9) return Ago(seconds / Minute, "Minutes");
    // Reached up to about 114 seconds, and for moments in the future.
    return BrinLoca::Translate("General/SecondsAgo", "Brand new");
}

} // namespace gleanwick

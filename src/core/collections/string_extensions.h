#pragma once

#include "engine/base/time.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace gleanwick {

/// Lengths are in graphemes, the letters that the player sees, never in bytes or code points; a cut never splits one.
namespace StringExtensions {

std::string ToPascalCase(std::string_view text);
std::string ToCamelCase(std::string_view text);

/// A duration in its largest fitting unit, in the player's language: "3 Hours".
std::string ToTimeString(std::int64_t seconds);
/// "1 h 2 m". Months share the letter of minutes.
std::string ToShortTimeString(std::int64_t seconds);

/// With the digit groups of the player's language; coloured, it is red below zero and green otherwise.
std::string ToMoneyString(int value, bool useColor = false);
/// With commas between thousands, whatever the language.
std::string AsNiceNumber(std::int64_t value);
/// The same for a real, whose halves round away from zero.
std::string AsNiceRounded(float value);

/// 0 when the text is not among them.
int GetIndexOf(std::span<const std::string> texts, std::string_view text);

/// The dots take three of the `length`, even from a text that would have fitted without them.
std::string MaxString(std::string_view text, int length, bool addDots);
/// A text that is too long ends in `extension`.
std::string Truncate(std::string_view text, int length, std::string_view extension = {});
std::string ToShortString(std::string_view text, int length);

/// 0 for a text that is no integer.
int ToInt(std::string_view text);
/// False only for "" and "0".
bool ToBool(std::string_view text);

/// Two characters of `guid`, the first two of every word of `value`, and the last of `value`.
std::string ToShortID(std::string_view value, std::string_view guid);

} // namespace StringExtensions

namespace DateTimeExtensions {

/// How long ago that was, in the player's language: "3 days ago".
std::string ToLocalizedRelative(WallClock::TimePoint moment);

} // namespace DateTimeExtensions

} // namespace gleanwick

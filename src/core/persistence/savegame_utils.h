#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace gleanwick {

namespace SavegameUtils {

/// The most graphemes of a shop's or a player's name, wherever it is typed.
inline constexpr int LongestName = 25;

/// "Ann's Shop" becomes "AnnXs_Shop_24-03-05-14-07-09". A name that has a stamp keeps it; any other gets
/// `stampTime`, or the local time now.
std::string ToSafeFilename(std::string_view inputName, std::optional<std::tm> stampTime = {});

/// The name without the stamps at its end.
std::string WithoutStamp(std::string_view name);

/// Replaces every run of characters that a file name should not have by one "X".
std::string Clean(std::string_view name);

} // namespace SavegameUtils

} // namespace gleanwick

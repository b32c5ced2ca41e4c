#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A few small values that outlast the run, in preferences.json in the data folder. Every change is written at once.
namespace gleanwick::Preferences {

std::optional<std::string> GetString(std::string_view key);
void SetString(std::string_view key, std::string_view value);

} // namespace gleanwick::Preferences

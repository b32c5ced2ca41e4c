#pragma once

#include <string>
#include <string_view>

/// A few small values that outlast the run, in preferences.json in the data
/// folder. Every change is written at once.
namespace gleanwick::Preferences {

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void DeleteKey(std::string_view key);

} // namespace gleanwick::Preferences

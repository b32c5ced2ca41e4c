#pragma once

#include <functional>
#include <map>
#include <string>

namespace gleanwick {

/// The values for a text's "{name}" placeholders, by name.
using LocaParameters = std::map<std::string, std::string, std::less<>>;

} // namespace gleanwick

#pragma once

#include <string>
#include <string_view>

namespace gleanwick {

/// Typed text without a pair of size tags around it, as an on-screen keyboard may leave.
std::string StripSizeTags(std::string_view typed);

} // namespace gleanwick

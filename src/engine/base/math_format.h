/*
 * Lets fmt print a Vec2i, with parsing of the format specifier inherited from the string_view
 * formatter.
 */
#pragma once

#include "engine/base/math.h"

#include <fmt/format.h>

/// A cell reads "(3, 4)".
template <>
struct fmt::formatter<gleanwick::Vec2i> : fmt::formatter<std::string_view> {
    auto format(gleanwick::Vec2i v, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "({}, {})", v.x, v.y);
    }
};

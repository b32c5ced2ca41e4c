#pragma once

#include "engine/base/math.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace gleanwick {

/// What the command line asks of `main`. The platform layer reads the device and the environment pairs itself.
struct LaunchOptions {
    static const std::string_view Usage;

    /// Throws std::invalid_argument, with a line for the player.
    static LaunchOptions Parse(std::span<const std::string> arguments);

    std::optional<Vec2i> windowSize;
    bool showHelp = false;
    bool showVersion = false;
};

} // namespace gleanwick

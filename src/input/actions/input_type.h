#pragma once

namespace gleanwick {

/// The current way of playing. A pen counts as a touchscreen.
enum class InputType { None = 0, MouseKeyboard = 1, Gamepad = 2, Touchscreen = 4 };

} // namespace gleanwick

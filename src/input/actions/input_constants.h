/*
 * Spells the action names for BrinInput's static readers once, so that callers share a constant
 * instead of repeating a literal that the compiler could not check.
 */
#pragma once

#include <string_view>

namespace gleanwick::InputConstants {

inline constexpr std::string_view GAME_BACK = "Game/Back";
inline constexpr std::string_view SCROLL = "Game/Scroll";
// The free camera reads both triggers through ReadValue, as a pull in x, and not as presses.
inline constexpr std::string_view LEFT_TRIGGER = "Game/LeftTrigger";
inline constexpr std::string_view RIGHT_TRIGGER = "Game/RightTrigger";
// CameraMovement reads these two with KeyDown, so a press gives one zoom step however long it is
// held.
inline constexpr std::string_view ZOOM_IN = "Game/ZoomIn";
inline constexpr std::string_view ZOOM_OUT = "Game/ZoomOut";
inline constexpr std::string_view VIRTUAL_SPEED_UP = "Interface/VirtualCursorSpeedUp";
inline constexpr std::string_view VIRTUAL_SLOW_DOWN = "Interface/VirtualCursorSlowDown";
inline constexpr std::string_view SWITCH_TO_UI_UP = "Interface/SwitchToUI_Up";
inline constexpr std::string_view SWITCH_TO_UI_RIGHT = "Interface/SwitchToUI_Right";
inline constexpr std::string_view INTERFACE_RIGHT_STICK = "Interface/RightStick";
inline constexpr std::string_view INTERFACE_SUBMIT = "Interface/Submit";
inline constexpr std::string_view INTERFACE_INTERACT = "Interface/Interact";
inline constexpr std::string_view INTERFACE_ACCEPT = "Interface/Accept";
inline constexpr std::string_view INTERFACE_CANCEL = "Interface/Cancel";

} // namespace gleanwick::InputConstants

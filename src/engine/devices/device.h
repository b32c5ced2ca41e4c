#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace gleanwick {

enum class DeviceKind { Keyboard, Mouse, Gamepad, Touchscreen, Pen };

/// A control counts as pressed from this value on.
inline constexpr float PressPoint = 0.5f;

/// The state of one input device.
///
/// Keys are named by their place on a US keyboard ("w", "1", "space", "leftArrow", "f1"). A mouse has "leftButton",
/// "rightButton" and "middleButton"; a touchscreen "press"; a pen "tip". A gamepad has "buttonSouth" to "buttonWest",
/// "dpad/up" and so on, "start", "select", and on each side a "Shoulder", "Trigger", "StickPress", "Stick/x" and
/// "Stick/y" ("leftShoulder").
struct Device {
    int id = 0;
    DeviceKind kind = DeviceKind::Keyboard;
    /// The make: "Keyboard", "Mouse", "Gamepad", "XInputController", "DualSenseGamepad" ...
    std::string layout;
    std::string name;

    /// In pixels from the bottom left.
    Vec2 position;
    /// Wheel steps of this frame; up is positive.
    Vec2 scroll;
    /// Rises with every event, so the device that was used last has the highest.
    std::int64_t lastUse = 0;
    std::map<std::string, float, std::less<>> controls;

    float Value(std::string_view control) const;
    bool IsPressed(std::string_view control) const { return Value(control) >= PressPoint; }
    /// "leftStick" or "rightStick"; up is positive.
    Vec2 Stick(std::string_view stick) const;
};

enum class FingerPhase { Down, Move, Up };

struct Finger {
    /// The lowest number that was free when the finger came down.
    int index = 0;
    Vec2 position;
    std::int64_t id = 0;
};

struct ControlChange {
    std::string control;
    float value = 0;
};

struct PointerMove {
    Vec2 position;
};

struct WheelTurn {
    Vec2 steps;
};

struct FingerChange {
    std::int64_t id = 0;
    FingerPhase phase = FingerPhase::Down;
    Vec2 position;
};

/// What a text field needs: either typed `text`, or a `key` that was pressed or repeats. Here a letter key is named
/// by its label, so that Ctrl+Z is the same on every layout.
struct KeyStroke {
    std::string text;
    std::string key;
    bool control = false;
    bool shift = false;
};

struct DeviceEvent {
    int device = 0;
    std::variant<ControlChange, PointerMove, WheelTurn, FingerChange, KeyStroke> change;
};

} // namespace gleanwick

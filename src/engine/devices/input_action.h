#pragma once

#include "engine/base/event.h"
#include "engine/devices/device.h"

#include <optional>
#include <string>
#include <vector>

namespace gleanwick {

class Members;

/// A control on every device of one kind, written "<Keyboard>/w". Beside the device's controls there are
/// "position", "scroll", "leftStick" and "rightStick".
struct ControlPath {
    DeviceKind device = DeviceKind::Keyboard;
    std::string control;

    static std::optional<ControlPath> Parse(std::string_view text);
    std::string ToText() const;
};

/// One control, or a composite of four buttons (up, down, left, right) that together give a direction.
struct InputBinding {
    ControlPath path;
    std::optional<ControlPath> overridePath;
    std::vector<ControlPath> composite;
    float scale = 1;
    /// The name of a processor registered with InputActions, or empty.
    std::string processor;

    bool IsComposite() const { return !composite.empty(); }
    const ControlPath& EffectivePath() const { return overridePath ? *overridePath : path; }
    /// The control scheme: "Keyboard&Mouse", "Gamepad" or "Touch".
    std::string_view Groups() const;
    /// The layout of the device that the binding now stands for.
    std::string DeviceLayout() const;

    void Describe(Members& members);
};

/// Something the player can do, with the controls that do it.
class InputAction {
public:
    /// The map's name, a slash and the action's own: "Game/ZoomIn".
    std::string name;
    std::vector<InputBinding> bindings;

    /// Both are raised when the action is pressed, before the canvas sees the frame; every `onStarted` comes first.
    Event<> onStarted;
    Event<> onPerformed;

    /// A button's value is in x. A position is that of the pointer used last.
    Vec2 Value() const { return IsEnabled() ? value : Vec2{}; }
    bool IsPressed() const { return isPressed; }
    bool WasPressedThisFrame() const { return isPressed && !wasPressed; }
    bool WasReleasedThisFrame() const { return !isPressed && wasPressed; }
    /// The kind of the device that gave the value, or gave it last.
    DeviceKind Source() const { return source; }

    /// A control that is held while the action is switched on does not press it.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return isEnabled; }

    /// The overrides as JSON; empty when there are none.
    std::string SaveBindingOverrides() const;
    /// Replaces all overrides. Whatever in the text makes no sense is skipped.
    void LoadBindingOverrides(std::string_view text);

    void Describe(Members& members);

private:
    friend class InputActions;

    void Update();

    Vec2 value;
    DeviceKind source = DeviceKind::Mouse;
    bool isEnabled = true;
    bool isHeld = false;
    bool isPressed = false;
    bool wasPressed = false;
};

} // namespace gleanwick

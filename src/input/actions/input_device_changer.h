#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "input/actions/input_type.h"

namespace gleanwick {

class IVirtualMouse;
struct Device;

/// Watches the raw device events and decides from them what the player is playing with.
class InputDeviceChanger : public Trackable {
public:
    /// Some gamepads also act as a keyboard or a mouse, so those are ignored for a moment after a gamepad event.
    float inputSwitchGraceTime = 0.1f;
    Event<> OnCurrentInputTypeChanging;
    Event<InputType> OnCurrentInputTypeChanged;

    explicit InputDeviceChanger(Handle<IVirtualMouse> cursor);

    InputType CurrentInputType() const { return currentInputType; }

private:
    void OnDeviceEvent(const Device& device, bool isPress);
    void SetType(InputType type);

    Handle<IVirtualMouse> virtualCursor;
    double lastGamepadEventTime = -Infinity;
    InputType currentInputType = InputType::MouseKeyboard;
};

} // namespace gleanwick

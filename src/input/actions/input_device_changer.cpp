/*
 * Turns raw device events into one current input type. OnDeviceEvent filters out events that do
 * not prove a change of device, and SetType raises the two events around the assignment, staying
 * silent when the type is the same.
 */
#include "input/actions/input_device_changer.h"

#include "engine/base/enum_names.h"
#include "engine/base/time.h"
#include "engine/devices/devices.h"
#include "input/navigation/virtual_cursor.h"

namespace gleanwick {
namespace {

bool IsActuated(const Device& gamepad) {
    // Sticks are compared by squared length, so they count beyond a tilt of 0.5, while triggers
    // count beyond a pull of 0.25.
    constexpr float threshold = 0.25f;
    return gamepad.Stick("leftStick").SqrLength() > threshold || gamepad.Stick("rightStick").SqrLength() > threshold ||
           gamepad.Value("leftTrigger") > threshold || gamepad.Value("rightTrigger") > threshold;
}

} // namespace

InputDeviceChanger::InputDeviceChanger(Handle<IVirtualMouse> cursor) : virtualCursor(std::move(cursor)) {
    Devices::Instance().onEvent.Add(this, &InputDeviceChanger::OnDeviceEvent);
}

void InputDeviceChanger::OnDeviceEvent(const Device& device, bool isPress) {
    const bool isPastGrace = Time::SinceStart() - lastGamepadEventTime >= inputSwitchGraceTime;
    switch (device.kind) {
    case DeviceKind::Gamepad:
        // A slightly drifting stick neither switches the type nor renews the grace time.
        if (!isPress && !IsActuated(device)) break;
        lastGamepadEventTime = Time::SinceStart();
        SetType(InputType::Gamepad);
        break;
    case DeviceKind::Keyboard:
        if (isPastGrace && isPress) SetType(InputType::MouseKeyboard);
        break;
    case DeviceKind::Mouse: {
        // Presses from the virtual cursor's own mouse must not count, or clicking with a gamepad
        // would switch to the mouse.
        const bool isReal = !virtualCursor || !virtualCursor->IsMatchingDeviceId(device.id);
        if (isPastGrace && ((isPress && isReal) || device.scroll.y > 0.1f)) SetType(InputType::MouseKeyboard);
        break;
    }
    case DeviceKind::Touchscreen: SetType(InputType::Touchscreen); break;
    case DeviceKind::Pen:
        if (isPress) SetType(InputType::Touchscreen);
        break;
    }
}

void InputDeviceChanger::SetType(InputType type) {
    if (currentInputType == type) return;
    OnCurrentInputTypeChanging.Raise();
    currentInputType = type;
    Log::Info("Changed current device to: {}", EnumName(type));
    OnCurrentInputTypeChanged.Raise(type);
}

} // namespace gleanwick

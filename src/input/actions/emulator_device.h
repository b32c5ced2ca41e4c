#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <array>

namespace gleanwick {

class Image;

/// While the PC environment captures the pointer, replaces the real mouse by one that follows the capture, and draws
/// its cursor. The cursor hides while a gamepad is used, which has its own.
class EmulatorDevice : public Component {
public:
    bool autoSwitchInputMode = true;
    float gamepadStickThreshold = 0.2f;
    bool verboseLogging = false;

    bool GamepadMode() const { return gamepadMode; }
    void SetGamepadMode(bool on);
    /// Reads the buttons' change since the last call, so ask once a frame.
    bool IsGamepadBeingUsed();
    static bool IsMouseBeingUsed(Vec2 movement);

protected:
    void OnAttach() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override { RemoveVirtualMouse(); }

private:
    void CreateVirtualMouse();
    void RemoveVirtualMouse();
    void SendState();

    Handle<Image> cursorImage;
    Vec2 position;
    /// The device's id; 0 while there is none.
    int virtualMouse = 0;
    bool gamepadMode = false;
    std::array<bool, 4> heldFaceButtons{};
};

} // namespace gleanwick

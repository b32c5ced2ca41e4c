#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace gleanwick {

class Image;

/// A mouse that is no real one.
class IVirtualMouse {
public:
    virtual bool IsMatchingDeviceId(int deviceId) const = 0;
    virtual Vec2 CursorPositionOnScreen() const = 0;

protected:
    ~IVirtualMouse() = default;
};

/// The gamepad's pointer. While it is on it feeds a mouse device of its own, so the canvas and the shop see an
/// ordinary mouse. BrinInput switches it on and off.
class VirtualCursor : public Component, public IVirtualMouse {
public:
    Sprite cursorTexture{"cursors/normal"};
    Sprite pressedTexture{"cursors/pressed"};
    float screenEdgeOffset = 16;
    float linearSpeed = 800;
    float speedUpMultiplier = 2;
    float slowDownMultiplier = 0.3f;
    float stickDeadZone = 0.15f;
    float responseExponent = 1.3f;

    void Init();
    void Deinitialize();
    void Enable();
    void Disable();

    bool IsActive() const { return virtualMouse != 0; }
    /// The id of its device; 0 while it is off.
    int VirtualMouse() const { return virtualMouse; }
    bool IsMatchingDeviceId(int deviceId) const override { return IsActive() && deviceId == virtualMouse; }
    Vec2 CursorPositionOnScreen() const override { return cursorPositionOnScreen; }
    /// Pixels per second at full tilt.
    float CurrentSpeed() const;

    void WarpTo(const SceneObject& element);
    void ChangeSpeedSettingsMultiplier(float sliderValue);

private:
    void OnAttach() override;
    void Update() override;

    Vec2 ShapeInput(Vec2 stick) const;
    Vec2 ClampToScreen(Vec2 position) const;
    void SendState(bool isPressed) const;
    void UpdatePicture(bool isPressed);

    Handle<Image> cursorRawImage;
    Vec2 cursorPositionOnScreen;
    float speedSettingsMultiplier = 1;
    int virtualMouse = 0;
    bool shouldUseMousePositionAsInitialPosition = true;
    bool isWaitingForRelease = false;
};

} // namespace gleanwick

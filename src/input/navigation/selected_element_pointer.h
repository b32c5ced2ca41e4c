#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <optional>

namespace gleanwick {

class Element;

/// On a control: how far from it the pointing hand stands, in canvas units.
class OverrideSelectedElementPointerOffset : public Component {
public:
    OverrideSelectedElementPointerOffset(float left, float vertical) : leftOffset(left), verticalOffset(vertical) {}

    float LeftOffset() const { return leftOffset; }
    float VerticalOffset() const { return verticalOffset; }

private:
    float leftOffset;
    float verticalOffset;
};

/// The hand that points at the selected control while the gamepad is in use.
class SelectedElementPointer : public Component {
public:
    /// The hand's width and height, in canvas units.
    static constexpr float HandSize = 56;

    float leftOffset = 16;
    float verticalOffset = 0;
    float smoothTime = 0.08f;

private:
    void OnAttach() override;
    void LateUpdate() override;

    std::optional<Vec2> TargetPosition() const;
    Vec2 SmoothDamp(Vec2 from, Vec2 to);

    Handle<Element> handRect;
    Vec2 handVelocity;
};

} // namespace gleanwick

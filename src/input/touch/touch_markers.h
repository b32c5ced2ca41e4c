#pragma once

// What tells the touch input how to treat a control.

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace gleanwick {

/// Beside a button that also answers a finger which was dragged onto it. Touching it leaves the selection alone.
class ExtendedButton : public Component {
public:
    /// A finger was lifted over the button, or with what it drags over it.
    Event<> onPointerUp;
};

/// Beside the button that puts a piece back into the furniture inventory.
class FurnitureTakebackUIIdentifier : public Component {};

/// Beside an anchored element: keeps it above whatever a finger has selected. Touching it leaves the selection alone.
class FollowSelectedObject : public Component {
public:
    /// From the top of the selected thing, in canvas units.
    Vec2 offset;

protected:
    void LateUpdate() override;

private:
    float initialOrthoSize = 0;
};

} // namespace gleanwick

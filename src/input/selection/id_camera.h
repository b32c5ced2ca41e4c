#pragma once

#include "engine/base/math.h"
#include "engine/render/layers.h"
#include "engine/scene/component.h"
#include "input/selection/id_mode.h"

namespace gleanwick {

class Camera;

/// Finds the selection colour under the pointer. It sits beside the game camera and sees exactly what that sees.
class IDCamera : public Component {
public:
    // Furniture stays in the item mask: in its blocking colour it hides the items behind it.
    LayerMask itemMask = Layers::Clickable | Layers::Items | Layers::Furniture;
    LayerMask furnitureMask = Layers::Clickable | Layers::Furniture;
    LayerMask bothMask = Layers::Clickable | Layers::Items | Layers::Furniture;
    LayerMask nothingMask = Layers::Clickable;

    /// All zeros when nothing is there or no game runs.
    Color32 GetSelectedID() const;
    Color32 GetIDAt(Vec2 point) const;
    void SwitchIDMode(IDMode mode);
    IDMode SelectionMode() const { return selectionMode; }

private:
    void Awake() override;

    Handle<Camera> cam;
    LayerMask cullingMask = Layers::None;
    IDMode selectionMode = IDMode::Items;
};

} // namespace gleanwick

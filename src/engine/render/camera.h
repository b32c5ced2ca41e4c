#pragma once

#include "engine/base/math.h"
#include "engine/render/layers.h"
#include "engine/scene/component.h"

#include <memory>

namespace gleanwick {

class DrawList;
class Texture;

/// An orthographic view of the world, centred on its object.
class Camera : public Component {
public:
    /// Half the visible height, in world units.
    float orthographicSize = 11.25f;
    LayerMask cullingMask = Layers::World;
    Color backgroundColor{0, 0, 0, 1};
    /// Off for a camera that only takes pictures.
    bool drawsToScreen = true;

    /// The camera that the screen shows: the one enabled last among those that draw to it. May be null.
    static Camera* Main();

    Vec2 ScreenToWorldPoint(Vec2 pixel) const;
    Vec2 WorldToScreenPoint(Vec2 point) const;

    /// The colour id of the front-most pickable sprite under a screen point; all zeros when there is none.
    Color32 Pick(Vec2 pixel, LayerMask mask) const;

    /// A picture of what the camera sees now. The graphics device is not needed until its pixels are.
    std::shared_ptr<Texture> Render(int width, int height) const;
    /// Adds what the camera sees to a list of any size.
    void Draw(DrawList& list) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Affine WorldToPixels(Vec2i size) const;
};

} // namespace gleanwick

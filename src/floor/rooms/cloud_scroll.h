#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

namespace gleanwick {

/// The sky behind the shop, with drifting clouds. It fills the view wherever the camera is.
class CloudScroll : public Renderer {
public:
    CloudScroll();

    /// Views a second; negative drifts to the right.
    float speed = -0.01f;

protected:
    void Draw(DrawList& list) override;

private:
    void DrawLandscape(DrawList& list) const;

    std::vector<Sprite> drifters;
    Sprite hills{"sky/hills"};
};

} // namespace gleanwick

#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

namespace gleanwick {

/// The sky behind the shop, with drifting clouds. It fills the view wherever the camera is. The clouds hold still
/// while `ShopManager::HoldsStill`, and drift on from there.
class CloudScroll : public Renderer {
public:
    CloudScroll();

    /// Views a second; negative drifts to the right.
    float speed = -0.01f;

protected:
    void Update() override;
    void Draw(DrawList& list) override;

private:
    void DrawLandscape(DrawList& list) const;

    std::vector<Sprite> drifters;
    Sprite hills{"sky/hills"};
    // Of `Time::SinceStart`: for how long the clouds have held still in all.
    double held = 0;
};

} // namespace gleanwick

#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/ambient_clock.h"
#include "engine/render/renderer.h"

namespace gleanwick {

/// The sky behind the shop, with drifting clouds. It fills the view wherever the camera is. The clouds drift on the
/// ambient beat, hold still while `ShopManager::HoldsStill`, and drift on from there.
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
    AmbientClock clock;
};

} // namespace gleanwick

#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

#include <optional>

namespace gleanwick {

/// The sky behind the shop, with drifting clouds. It fills the view wherever the camera is. The clouds hold still
/// while `ShopManager::HoldsStill`, and drift on from there.
class CloudScroll : public Renderer {
public:
    CloudScroll();

    /// Views a second; negative drifts to the right.
    float speed = -0.01f;

protected:
    void Draw(DrawList& list) override;

private:
    void DrawLandscape(DrawList& list) const;
    /// Seconds that the clouds have drifted.
    double Drifted();

    std::vector<Sprite> drifters;
    Sprite hills{"sky/hills"};
    // Of `Time::SinceStart`: when the clouds were last drawn, and for how long they have held still in all.
    std::optional<double> drawnAt;
    double held = 0;
};

} // namespace gleanwick

/*
 * Answers which selection colour lies under a screen point with a camera pick limited to the
 * layers of the current mode; SelectionManager then looks up the clickable registered under that
 * colour.
 */
#include "input/selection/id_camera.h"

#include "core/lifecycle/game_manager.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"

namespace gleanwick {

void IDCamera::Awake() {
    cam = Object().Get<Camera>();
    // The mask starts as Layers::None, so the mode must be applied once before the first pick.
    SwitchIDMode(selectionMode);
    Game().IdCamera = this;
}

Color32 IDCamera::GetSelectedID() const {
    return GetIDAt(BrinInput::MousePosition());
}

Color32 IDCamera::GetIDAt(Vec2 point) const {
    // Negative coordinates become 0 and fractions are dropped, so (10.7, -3) picks pixel (10, 0),
    // at its centre (10.5, 0.5).
    const Vec2i pixel{std::max(TruncToInt(point.x), 0), std::max(TruncToInt(point.y), 0)};
    if (!GameManager::GameIsRunning || pixel.x >= Screen::Width() || pixel.y >= Screen::Height()) return {};
    return cam->Pick(pixel.ToVec2() + Vec2{0.5f, 0.5f}, cullingMask);
}

void IDCamera::SwitchIDMode(IDMode mode) {
    selectionMode = mode;
    switch (mode) {
    case IDMode::None: cullingMask = nothingMask; break;
    case IDMode::Items: cullingMask = itemMask; break;
    case IDMode::Furniture: cullingMask = furnitureMask; break;
    case IDMode::Both: cullingMask = bothMask; break;
    }
}

} // namespace gleanwick

/*
 * Keeps an element above whatever the touch selection holds: each late frame it asks
 * TouchScreenDragController for the selected thing, finds the middle of its upper edge in the
 * world and turns that into a screen point for the element. Without a touchscreen, without a
 * selection or while the delete question is open, the element stays as it was left.
 */
#include "input/touch/touch_markers.h"

#include "core/lifecycle/game_manager.h"
#include "engine/canvas/element.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture.h"
#include "input/actions/brin_input.h"
#include "input/touch/touch_screen_drag_controller.h"
#include "items/placement/item_renderer.h"

namespace gleanwick {
namespace {

/// The controls grow a little as the camera comes closer, and never get too small for a finger.
constexpr float LargestScale = 1.25f;

Vec2 TopOf(const SceneObject& object, const Sprite& picture) {
    const Rect painted = picture.PaintedBounds();
    return object.WorldTransform().Point({painted.Center().x, painted.max.y});
}

std::optional<Vec2> TopOf(const Handle<IClickable>& selected) {
    if (const Handle item = selected.As<ItemRenderer>()) {
        return TopOf(item->spriteRenderer->Object(), item->spriteRenderer->GetSprite());
    }
    if (const Handle piece = selected.As<Furniture>()) return TopOf(piece->Object(), piece->previewSprite);
    return std::nullopt;
}

} // namespace

void FollowSelectedObject::LateUpdate() {
    if (!GameManager::GameIsRunning) return;
    const Camera& camera = *Game().gameCam;
    // The first running frame sets what counts as closeness 1, and later zoom is measured against
    // it.
    if (initialOrthoSize == 0) initialOrthoSize = camera.orthographicSize;
    const TouchScreenDragController& drag = *Game().touchscreenDragController;
    const std::optional<Vec2> top = TopOf(drag.GetLastDraggedItem());
    if (!BrinInput::IsTouchscreen() || !top || drag.InDeletionState()) return;

    const float closeness = initialOrthoSize / camera.orthographicSize;
    Object().SetLocalScale(Vec2{1, 1} * Clamp(closeness, 1.0f, LargestScale));
    Element& element = Element::Of(Object());
    element.MoveToScreenPoint(camera.WorldToScreenPoint(*top));
    // The size stops growing at 1.25, but the offset takes the unclamped ratio: zooming from 10 to
    // 5 gives closeness 2, hence a scale of 1.25 and a doubled offset.
    element.SetAnchoredPosition(element.AnchoredPosition() + offset * closeness);
    element.KeepOnScreen();
}

} // namespace gleanwick

/*
 * Adapts controls, windows and canvases to fingers. The rescaler, the animator changer and
 * FingerSized act once, as they wake or are attached, and return at once on a PC. GrowOnHandheld
 * and ZoomOnHandheld work on every frame, so they follow a screen that changes between the shapes
 * of a phone and a tablet. PhoneActivityChange asks for no device itself and just applies its flag
 * to its lists.
 */
#include "input/touch/handheld_helpers.h"

#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/element.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/theme.h"
#include "engine/scene/scene_object.h"
#include "input/touch/device_layout.h"

namespace gleanwick {

void SceneObjectRescaler::Awake() {
    if (!IsHandheld()) return;
    Element& element = Element::Of(Object());
    // Scaling and moving each need both of their values. With only one set, that step is logged
    // and left out, while the others still run.
    if (XScale != NotSet || YScale != NotSet) {
        if (XScale == NotSet || YScale == NotSet) {
            Log::Error("Object {} scaler X or Y value is not set", Object().name);
        } else {
            Object().SetLocalScale({XScale, YScale});
        }
    } else {
        element.hitPadding = raycastPadding;
    }
    if (MoveX != NotSet || MoveY != NotSet) {
        if (MoveX == NotSet || MoveY == NotSet) {
            Log::Error("Object {} mover X or Y value is not set", Object().name);
        } else {
            element.SetAnchoredPosition(element.AnchoredPosition() + Vec2{MoveX, MoveY});
        }
    }
    if (pivotChange) element.EditLayout().pivot = selectedPivot;
}

void SceneObjectAnimatorChanger::Awake() {
    if (!IsHandheld()) return;
    if (!phoneAnimator) {
        Log::Error("{} has phone animator null", Object().name);
        return;
    }
    Animator* animator = Object().Get<Animator>();
    if (!animator) {
        Log::Error("{} has no animator for its phone animator", Object().name);
        return;
    }
    animator->SetController(phoneAnimator);
}

void FingerSized::OnAttach() {
    if (!IsHandheld()) return;
    for (Selectable* control : Object().GetAllInChildren<Selectable>(true)) {
        Layout& layout = control->GetElement().EditLayout();
        // Sizes are only ever raised: with a side of 64, a minimum of 50 becomes 64 and one of 120
        // stays.
        layout.minSize = {std::max(layout.minSize.x, side), std::max(layout.minSize.y, side)};
        if (layout.width) layout.width = std::max(*layout.width, side);
        if (layout.height) layout.height = std::max(*layout.height, side);
    }
}

void GrowOnHandheld::OnEnable() {
    // Forgetting the old room makes the next LateUpdate start again from the full zoom, so a
    // reopened window may be larger than it was.
    grownFor = {};
    if (!IsHandheld()) SetEnabled(false);
}

void GrowOnHandheld::LateUpdate() {
    Element& window = Element::Of(Object());
    if (!window.Parent()) return;
    const Rect room = Rect{{}, window.Parent()->Size()}.Grown(-Theme::ScreenMargin / 2);
    if (std::exchange(grownFor, room.max) != room.max) {
        // The canvas zoom already enlarges the window, so only the rest is added: 1.45 on a canvas
        // zoomed by 1.45 gives 1.
        scale = ZoomOf(CurrentLayout()) / Object().GetInParents<Canvas>()->zoom;
    }

    // While it is open it only ever shrinks, so that it does not pump as its pages change.
    const Rect frame = window.Frame();
    const Vec2 pivot = frame.min + frame.Size() * window.GetLayout().pivot;
    // Each side of the pivot sets its own limit: with 400 units to the window's edge and 500 to
    // the room's, the scale may be 1.25 at most.
    for (const auto& [reach, space] :
         {std::pair{pivot - frame.min, pivot - room.min}, {frame.max - pivot, room.max - pivot}}) {
        // An edge that lies on the pivot does not move with the scale, and its reach of 0 must not
        // become a divisor.
        if (reach.x > 1) scale = std::min(scale, space.x / reach.x);
        if (reach.y > 1) scale = std::min(scale, space.y / reach.y);
    }
    scale = std::max(scale, 1.0f);
    Object().SetLocalScale({scale, scale});
}

void ZoomOnHandheld::Update() {
    Object().Get<Canvas>()->zoom = ZoomOf(CurrentLayout());
}

void PhoneActivityChange::OnEnable() {
    for (const Handle<SceneObject>& target : targets) {
        target->SetActive(shouldBeActive);
    }
    for (const Handle<Component>& component : components) {
        component->SetEnabled(shouldBeActive);
    }
}

} // namespace gleanwick

#include "input/touch/handheld_helpers.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/element.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/theme.h"
#include "engine/scene/scene_object.h"
#include "input/touch/device_layout.h"

namespace gleanwick {

void SceneObjectRescaler::Awake() {
    if (IsHandheld()) Element::Of(Object()).hitPadding = raycastPadding;
}

void FingerSized::OnAttach() {
    if (!IsHandheld()) return;
    for (Selectable* control : Object().GetAllInChildren<Selectable>(true)) {
        Layout& layout = control->GetElement().EditLayout();
        layout.minSize = {std::max(layout.minSize.x, side), std::max(layout.minSize.y, side)};
        if (layout.width) layout.width = std::max(*layout.width, side);
        if (layout.height) layout.height = std::max(*layout.height, side);
    }
}

void GrowOnHandheld::OnEnable() {
    grownFor = {};
    if (!IsHandheld()) SetEnabled(false);
}

void GrowOnHandheld::LateUpdate() {
    Element& window = Element::Of(Object());
    if (!window.Parent()) return;
    const Rect room = Rect{{}, window.Parent()->Size()}.Grown(-Theme::ScreenMargin / 2);
    if (std::exchange(grownFor, room.max) != room.max) {
        scale = ZoomOf(CurrentLayout()) / Object().GetInParents<Canvas>()->zoom;
    }

    // While it is open it only ever shrinks, so that it does not pump as its pages change.
    const Rect frame = window.Frame();
    const Vec2 pivot = frame.min + frame.Size() * window.GetLayout().pivot;
    for (const auto& [reach, space] :
         {std::pair{pivot - frame.min, pivot - room.min}, {frame.max - pivot, room.max - pivot}}) {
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

#include "input/touch/handheld_helpers.h"

#include "engine/canvas/element.h"
#include "engine/canvas/theme.h"
#include "engine/scene/scene_object.h"
#include "input/touch/device_layout.h"

namespace gleanwick {

void SceneObjectRescaler::Awake() {
    if (IsHandheld()) Element::Of(Object()).hitPadding = raycastPadding;
}

void GrowOnHandheld::OnEnable() {
    grownFor = {};
    if (!IsHandheld()) SetEnabled(false);
}

void GrowOnHandheld::LateUpdate() {
    Element& window = Element::Of(Object());
    if (!window.Parent()) return;
    const Vec2 room = window.Parent()->Size() - Insets(Theme::ScreenMargin / 2).Total();
    // While it is open it only ever shrinks, so that it does not pump as its pages change.
    if (std::exchange(grownFor, room) != room) scale = ZoomOf(CurrentLayout());
    const Vec2 fit = room / (window.Size() + Vec2{1, 1});
    scale = std::max(1.0f, std::min({scale, fit.x, fit.y}));
    Object().SetLocalScale({scale, scale});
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

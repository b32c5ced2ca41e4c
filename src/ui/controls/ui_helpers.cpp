#include "ui/controls/ui_helpers.h"

#include "engine/canvas/canvas_events.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"

namespace gleanwick {
namespace {

void Deselect(const SceneObject& object) {
    const Selectable* selected = CanvasEvents::Selected();
    if (selected && &selected->Object() == &object) CanvasEvents::Select(nullptr);
}

} // namespace

void DontStaySelected::OnEnable() {
    BrinInput::AddInputTypeChangeListener(this, [this] {
        Deselect(Object());
        if (auto* control = Object().Get<Selectable>()) control->ClearHover();
    });
}

void DontStaySelected::OnDisable() {
    BrinInput::RemoveInputTypeChangeListener(this);
}

void DontStaySelected::Update() {
    if (!onlyOnChange && !BrinInput::IsGamePad()) Deselect(Object());
}

void CopyAlphaValue::Update() {
    if (imageToCopy) Object().Get<Image>()->color.a = imageToCopy->color.a;
}

void UIMagic::UpdateLayout(SceneObject& root) {
    if (Element* element = root.GetInParents<Element>()) element->UpdateLayout();
}

} // namespace gleanwick

/*
 * Pointer clicks and submits meet in Click and pass the same check; a submit also flashes the
 * press, which no pointer holds down.
 */
#include "engine/canvas/push_button.h"

namespace gleanwick {

void PushButton::OnAttach() {
    Selectable::OnAttach();
    GetElement().Events().onClick.Add(this, &PushButton::Click);
}

void PushButton::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

void PushButton::OnSubmit() {
    FlashPress();
    Click();
}

} // namespace gleanwick

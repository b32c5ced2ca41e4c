/*
 * Ties input actions to button presses. OnEnable subscribes to the action, OnDisable in the base
 * class unsubscribes, and both kinds of shortcut end in Press, one after checking the focus of a
 * group if required, the other after checking the selected control.
 */
#include "input/navigation/register_button.h"

#include "core/lifecycle/game_manager.h"
#include "engine/canvas/canvas_events.h"
#include "engine/devices/input_actions.h"
#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"
#include "input/actions/input_constants.h"
#include "input/navigation/navigation_group.h"
#include "input/navigation/navigation_group_manager.h"
#include "ui/audio/play_click_audio.h"

namespace gleanwick {

void ButtonShortcut::Press() {
    // The click is optional: with no player in either place the callback is still raised.
    if (IPlayClickAudio* clickAudio = buttonEvents ? buttonEvents.Get() : Object().Get<IPlayClickAudio>()) {
        clickAudio->PlayClick();
    }
    callback.Raise();
}

void ButtonShortcut::OnDisable() {
    InputAction& action = InputActions::Instance().Get(actionReference);
    action.onStarted.Remove(this);
    action.onPerformed.Remove(this);
}

void RegisterButtonWhenActive::OnEnable() {
    if (!navigationGroup) navigationGroup = Object().GetInParents<NavigationGroup>();
    InputAction& action = InputActions::Instance().Get(actionReference);
    // Listens to the start of the press, so that Submit can be switched off before the action is
    // performed.
    action.onStarted.Add(this, &RegisterButtonWhenActive::TryBlockSubmit);
    action.onPerformed.Add(this, &RegisterButtonWhenActive::Execute);
}

bool RegisterButtonWhenActive::IsAllowed() const {
    // When a group is required and none was found, the shortcut stays off.
    return !requireEnabledNavigationGroup || (navigationGroup && navigationGroup->IsEnabled());
}

void RegisterButtonWhenActive::Execute() {
    if (!IsAllowed()) return;
    if (consumeKeyDown) BrinInput::ConsumeKeyDown(actionReference);
    Press();
}

void RegisterButtonWhenActive::TryBlockSubmit() {
    const bool alsoSubmits =
        actionReference == InputConstants::INTERFACE_ACCEPT || actionReference == InputConstants::INTERFACE_SUBMIT;
    if (alsoSubmits && IsAllowed()) Game().navigationGroupManager->BlockSubmitActionForOneFrame();
}

void RegisterButtonWhenSelected::OnEnable() {
    InputActions::Instance().Get(actionReference).onPerformed.Add(this, &RegisterButtonWhenSelected::Execute);
}

void RegisterButtonWhenSelected::Execute() {
    const Selectable* selected = CanvasEvents::Selected();
    // Compares scene objects, since the selection is a control and this is another component
    // beside it.
    if (selected && &selected->Object() == &Object()) Press();
}

} // namespace gleanwick

/*
 * While the component is enabled, its input action runs Toggle, which hands the gamepad from the
 * focused group to the virtual cursor, or back to the group when the game state is Game and no
 * windowed group is open.
 */
#include "input/navigation/navigation_group_enabler.h"

#include "core/lifecycle/game_manager.h"
#include "core/state/state_manager.h"
#include "engine/devices/input_actions.h"
#include "engine/scene/scene_object.h"
#include "input/navigation/navigation_group.h"
#include "input/navigation/navigation_group_manager.h"

namespace gleanwick {

void NavigationGroupEnabler::OnEnable() {
    if (!group) group = Object().Get<NavigationGroup>();
    InputActions::Instance().Get(inputActionReference).onPerformed.Add(this, &NavigationGroupEnabler::Toggle);
}

void NavigationGroupEnabler::OnDisable() {
    InputActions::Instance().Get(inputActionReference).onPerformed.Remove(this);
}

void NavigationGroupEnabler::Toggle() {
    NavigationGroupManager& manager = *Game().navigationGroupManager;
    if (group->IsEnabled()) {
        manager.ChangeVirtualCursorPreference(true);
        manager.EnableVirtualCursor();
    } else if (Game().stateManager->CurrentGameState() == GameState::Game && group->IsActiveAndEnabled() &&
               !manager.IsAnyWindowedGroupActive()) {
        // The preference is cleared first, since EnableGroup turns a window-less group away while
        // the cursor is preferred.
        manager.ChangeVirtualCursorPreference(false);
        manager.EnableGroup(*group, true, true);
    }
}

} // namespace gleanwick

/*
 * Arbitrates the gamepad between focused groups and the virtual cursor. A group must be registered
 * before it can be enabled; the stack then decides which one may hold the focus, and the group's
 * own focus flag, found through EnabledGroup, says which one does. Input type changes, game state
 * changes and the toggle keys switch between the two sides. Update repairs a lost selection, and
 * LateUpdate falls back to the cursor when neither side is active; both do nothing until Init has
 * run.
 */
#include "input/navigation/navigation_group_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/state/state_manager.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/text_field.h"
#include "engine/devices/input_action.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"
#include "input/actions/input_constants.h"
#include "input/navigation/navigation_group.h"
#include "platform/integration/platform_integration.h"

namespace gleanwick {

void NavigationGroupManager::Init() {
    BrinInput::RemoveInputTypeChangeListener(this);
    BrinInput::AddInputTypeChangeListener(this, &NavigationGroupManager::TryEnableActiveGroup);
    Game().stateManager->gameState.onStateChanged.Add(this, &NavigationGroupManager::HandleGameStateChange);
    SubscribeVirtualKeyboardOpen();
    isInitialized = true;
}

void NavigationGroupManager::Deinitialize() {
    BrinInput::RemoveInputTypeChangeListener(this);
    Game().stateManager->gameState.onStateChanged.Remove(this);
    isInitialized = false;
}

void NavigationGroupManager::SubscribeVirtualKeyboardOpen() {
    if (const BrinInputMappingElement* accept = BrinInput::TryGetAction(InputConstants::INTERFACE_ACCEPT)) {
        accept->inputAction->onPerformed.Add(this, [this] { TryOpenKeyboard(); });
    }
}

void NavigationGroupManager::AddNavigationGroup(NavigationGroup& group) {
    if (!HasGroup(group)) navigationGroups.emplace_back(group);
}

void NavigationGroupManager::RemoveNavigationGroup(NavigationGroup& group) {
    group.Disable();
    std::erase(navigationGroups, &group);
}

bool NavigationGroupManager::HasGroup(const NavigationGroup& group) const {
    return std::ranges::count(navigationGroups, &group, &Handle<NavigationGroup>::Get) > 0;
}

bool NavigationGroupManager::IsOnTopOfStack(const NavigationGroup& group) const {
    return navigationStack.PeekTopOfTheStack() == &group;
}

NavigationGroup* NavigationGroupManager::EnabledGroup() const {
    const auto found =
        std::ranges::find_if(navigationGroups, [](const auto& group) { return group && group->IsEnabled(); });
    return found == navigationGroups.end() ? nullptr : found->Get();
}

bool NavigationGroupManager::IsAnyWindowedGroupActive() const {
    // A window that has lent the gamepad to the cursor is still open.
    return std::ranges::any_of(navigationStack.GetGroupsStack(), &NavigationGroup::HasOwnWindow);
}

void NavigationGroupManager::EnableGroup(NavigationGroup& group, bool pushToStack, bool selectFirstActive) {
    if (!HasGroup(group)) return;
    // The push comes before the checks below, so a window-less group held back by the cursor
    // preference still takes its place on the stack. A group with its own window ignores that
    // preference.
    if (pushToStack) PushGroupToStack(group);
    if (!IsOnTopOfStack(group) || (group.hasNoWindow && wasVirtualCursorChosenAsAPreference)) return;

    BrinInput::DisableVirtualCursor();
    DisableAllGroups();
    group.Enable(selectFirstActive);
    // Set after DisableAllGroups, which clears the flag; the next Update then refreshes the new
    // group's selection.
    refreshSelectionInNextFrame = true;
}

void NavigationGroupManager::PopGroupFromStack(NavigationGroup& group) {
    if (!HasGroup(group)) return;
    RefreshNavigationStack(group);
    RemoveNavigationGroup(group);
}

void NavigationGroupManager::RefreshNavigationStack(NavigationGroup& group) {
    if (Engine::IsQuitting()) return;
    // Leaving the top passes the focus on, leaving from further down does not. With windows A, B
    // and C stacked, removing C enables B, while removing A just drops its entry. A window-less
    // group that is not on top keeps its entry.
    if (IsOnTopOfStack(group)) {
        navigationStack.Pop();
    } else if (group.HasOwnWindow()) {
        navigationStack.RemoveGroupSilently(group);
    }
}

void NavigationGroupManager::DisableAllGroups() {
    while (NavigationGroup* group = EnabledGroup()) {
        group->DisableInternal();
    }
    refreshSelectionInNextFrame = false;
}

void NavigationGroupManager::EnableVirtualCursor() {
    DisableAllGroups();
    BrinInput::EnableVirtualCursor();
}

void NavigationGroupManager::ToggleVirtualCursor() {
    // The preference is set before the switch because EnableGroup reads it: with the cursor on, it
    // becomes false, and even a window-less group on top may take the focus.
    wasVirtualCursorChosenAsAPreference = !BrinInput::IsVirtualMouseActive();
    wasVirtualCursorChosenAsAPreference ? EnableVirtualCursor() : TryEnableGroupOnTopOfStack();
}

void NavigationGroupManager::TryEnableGroupOnTopOfStack() {
    // Entries of destroyed groups go first; one left on top would peek as null and bring up the
    // cursor although a live window lies beneath.
    navigationStack.Validate();
    NavigationGroup* top = navigationStack.PeekTopOfTheStack();
    top && top->IsActiveAndEnabled() ? EnableGroup(*top, true, true) : EnableVirtualCursor();
}

void NavigationGroupManager::TryEnableActiveGroup(InputType type) {
    if (type == InputType::Gamepad) TryEnableGroupOnTopOfStack();
}

void NavigationGroupManager::HandleGameStateChange() {
    const GameState state = Game().stateManager->CurrentGameState();
    if (state == GameState::ItemPlacement || state == GameState::FurniturePlacement || state == GameState::PaintShop) {
        EnableVirtualCursor();
    }
}

void NavigationGroupManager::Update() {
    if (!isInitialized) return;
    const bool isInShop = Game().stateManager->CurrentGameState() == GameState::Game;
    if (BrinInput::KeyDown(InputConstants::SWITCH_TO_UI_UP) ||
        (isInShop && BrinInput::KeyDown(InputConstants::INTERFACE_CANCEL))) {
        ToggleVirtualCursor();
    }

    // A window whose selected control went away would otherwise leave the gamepad with nothing to steer.
    const bool selectionWasLost = BrinInput::IsGamePad() && !CanvasEvents::Selected();
    // The exchange stands left of the || so that the flag is consumed whenever this line runs; the
    // other way round, a lost selection would skip it and could cause a second refresh a frame
    // later.
    const bool shouldRefresh = std::exchange(refreshSelectionInNextFrame, false) || selectionWasLost;
    if (NavigationGroup* group = EnabledGroup(); group && shouldRefresh) group->TryRefreshSelection();
    CacheLastSelected();
}

void NavigationGroupManager::CacheLastSelected() {
    Selectable* selected = CanvasEvents::Selected();
    // A selection that follows none is remembered here but not passed on. If the selection is
    // none, A, then B over three frames, the group hears of B alone, provided it contains it.
    if (lastSelectedObject && lastSelectedObject != selected) {
        NavigationGroup* group = EnabledGroup();
        if (group && group->Contains(selected)) group->CacheLastSelected(selected);
    }
    lastSelectedObject = selected;
}

void NavigationGroupManager::LateUpdate() {
    if (!isInitialized) return;
    // Catches the cases where neither side took over, such as EnableGroup turning away the group
    // on top.
    if (!EnabledGroup() && !BrinInput::IsVirtualMouseActive()) EnableVirtualCursor();
    TryRestoreSubmitAction();
}

void NavigationGroupManager::BlockSubmitActionForOneFrame() {
    CanvasEvents::SetSubmitEnabled(false);
    isSubmitBlocked = true;
}

void NavigationGroupManager::TryRestoreSubmitAction() {
    if (std::exchange(isSubmitBlocked, false)) CanvasEvents::SetSubmitEnabled(true);
}

void NavigationGroupManager::TryOpenKeyboard(SceneObject* object) {
    if (PlatformIntegration::Instance().IsConsole()) VirtualKeyboardOpener::TryOpenKeyboard(object);
}

void VirtualKeyboardOpener::TryOpenKeyboard(SceneObject* object) {
    // The lookup may end without an object or a text field, and then nothing opens.
    if (!object && CanvasEvents::Selected()) object = &CanvasEvents::Selected()->Object();
    TextField* field = object ? object->Get<TextField>() : nullptr;
    if (!field || !PlatformIntegration::Instance().StoreIsReady()) return;
    field->Select();
    field->ActivateInputField();
    PlatformIntegration::Instance().OpenKeyboard(field->GetText(), {});
}

} // namespace gleanwick

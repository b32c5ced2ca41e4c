#pragma once

#include "engine/scene/component.h"
#include "input/actions/input_type.h"
#include "input/navigation/navigation_stack.h"

#include <vector>

namespace gleanwick {

class Selectable;

/// Decides whether the gamepad steers the virtual cursor or moves the focus inside a window, and in which.
class NavigationGroupManager : public Component {
public:
    void Init();
    void Deinitialize();

    void AddNavigationGroup(NavigationGroup& group);
    void RemoveNavigationGroup(NavigationGroup& group);
    bool HasGroup(const NavigationGroup& group) const;
    bool IsOnTopOfStack(const NavigationGroup& group) const;
    bool IsAnyWindowedGroupActive() const;
    const NavigationStack& Stack() const { return navigationStack; }

    void EnableGroup(NavigationGroup& group, bool pushToStack, bool selectFirstActive);
    void PushGroupToStack(NavigationGroup& group) { navigationStack.Push(group); }
    void PopGroupFromStack(NavigationGroup& group);
    void RefreshNavigationStack(NavigationGroup& group);
    void DisableAllGroups();

    void EnableVirtualCursor();
    void DisableAllGroupsAndRestoreGameNavigation() { EnableVirtualCursor(); }
    void DisableVirtualCursor() { TryEnableGroupOnTopOfStack(); }
    void ChangeVirtualCursorPreference(bool preferred) { wasVirtualCursorChosenAsAPreference = preferred; }

    /// Keeps the press of this frame from also submitting the selected control.
    void BlockSubmitActionForOneFrame();
    /// Opens the platform's on-screen keyboard for a text field; without an object, for the selected one.
    void TryOpenKeyboard(SceneObject* object = nullptr);

private:
    void Update() override;
    void LateUpdate() override;

    NavigationGroup* EnabledGroup() const;
    void ToggleVirtualCursor();
    void TryEnableGroupOnTopOfStack();
    void TryEnableActiveGroup(InputType type);
    void HandleGameStateChange();
    void SubscribeVirtualKeyboardOpen();
    void CacheLastSelected();
    void TryRestoreSubmitAction();

    std::vector<Handle<NavigationGroup>> navigationGroups;
    NavigationStack navigationStack{*this};
    Handle<Selectable> lastSelectedObject;
    bool isInitialized = false;
    bool refreshSelectionInNextFrame = false;
    bool isSubmitBlocked = false;
    bool wasVirtualCursorChosenAsAPreference = false;
};

namespace VirtualKeyboardOpener {
/// As the manager's, but on any platform whose store is ready.
void TryOpenKeyboard(SceneObject* object = nullptr);
} // namespace VirtualKeyboardOpener

} // namespace gleanwick

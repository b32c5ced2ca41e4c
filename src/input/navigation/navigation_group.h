#pragma once

#include "core/lifecycle/behaviour_logger.h"
#include "engine/canvas/selectable.h"

#include <vector>

namespace gleanwick {

/// The controls of one window that the gamepad can reach. It takes the focus when its object is shown and gives it
/// back when that is hidden. A screen that rebuilds a list of controls hands it to UpdateDynamicButtons.
class NavigationGroup : public BehaviourLogger {
public:
    /// The fixed controls, in order. Left empty, it is filled on waking with the navigable controls below the object.
    std::vector<Handle<Selectable>> selectableElements;
    NavigationMode navigationMode = NavigationMode::Automatic;
    /// For a permanent panel rather than a window that opens and closes.
    bool hasNoWindow = false;
    Handle<Selectable> defaultSelected;

    bool HasOwnWindow() const { return !hasNoWindow; }
    /// Whether the group has the focus.
    bool IsEnabled() const { return hasFocus; }
    bool IsDisabled() const { return !hasFocus; }
    void Enable(bool selectFirstActive);
    void Disable();
    void DisableInternal();

    // Only the gamepad selects through these three.
    void SelectLastSelectedElement();
    void SelectFirstActiveElement();
    void SelectFirstFrom(const SceneObject& container);

    void SelectElement(Selectable* control);
    bool Contains(const Selectable* control) const;
    bool CanSelect(const Selectable* control) const;
    bool HasValidSelectedElement() const;
    void CacheLastSelected(Selectable* control) { lastSelected = control; }
    void TryRefreshSelection();

    void UpdateDynamicButtons(const std::vector<Selectable*>& controls);
    /// With all the controls below `container`, hidden ones included.
    void UpdateDynamicButtons(const SceneObject& container);
    void ClearDynamicButtons();
    void AddDynamicButtons(const std::vector<Selectable*>& controls);

    void SetupVerticalExplicitNavigation();
    void ChangeNavigationModeTo(NavigationMode mode);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void RebuildList();

    std::vector<Handle<Selectable>> selectablesList;
    std::vector<Handle<Selectable>> dynamicSelectables;
    Handle<Selectable> lastSelected;
    bool hasFocus = false;
};

} // namespace gleanwick

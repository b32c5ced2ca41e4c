#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "input/selection/id_mode.h"

namespace gleanwick {

class BrindlewoodButton;
class NavigationGroup;
class Widget;

/// One of the two panels that share the tab bar at the bottom left. Only one is shown at a time, and the game goes on
/// meanwhile. The marked tab tells whether the pointer picks items or furniture.
class InventoryPanel : public BrinBehaviour {
public:
    /// The room for a panel's content, the same for both.
    static constexpr float ContentWidth = 528;

    bool LockInTutorial = false;
    Handle<BrindlewoodButton> tab;
    Handle<InventoryPanel> sibling;
    Handle<NavigationGroup> navigationGroup;

    /// Shows the panel in place of its sibling, or closes it when it is shown.
    void Open();
    virtual void Close();
    bool IsShown() const;
    SceneObject& PanelObject() const { return *panel; }
    bool CanOpenDuringTutorial() const;

    /// Marks the panel's tab and unmarks the other.
    void Select();
    void Deselect();

    virtual void EnableNavigation();
    bool IsNavigationEnabled() const;

protected:
    explicit InventoryPanel(IDMode selectionMode) : mode(selectionMode) {}

    /// Puts the content on a hidden panel, with a navigation group of the controls that it has.
    void BuildPanel(Widget content);
    /// The panel has just been shown.
    virtual void OnOpened() = 0;
    /// The panels stand at the screen's left edge, where the gamepad's hand left of a control would be cut off: it
    /// rests on the control's left edge instead. For the controls the panel has now.
    void PointAtControlsOnTheirEdge();

    Handle<SceneObject> panel;

private:
    IDMode mode;
};

} // namespace gleanwick

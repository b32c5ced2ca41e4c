/*
 * Shared behaviour of the two inventory panels: showing, closing, tab marking and gamepad focus. A
 * derived class calls BuildPanel first, because the other methods use the handles it fills. Open
 * then closes the sibling, marks the tab, sets the selection mode and ends in OnOpened.
 */
#include "ui/screens/inventory/inventory_panel.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "input/navigation/navigation_group.h"
#include "input/navigation/navigation_group_manager.h"
#include "input/navigation/selected_element_pointer.h"
#include "input/selection/selection_manager.h"
#include "ui/controls/widgets.h"
#include "ui/tutorial/tutorial_blocker.h"

namespace gleanwick {

void InventoryPanel::BuildPanel(Widget content) {
    Column(Panel(content.Width(ContentWidth)).Padding(18))
        .Named("Panel")
        .Padding({0, 0, 0, Theme::ScreenMargin})
        .Appears(Entrance::FromBottom)
        .Navigable()
        .Edit<NavigationGroup>([](NavigationGroup& group) { group.hasNoWindow = true; })
        .As(navigationGroup)
        .As(panel)
        .Hidden()
        .Build(Object());
}

void InventoryPanel::Open() {
    // The order of the tests matters: a blocked panel ignores Open even when shown, while a pause
    // stops it from opening but not from closing.
    if (!CanOpenDuringTutorial()) return;
    if (IsShown()) return Close();
    if (ShopManager::IsPaused()) return;

    if (sibling) sibling->Close();
    Select();
    Game().selectionManager->SetSelectionMode(mode);
    panel->SetActive(true);
    // Called once the panel is active, so that the derived class can work on shown controls.
    OnOpened();
}

void InventoryPanel::Close() {
    panel->SetActive(false);
}

bool InventoryPanel::IsShown() const {
    return panel->IsActiveSelf();
}

bool InventoryPanel::CanOpenDuringTutorial() const {
    return !LockInTutorial && !TutorialBlocker::Blocks(Object());
}

void InventoryPanel::Select() {
    tab->SetChosen(true);
    if (sibling) sibling->Deselect();
}

void InventoryPanel::Deselect() {
    tab->SetChosen(false);
}

void InventoryPanel::EnableNavigation() {
    Game().navigationGroupManager->EnableGroup(*navigationGroup, true, true);
}

bool InventoryPanel::IsNavigationEnabled() const {
    return navigationGroup->IsEnabled();
}

void InventoryPanel::PointAtControlsOnTheirEdge() {
    for (Selectable* control : panel->GetAllInChildren<Selectable>(true)) {
        SceneObject& object = control->Object();
        // Controls that already have an offset are skipped, so repeated calls add just one to
        // each. Inactive controls are included.
        if (!object.Get<OverrideSelectedElementPointerOffset>()) {
            object.Add<OverrideSelectedElementPointerOffset>(-SelectedElementPointer::HandSize / 2, 0.0f);
        }
    }
}

} // namespace gleanwick

/*
 * Watches both inventory panels each frame and turns key and gamepad presses into opening,
 * closing, focusing or switching them. The selection mode decides which panel is meant when none
 * is shown. WatchPanels compares the panels with the last frame, so opening and closing are
 * noticed whoever caused them. The switches call the panels' own Open, which may refuse, so they
 * check IsShown before giving a panel the focus.
 */
#include "ui/screens/inventory/inventory_check_open_or_close.h"

#include "core/lifecycle/game_manager.h"
#include "core/state/state_manager.h"
#include "input/actions/brin_input.h"
#include "input/navigation/navigation_group_manager.h"
#include "input/selection/selection_manager.h"
#include "input/touch/phone_ui_rescaler.h"
#include "ui/audio/audio_extensions.h"
#include "ui/screens/inventory/inventory_panel.h"

namespace gleanwick {

namespace {

/// A panel that refused to open must not cost the player the cursor.
void Focus(InventoryPanel& panel) {
    if (!panel.IsShown()) return;
    Game().navigationGroupManager->ChangeVirtualCursorPreference(false);
    panel.EnableNavigation();
}

/// One press gives a shown panel the focus, and the next closes it.
void FocusOrClose(InventoryPanel& panel) {
    if (!panel.IsNavigationEnabled()) return Focus(panel);
    panel.Close();
    Game().navigationGroupManager->ChangeVirtualCursorPreference(true);
    Game().navigationGroupManager->EnableVirtualCursor();
}

} // namespace

void InventoryCheckOpenOrClose::OpenInventory() {
    const bool forFurniture = Game().selectionManager->SelectionMode() == IDMode::Furniture;
    (forFurniture ? furnitureInventoryUI : itemInventoryUI)->Open();
}

void InventoryCheckOpenOrClose::CloseInventory() {
    itemInventoryUI->Close();
    furnitureInventoryUI->Close();
}

void InventoryCheckOpenOrClose::LateUpdate() {
    if (!GameManager::GameIsRunning) return;
    // Runs before the early return below, so that sounds and rescaling follow the panels even
    // while a windowed group is active.
    WatchPanels();
    if (Game().navigationGroupManager->IsAnyWindowedGroupActive()) return;
    // Another state on top of Game blocks the key. The gamepad button has no such test, and
    // SwitchByGamepad looks at the state itself.
    if (Game().stateManager->gameState.CurrentState() == GameState::Game &&
        BrinInput::KeyDown("Game/ToggleInventoryMode")) {
        SwitchByKey();
    }
    if (BrinInput::KeyDown("Interface/SwitchToUI_Right")) SwitchByGamepad();
}

void InventoryCheckOpenOrClose::WatchPanels() {
    const bool isShown = itemInventoryUI->IsShown() || furnitureInventoryUI->IsShown();
    // Stores the new value and compares the old one. A swap of panels within a frame keeps it
    // true, so neither sound plays and SwitchByKey's own is heard.
    if (std::exchange(isOpen, isShown) == isShown) return;
    AudioExtensions::PlayOnce(isShown ? openSfx : closeSfx);
    uiRescaler->ChangeLocation(isShown);
}

void InventoryCheckOpenOrClose::SwitchByKey() {
    SelectionManager& selection = *Game().selectionManager;
    const bool toFurniture = selection.SelectionMode() == IDMode::Items;
    if (!toFurniture && selection.SelectionMode() != IDMode::Furniture) return;
    InventoryPanel& from = toFurniture ? *itemInventoryUI : *furnitureInventoryUI;
    InventoryPanel& to = toFurniture ? *furnitureInventoryUI : *itemInventoryUI;

    // With the panel closed, the key changes just the marked tab and what the pointer picks;
    // nothing opens.
    if (!from.IsShown()) {
        to.Select();
        selection.SetSelectionMode(toFurniture ? IDMode::Furniture : IDMode::Items);
    } else if (furnitureInventoryUI->CanOpenDuringTutorial()) {
        // Read before the panels change, so that it tells how the player was pointing when the key
        // was pressed.
        const bool usesCursor = BrinInput::IsVirtualMouseActive();
        from.Close();
        to.Open();
        if (!usesCursor && to.IsShown()) to.EnableNavigation();
    } else if (!toFurniture) {
        return;
    }
    AudioExtensions::PlayOnce(switchOnly);
}

void InventoryCheckOpenOrClose::SwitchByGamepad() {
    InventoryPanel& items = *itemInventoryUI;
    InventoryPanel& furniture = *furnitureInventoryUI;
    // Both are read before Open, which sets the selection mode: the tests after it need the values
    // from before.
    const IDMode mode = Game().selectionManager->SelectionMode();
    const GameState state = Game().stateManager->gameState.CurrentState();

    if (furniture.IsShown()) {
        FocusOrClose(furniture);
    } else if (items.IsShown()) {
        FocusOrClose(items);
    } else if (furniture.CanOpenDuringTutorial() && (mode == IDMode::Furniture || !items.CanOpenDuringTutorial())) {
        furniture.Open();
        // During furniture placement the panel opens without taking the focus.
        if (state != GameState::FurniturePlacement) Focus(furniture);
    } else if (mode == IDMode::None || mode == IDMode::Items) {
        items.Open();
        // Coming from mode None, the first press opens the panel and a second one focuses it
        // through FocusOrClose.
        if (mode == IDMode::Items) Focus(items);
    }
}

} // namespace gleanwick

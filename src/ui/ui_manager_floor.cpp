/*
 * Handles the screen requests for the shop, the furniture inventory, research and photo mode by
 * passing them to the panels held as handles on the manager. Where a request depends on the shop
 * being open, that is tested before a panel is touched. Opening the shop or photo mode also takes
 * the in-game HUD away.
 */
#include "core/lifecycle/game_manager.h"
#include "input/selection/selection_manager.h"
#include "ui/screens/furniture_shop/furniture_shop_ui.h"
#include "ui/screens/inventory/furniture_inventory_ui.h"
#include "ui/screens/inventory/house_decoration_inventory_ui.h"
#include "ui/screens/photo_mode_ui.h"
#include "ui/screens/research/event_reward_ui.h"
#include "ui/screens/research/progression_ui.h"
#include "ui/ui_manager.h"

namespace gleanwick {

void UIManager::ShowShopUI(bool show, bool onNews) {
    if (IsShopClosed()) return;
    if (!show) return furnitureShopUI->Close();
    furnitureShopUI->Open(onNews);
    ShowIngameUI(false);
}

void UIManager::ShowFurnitureInventoryUI(bool show) {
    if (!IsShopClosed()) furnitureInventoryUI->ShowFurnitureInventory(show);
}

// A `show` of false does nothing here, whatever the state of the shop.
void UIManager::ShowProgressionUI(bool show) {
    if (show && !IsShopClosed()) progressionUI->Open();
}

void UIManager::ShowEventReward(const ProgressionDataLevel& level) {
    eventRewardUI->Open(level);
}

void UIManager::OpenPhotoMode(bool show) {
    if (IsShopClosed()) return;
    if (!show) return photoModeUI->Close();
    photoModeUI->Open();
    ShowIngameUI(false);
    ShowInventoryUI(false);
    ShowExtraGlyphsUI(false);
    Log::Info("disable the glyphs");
    // The hovered thing is told that the pointer has left, so its hover state does not linger in
    // photo mode. Nothing may be hovered, hence the test.
    if (const Handle<IClickable> hovered = Game().selectionManager->activeClickable) hovered->MouseExit();
}

void UIManager::UpdateFurnitureInventoryUI() {
    furnitureInventoryUI->UpdateFurnitureInventory();
    houseDecorationInventoryUI->UpdateFurnitureInventory();
    // Navigation comes last, after both panels have refreshed their contents.
    furnitureInventoryUI->UpdateNavigationGroup();
}

} // namespace gleanwick

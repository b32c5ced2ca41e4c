#include "ui/screens/furniture_shop/furniture_shop_ui.h"
#include "ui/screens/inventory/furniture_inventory_ui.h"
#include "ui/screens/inventory/house_decoration_inventory_ui.h"
#include "ui/ui_manager.h"

namespace gleanwick {

void UIManager::ShowShopUI(bool show) {
    if (IsShopClosed()) return;
    if (!show) return furnitureShopUI->Close();
    furnitureShopUI->Open();
    ShowIngameUI(false);
}

void UIManager::ShowFurnitureInventoryUI(bool show) {
    if (!IsShopClosed()) furnitureInventoryUI->ShowFurnitureInventory(show);
}

void UIManager::UpdateFurnitureInventoryUI() {
    furnitureInventoryUI->UpdateFurnitureInventory();
    houseDecorationInventoryUI->UpdateFurnitureInventory();
    furnitureInventoryUI->UpdateNavigationGroup();
}

} // namespace gleanwick

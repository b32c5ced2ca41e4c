/*
 * Routes the requests about items, boxes, the hover panel, the bin and the storage to the widgets
 * that carry them out. Most methods hand over a single call; the ones that switch between the item
 * and furniture inventories first look at which panel is shown. Glyphs, contributions and the
 * stored boxes are reached through `Game()`, so those calls need a running game with these objects
 * in place.
 */
#include "core/lifecycle/game_manager.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "input/glyphs/extra_glyphs_panel.h"
#include "items/boxes/item_inventory.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "ui/hud/bin.h"
#include "ui/hud/hover_info/contributions_info_view.h"
#include "ui/hud/hover_info/hover_info_ui.h"
#include "ui/screens/inventory/furniture_inventory_ui.h"
#include "ui/screens/inventory/inventory_check_open_or_close.h"
#include "ui/screens/inventory/item_inventory_ui.h"
#include "ui/screens/messages/message_ui.h"
#include "ui/ui_manager.h"

namespace gleanwick {

void UIManager::ShowBoxesUI(bool show, bool immediate) {
    if (IsShopClosed()) return;
    if (!show) return messageUI->Close(immediate);
    messageUI->Open(true);
    ShowIngameUI(false);
}

// Requests and boxes share `messageUI`, and the flag given to `Open` tells them apart: true for
// boxes, false for requests. Closing through either method therefore closes the same panel.
void UIManager::ShowRequestsUI(bool show) {
    if (IsShopClosed()) return;
    if (!show) return messageUI->Close(false);
    messageUI->Open(false);
    ShowIngameUI(false);
}

void UIManager::ShowItemInfo(ItemRenderer& item) {
    if (!item.item->isSaleSign) hoverInfoUI->Show(item);
}

void UIManager::ShowItemInfoFromInventory(Item& item) {
    if (!item.isSaleSign) hoverInfoUI->ShowFromInventory(item);
}

// Unlike showing, hiding makes no exception for sale signs. The pickup glyph is switched off along
// with the panel.
void UIManager::HideItemInfo(ItemRenderer& item) {
    hoverInfoUI->Hide(item);
    Game().extraGlyphs->ShowPickupGlyph(false);
}

void UIManager::HideItemInfoFromInventory() {
    hoverInfoUI->ForceHideItem();
    Game().extraGlyphs->ShowPickupGlyph(false);
}

void UIManager::ShowBoxInfo(BoxRenderer& box) {
    hoverInfoUI->Show(box);
}

void UIManager::HideBoxInfo(BoxRenderer& box) {
    hoverInfoUI->Hide(box);
}

void UIManager::UpdateTagList() {
    hoverInfoUI->UpdateTagList();
}

// `place.grid` is dereferenced, so the place must lie on a grid.
void UIManager::ShowContributions(const ItemRenderer& dragged, const ItemPlace& place) {
    Game().contributionInfoView->VisualizePosition(dragged, place.cell, *place.grid);
}

void UIManager::HideContributions() {
    Game().contributionInfoView->Hide(true);
}

void UIManager::ActivateItemBin(const Item& item) {
    binUI->ActivateItemBin(item);
}

void UIManager::ActivateFurnitureBin() {
    binUI->ActivateFurniture();
}

void UIManager::DeactivateBin() {
    binUI->DeactivateBin();
}

void UIManager::ShowBinFor(const Handle<IClickable>& thing) {
    binUI->ShowFor(thing);
}

// The refresh reaches both inventories before the container's `InventoryCheckOpenOrClose` closes
// them.
void UIManager::SwitchMobilePlatfromRefrences() {
    UpdateFurnitureInventoryUI();
    UpdateItemInventoryUI();
    inventoryUI->Get<InventoryCheckOpenOrClose>()->CloseInventory();
}

// With the furniture inventory hidden, selecting the item inventory is enough. Otherwise the item
// panel opens before the furniture panel closes.
void UIManager::SwitchToItemModeAndShowInventory() {
    if (!furnitureInventoryUI->IsShown()) return itemInventoryUI->Select();
    itemInventoryUI->Open();
    furnitureInventoryUI->Close();
}

void UIManager::SwitchStorageToCategory(FurnitureCategory* category) {
    if (!itemInventoryUI->IsShown()) return;
    itemInventoryUI->Close();
    furnitureInventoryUI->ShowFurnitureInventory(true);
    furnitureInventoryUI->Open(category);
}

// Needs at least one box in `itemBoxes`, because `front()` has no element to give on an empty
// list. A refresh also moves the selection back to the first box.
void UIManager::UpdateItemInventoryUI() {
    itemInventoryUI->UpdateBoxUI();
    itemInventoryUI->SelectBox(Game().itemInventory->itemBoxes.front());
}

void UIManager::CloseItemInventory() {
    itemInventoryUI->Close();
}

void UIManager::SelectStorageBox(const std::shared_ptr<InventoryBox>& box) {
    itemInventoryUI->SelectBox(box);
}

} // namespace gleanwick

/*
 * Moves items between a storage box's slot and the player's hand. Show ties the slot to a box, and
 * has to come before a click, because Refresh reads the box and caches its item for the other
 * methods. Click stores when something is dragged and otherwise takes out. Both paths hand an item
 * leaving the box to the place manager together with the box and slot it came from.
 */
#include "ui/screens/inventory/inventory_box_slot_button.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "input/actions/brin_input.h"
#include "input/glyphs/extra_glyphs_panel.h"
#include "input/touch/touch_screen_drag_controller.h"
#include "items/boxes/inventory_box.h"
#include "items/catalogue/item.h"
#include "items/placement/item_place_manager.h"
#include "items/placement/item_renderer.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/widgets.h"
#include "ui/ui_manager.h"

namespace gleanwick {

void InventoryBoxSlotButton::OnAttach() {
    // On a touch screen a tap or the end of a drag reaches the slot through the touch input.
    const auto clickUnlessTouched = [this] {
        if (!BrinInput::IsTouchscreen()) Click();
    };
    Tile("Slot", Thumbnail(80).As(picture))
        .Height(99)
        .Padding(0)
        .Centered()
        .Silent()
        .As(background)
        .OnClick(this, clickUnlessTouched)
        .OnHover(this, &InventoryBoxSlotButton::MouseEnter, &InventoryBoxSlotButton::MouseExit)
        .BuildInto(Object());
}

void InventoryBoxSlotButton::OnDisable() {
    // Closes the item info when the slot goes away under the pointer. MouseExit reaches the
    // managers through Game(), hence the test.
    if (GameManager::GameIsRunning) MouseExit();
}

void InventoryBoxSlotButton::Show(std::shared_ptr<InventoryBox> shownBox) {
    box = std::move(shownBox);
    background->color = Palette::Lighter(box->color, 0.72f);
    background->outlineColor = Palette::Lighter(box->color, 0.15f);
    Refresh();
}

void InventoryBoxSlotButton::Refresh() {
    // An empty slot gives null, which clears the picture and makes IsOccupied false.
    item = box->TryGetItemAtPosition(slot);
    picture->SetSprite(item ? item->sprite : Sprite(), item ? item->GetItemMaterialForCanvas() : Material());
}

void InventoryBoxSlotButton::Click() {
    if (ItemRenderer* dragged = ItemRenderer::GetDraggedItem()) {
        Store(*dragged);
    } else if (item && !Game().shopManager->ShopIsClosed() && Game().itemPlaceManager->CanStartPlacing()) {
        TakeOut();
    }
}

void InventoryBoxSlotButton::Store(ItemRenderer& dragged) {
    if (dragged.item->IsDecoration()) {
        // A refused swap also ends the finger's drag.
        if (item && BrinInput::IsTouchscreen()) Game().touchscreenDragController->CancelDragging();
        return AudioManager::ImpossibleSound();
    }

    // Taken out first, so that the slot is free for the item in hand. Null means there was nothing
    // to swap.
    Item* swappedOut = box->TryTakeItemAt(slot);
    box->TryStoreItemAt(slot, *dragged.item);
    dragged.wasPlacedDown = true;
    // Has to precede MouseEnter and the next StartPlaceItem: MouseEnter shows nothing while an
    // item is dragged. `dragged` is not used after this.
    dragged.DestroyDraggedItem();
    Refresh();

    if (swappedOut) {
        Game().itemPlaceManager->StartPlaceItem(*swappedOut, box, slot);
        Game().extraGlyphs->ShowPickupGlyph(false);
    } else {
        MouseEnter();
    }
}

void InventoryBoxSlotButton::TakeOut() {
    // Click has checked that the slot holds an item, which the dereference relies on.
    Game().itemPlaceManager->StartPlaceItem(*box->TryTakeItemAt(slot), box, slot);
    Refresh();
    BrinInput::WarpVirtualCursorTo(picture->Object());
    Game().extraGlyphs->ShowPickupGlyph(false);
}

void InventoryBoxSlotButton::MouseEnter() {
    if (!item || ItemRenderer::GetDraggedItem()) return;
    showsInfo = true;
    Game().uiManager->ShowItemInfoFromInventory(*item);
    Game().extraGlyphs->ShowPickupGlyph(true);
}

void InventoryBoxSlotButton::MouseExit() {
    // The flag is cleared even during a drag, but the info is then left alone. A slot that showed
    // no info hides none.
    if (std::exchange(showsInfo, false) && !ItemRenderer::GetDraggedItem()) {
        Game().uiManager->HideItemInfoFromInventory();
    }
}

} // namespace gleanwick

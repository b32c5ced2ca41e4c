/*
 * Lifts an item off its grid, turns it, and then puts it down, sends it back or removes it. Click
 * notes the old place and makes the item the shared dragged one. PlaceHere hands it to a grid,
 * which calls back WasPlacedDown, where that mark is cleared. CancelPlacement picks the way back
 * from lastPosition: a return to a grid runs through PlaceHere again, while the other returns use
 * DestroyDraggedItem, as the item then stops being an object in the world.
 */
#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "input/glyphs/extra_glyphs_panel.h"
#include "input/selection/selection_manager.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/inventory_box.h"
#include "items/boxes/item_inventory.h"
#include "items/catalogue/item.h"
#include "items/placement/item_place_manager.h"
#include "items/placement/item_renderer.h"
#include "items/score/shop_score_manager.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/tutorial/tutorial_flags.h"
#include "ui/ui_manager.h"

namespace gleanwick {

namespace {

void PlayOn(const FurniturePlacementGrid& grid, SceneObject& at, const SoundEvent& sound, const SoundEvent& fallback) {
    AudioExtensions::PlayAt(sound, at, fallback, "GroundType", static_cast<int>(grid.audioGroundType));
}

/// The mode that goes with the item's inventory, and in which it can be picked up again.
void SelectModeFor(const Item& item) {
    Game().selectionManager->SetSelectionMode(item.IsDecoration() ? IDMode::Furniture : IDMode::Items);
}

/// An item that has had to give up its slot belongs to a free one from now on, or cancelling would swap the two for
/// ever.
void TakeInExchange(Item& item, const std::shared_ptr<InventoryBox>& box, Vec2i lostSlot) {
    const Vec2i size = Game().itemInventory->boxSize;
    Vec2i home = lostSlot;
    // Counts down without stopping, so the free slot with the lowest index wins. In a box 4 wide,
    // index 6 is slot (2, 1). A full box leaves home at the lost slot.
    for (int index = size.x * size.y - 1; index >= 0; --index) {
        const Vec2i slot{index % size.x, index / size.x};
        if (!box->TryGetItemAtPosition(slot)) home = slot;
    }
    Game().itemPlaceManager->StartPlaceItem(item, box, home);
}

} // namespace

void ItemRenderer::Click(Vec2 /*clickPos*/) {
    const GameState state = Game().stateManager->gameState.CurrentState();
    if (state != GameState::Game && state != GameState::ItemPlacement) return;
    if (Game().shopManager->ShopIsClosed() || !Game().itemPlaceManager->CanStartPlacing()) return;
    if (reserved || pickedUp) {
        AudioExtensions::PlayAt(Game().audioManager->impossibleSfx, Object());
        return;
    }

    // What ReturnToGrid needs is noted while the item still stands on its grid; IsFlipped in
    // particular is relative to that piece.
    isDragging = true;
    lastPosition = LastPosition::Placed;
    previousCell = cell;
    previousPos = Object().Position();
    previousGrid = parentGrid;
    wasFlipped = IsFlipped();
    wasRotated = isRotated;

    Animate("pickup");
    PlayOn(*parentGrid, Object(), item->OnPickupSfx, Game().audioManager->itemPickupDefault);
    parentGrid->PickedUp(*this);
    Game().shopScoreManager->ItemWasRemovedFromShop(*this);
    currentDraggedItemRenderer = this;
    Game().itemPlaceManager->StartMovingItem(*this);
    Game().extraGlyphs->ShowPickupGlyph(false);
    if (Furniture* piece = DecoratedPiece()) piece->MouseExit();
}

// A hanging item is left alone, as its side comes from the grid in PlaceHere. With canRotate,
// equal flags change the rotation and unequal ones the flip, so four turns lead back to the start.
// Without it the item only switches sides.
void ItemRenderer::Flip() {
    if (item->IsHanging()) return;
    // Taking turns gives: normal, rotated, rotated and flipped, flipped.
    if (item->canRotate && isRotated == IsFlippedInWorld()) {
        SetRotated(!isRotated);
    } else {
        SetFlipped(!IsFlipped());
    }
    Game().audioManager->FlipSmall(Object());
}

void ItemRenderer::PlaceHere(FurniturePlacementGrid& grid, Vec2i gridCell, Vec2 worldPoint) {
    FurniturePlacementGrid::SetTemporaryItem(nullptr, nullptr, {});
    // The parent comes first because a flip is relative to the piece that the item stands on.
    Object().SetParent(grid.Object());
    if (item->IsHanging()) SetFlipped(grid.hangingIsFlipped);
    grid.PlaceItem(*this, gridCell, worldPoint);
    grid.SortItems();

    wasPlacedDown = true;
    SetItemCanBePlaced(true);
    SetPickable(true);
    Game().itemPlaceManager->ItemPlaced();
    SelectModeFor(*item);

    PlayOn(grid, Object(), item->OnDropSfx, Game().audioManager->itemDropDefault);
    Animate("drop");
    TutorialFlags::itemWasPlaced = true;
}

void ItemRenderer::WasPlacedDown(Vec2i gridCell, Vec2 worldPosition, FurniturePlacementGrid& grid) {
    cell = gridCell;
    isDragging = false;
    parentGrid = grid;
    // An item that reaches a grid without being dragged must not end the drag of another.
    if (currentDraggedItemRenderer == this) ClearDraggedItem();
    Object().SetPosition(worldPosition);
    SetFloating(false);
    SetSortingOrder(grid.baseSortingOrder);
    if (item->isSaleSign) grid.parent->AddDiscountedSign(*this);
    Game().shopScoreManager->ItemWasPlacedInShop(*this);

    // Hover is cleared unless the item is still the active clickable. If it is, the piece it
    // decorates gets back the hover that Click took away.
    if (Game().selectionManager->activeClickable != this) {
        MouseExit();
    } else if (Furniture* piece = DecoratedPiece()) {
        piece->MouseEnter();
    }
}

void ItemRenderer::CancelPlacement() {
    if (Game().stateManager->gameState.ContainsState(GameState::DeletePopup) || currentDraggedItemRenderer != this)
        return;
    switch (lastPosition) {
    case LastPosition::None: return ReturnToStock();
    case LastPosition::Box: return ReturnToBox();
    case LastPosition::Storage: return ReturnToStorage();
    case LastPosition::Placed: return ReturnToGrid();
    }
}

void ItemRenderer::ReturnToStock() {
    if (item->IsDecoration()) {
        item->data.inventory = SaturatingAdd(item->data.inventory, 1);
        AudioExtensions::Play3DAs2D(item->OnDropSfx, Game().audioManager->itemDropDefault);
        Game().uiManager->UpdateFurnitureInventoryUI();
    }
    DestroyDraggedItem();
}

void ItemRenderer::ReturnToBox() {
    Game().boxManager->ReturnItem(*item, boxID);
    DestroyDraggedItem();
}

void ItemRenderer::ReturnToStorage() {
    if (!inventoryBox) return;
    // The slot is emptied first, so the returning item gets its old place even if another has
    // moved in.
    Item* occupant = inventoryBox->TryTakeItemAt(inventoryPos);
    inventoryBox->TryStoreItemAt(inventoryPos, *item);
    // Must come before TakeInExchange: it reports a finished placement, and that report would
    // otherwise follow the start of the occupant's own.
    DestroyDraggedItem();
    if (occupant) TakeInExchange(*occupant, inventoryBox, inventoryPos);
    Game().uiManager->SelectStorageBox(inventoryBox);
}

void ItemRenderer::ReturnToGrid() {
    // Without the old grid, a decoration goes back to the stock count and another item to the box
    // with boxID.
    if (!previousGrid) return item->IsDecoration() ? ReturnToStock() : ReturnToBox();
    Object().SetParent(previousGrid->Object());
    SetFlipped(wasFlipped);
    SetRotated(wasRotated);
    PlaceHere(*previousGrid, previousCell, previousPos);
}

void ItemRenderer::DestroyDraggedItem(bool ignoreStateChanges) {
    if (currentDraggedItemRenderer == this) FurniturePlacementGrid::SetTemporaryItem(nullptr, nullptr, {});
    parentGrid = nullptr;
    Object().Destroy();
    // Leaves the place manager uninformed and the selection mode as it was.
    if (ignoreStateChanges) return;
    Game().itemPlaceManager->ItemPlaced();
    SelectModeFor(*item);
}

} // namespace gleanwick

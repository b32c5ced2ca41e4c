/*
 * Draws one entry with its amount and answers a click by starting to carry what it lists. OnClick
 * chooses between paint, an item and furniture by which field of the goods is set. For items and
 * furniture the stock goes down only once the placement has begun, while taking paint leaves the
 * amount alone. The label is written once on attaching, so both of those paths ask the UI manager
 * for a refresh afterwards.
 */
#include "ui/screens/inventory/furniture_inventory_button.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "floor/furniture/furniture_id.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/rooms/room_style.h"
#include "input/actions/brin_input.h"
#include "input/glyphs/extra_glyphs_panel.h"
#include "items/catalogue/item.h"
#include "items/placement/item_place_manager.h"
#include "items/placement/item_renderer.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/widgets.h"
#include "ui/ui_manager.h"

namespace gleanwick {

namespace {

// The amount printed on an entry in goddess mode, whatever is really owned. It is a label only and
// adds nothing to the stock.
constexpr int AmountInGodMode = 99;

} // namespace

void FurnitureInventoryButton::OnAttach() {
    const int amount = ShopManager::goddessMode ? AmountInGodMode : goods.Owned();
    // Makes a hover callback with the wanted state fixed inside, so that one lambda serves both
    // entering and leaving.
    const auto showHint = [](bool show) { return [show] { Game().extraGlyphs->ShowPickupGlyph(show); }; };
    // A finger takes one out as it comes down, through the touch input.
    const auto clickUnlessTouched = [this] {
        if (!BrinInput::IsTouchscreen()) OnClick();
    };
    Tile(goods.Name(), goods.Picture(92))
        .Height(108)
        .Padding(0)
        .Centered()
        .With(Label().Showing(std::to_string(amount)).Bold().Outlined().At(Anchors::BottomRight, {-10, 4}).MayOverlap())
        .Silent()
        .OnClick(this, clickUnlessTouched)
        .OnHover(this, showHint(true), showHint(false))
        .BuildInto(Object());
}

void FurnitureInventoryButton::OnClick() {
    // Holds for all three kinds, paint and furniture included, although it is the item manager
    // that is asked.
    if (!Game().itemPlaceManager->CanStartPlacing()) return;
    if (goods.roomStyle) {
        TakePaint();
    } else if (goods.item) {
        TakeItem();
    } else {
        TakeFurniture();
    }
}

void FurnitureInventoryButton::TakePaint() {
    AudioExtensions::PlayOnce(Game().audioManager->paintModeGrabSfx);
    BrinInput::WarpVirtualCursorTo(Object());
    Game().shopManager->StartPaintModeWith(goods.roomStyle, goods.colorIndex, goods.roomStyle->categoryType);
}

void FurnitureInventoryButton::TakeItem() {
    BrinInput::WarpVirtualCursorTo(Object());
    const ItemRenderer* dragged = Game().itemPlaceManager->StartPlaceItem(*goods.item);
    // Nothing was picked up, so the stock stays as it is.
    if (!dragged) return;
    goods.AddOwned(-1);
    AudioExtensions::PlayAt(goods.item->OnPickupSfx, dragged->Object(), Game().audioManager->itemPickupDefault);
    Game().uiManager->UpdateFurnitureInventoryUI();
}

void FurnitureInventoryButton::TakeFurniture() {
    BrinInput::WarpVirtualCursorTo(Object());
    // A refused start costs nothing: it plays the sound for an impossible move and leaves before
    // the stock is touched.
    if (!Game().furnitureManager->StartPlaceInWorld(goods.furnitureID)) {
        AudioExtensions::PlayOnce(Game().furnitureManager->impossibleMoveFurniture);
        return;
    }
    if (!ShopManager::goddessMode) {
        goods.AddOwned(-1);
        Log::Info("Removed furniture from inventory: {}", goods.Owned());
    }
    AudioExtensions::PlayOnce(Game().audioManager->inventoryGrabSfx);
    Game().uiManager->UpdateFurnitureInventoryUI();
    // Put out by hand, without waiting for the cursor to leave the entry.
    Game().extraGlyphs->ShowPickupGlyph(false);
}

} // namespace gleanwick

/*
 * Shows an ItemBox as a piece of furniture and turns clicks into taken items or a drag.
 * CreateNewFrom finds a cell, spawns the piece through the furniture manager and ties it to its
 * box; a loaded piece finds its box by ID in GameStart. Both ways end in InitWithBox, which sets
 * the link in both directions and calls UpdateBox. UpdateBox is the central step: it either
 * refreshes the pictures or, for a missing or empty box, cuts the link and removes the piece. It
 * therefore has to run after the contents change.
 */
#include "items/boxes/box_renderer.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture_id.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/grid/grid_manager.h"
#include "input/actions/brin_input.h"
#include "input/glyphs/extra_glyphs_panel.h"
#include "input/selection/selection_manager.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/placement/item_place_manager.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/tutorial/tutorial_flags.h"
#include "ui/ui_manager.h"

namespace gleanwick {

namespace {

constexpr Vec2 WarningIconPosition{0, 1.5f};

FurnitureID* BoxType() {
    return FurnitureID::GetFromID("ItemBox");
}

} // namespace

// Walkable cells are left out along with blocked ones, so a box does not land in a path. The size
// comes from the box's own template, the same one that CreateNewFrom spawns.
std::optional<Vec2i> BoxRenderer::FindFreeCell(Vec2i near) {
    const FurnitureTemplate& type = *BoxType()->furnitureTemplate;
    const RoomCellData* found = Game().gridManager->FindNearestAvailableCell(
        near, false, {type.width, type.height},
        [](const RoomCellData& data) { return data.canPlaceBoxes && !data.isBlocked && !data.isWalkable; });
    return found ? std::optional(found->cell) : std::nullopt;
}

BoxRenderer* BoxRenderer::CreateNewFrom(const std::shared_ptr<ItemBox>& box, std::optional<Vec2i> near) {
    Log::Info("create new box");
    FurnitureManager& furniture = *Game().furnitureManager;
    std::optional<Vec2i> spot = FindFreeCell(near.value_or(Game().gridManager->boxSpawnPosition));
    // A box that comes back may take its old place in the shop when the delivery corner is full.
    if (!spot && near && furniture.CanPlaceFurnitureAt(*near, FurnitureType::ItemBox)) spot = near;
    if (!spot) return nullptr;

    // The ID travels in the record so that GameStart can look the box up. The box must already be
    // in the manager's list, or the lookup gives null and the piece removes itself.
    SerializedFurniture record = SerializedFurniture::Create(BoxType(), *spot);
    record.boxID = box->gameID;
    // The cast gives null if nothing was spawned or if it is some other kind of furniture; the
    // caller then gets null too.
    auto* piece = dynamic_cast<BoxRenderer*>(furniture.SpawnSerializedFurniture(record));
    if (piece) piece->InitWithBox(box);
    furniture.Sort();
    return piece;
}

void BoxRenderer::Build(const FurnitureTemplate& source) {
    Furniture::Build(source);
    // The lid's order of 1 draws it over the box at 0. Both start without a picture and get one in
    // UpdateBox.
    boxSpriteRenderer = Object().AddChild("Box").Add<SpriteRenderer>(Sprite(), 0);
    lid = Object().AddChild("Lid").Add<SpriteRenderer>(Sprite(), 1);
    spriteRenderers.insert(spriteRenderers.end(), {boxSpriteRenderer, lid});

    warningIcon = Object().AddChild("Warning");
    warningIcon->SetLocalPosition(WarningIconPosition);
    warningIcon->SetActive(false);
    auto& icon = warningIcon->Add<SpriteRenderer>(Sprite("markers/box_in_the_way"), 0, SortingLayer::UI);
    icon.SetSortsAtRoot(true);
    icon.SetInGroupOutline(false);
    icon.SetLayer(Layers::Markers);
}

// An ID of 0 stands for no box. A box that already has a piece is refused, so two pieces never
// claim the same box here; the one left without a box is removed by UpdateBox.
void BoxRenderer::GameStart(const SerializedFurniture& saved) {
    Furniture::GameStart(saved);
    std::shared_ptr<ItemBox> box = saved.boxID != 0 ? Game().boxManager->GetBoxWithID(saved.boxID) : nullptr;
    InitWithBox(box && !box->renderer ? box : nullptr);
}

void BoxRenderer::Start() {
    Furniture::Start();
    TutorialFlags::boxWasBought = true;
}

void BoxRenderer::PlaceAt(Vec2 position) {
    Furniture::PlaceAt(position);
    TutorialFlags::boxWasMoved = true;
}

// Refreshes first, so a piece whose box has run empty starts its removal before the record is
// made.
SerializedFurniture BoxRenderer::Serialize() {
    UpdateBox();
    SerializedFurniture record = Furniture::Serialize();
    record.boxID = itemBox ? itemBox->gameID : 0;
    return record;
}

// The back link must be set before UpdateBox, which clears it again if the box turns out to be
// empty.
void BoxRenderer::InitWithBox(std::shared_ptr<ItemBox> box) {
    itemBox = std::move(box);
    if (itemBox) itemBox->renderer = this;
    UpdateBox();
}

void BoxRenderer::UpdateBox() {
    if (itemBox && !itemBox->items.empty()) {
        const BoxPictures pictures = Game().boxManager->GetVisualSprite(itemBox->visual);
        boxSpriteRenderer->SetSprite(pictures.box);
        lid->SetSprite(pictures.lid);
        lid->SetVisible(itemBox->closed);
        return;
    }

    TutorialFlags::boxWasEmptied = true;
    if (itemBox) {
        // The link is cut before the piece is cancelled, so the box no longer points at a piece
        // that is going away. Remembering the box as lastBox lets an item still in hand bring it
        // back.
        itemBox->renderer = nullptr;
        BoxManager::lastBox = itemBox;
    }
    Game().uiManager->HideBoxInfo(*this);
    Game().extraGlyphs->HideBoxGlyphs();
    CancelPlacement(false, false, false);
}

bool BoxRenderer::IsInStoreArea() const {
    const RoomCellData& below = Game().gridManager->GetCell(cell);
    return below.isWalkable || below.canPlaceFurniture;
}

// False during a drag, outside normal play, while the shop is closed, and while the item place
// manager cannot start another placement.
bool BoxRenderer::CanBeHandled() const {
    return !isDragging && Game().stateManager->gameState.CurrentState() == GameState::Game &&
           !Game().shopManager->ShopIsClosed() && Game().itemPlaceManager->CanStartPlacing();
}

// TakingItemBlocked stops taking items but not RightClick, so the box can still be moved.
// UpdateBox comes after the take because the last item may just have left.
void BoxRenderer::Click(Vec2 /*clickPos*/) {
    if (!CanBeHandled() || TakingItemBlocked) return;
    SelectionManager& selection = *Game().selectionManager;
    if (selection.SelectionMode() != IDMode::Items) selection.SetSelectionMode(IDMode::Items);
    Game().uiManager->SwitchToItemModeAndShowInventory();

    if (itemBox) TakeOutItem();
    UpdateBox();
    Game().extraGlyphs->ShowPickupGlyph(false);
}

void BoxRenderer::TakeOutItem() {
    // Set before the item leaves, so that even the last item of a box has somewhere to return to.
    BoxManager::lastBox = itemBox;
    Item* item = itemBox->GetItemAndRemove();
    if (!item) {
        Log::Warning("[ItemBoxRenderer] Cant place item. It's null");
        return;
    }

    // The box is passed along as the item's origin, unlike in SpawnSpecial, where the item comes
    // from the caller.
    Game().itemPlaceManager->StartPlaceItem(*item, *itemBox);
    Game().extraGlyphs->HideBoxGlyphs();
    const AudioManager& audio = *Game().audioManager;
    AudioExtensions::PlayAt(item->OnPickupSfx, Object(), audio.itemPickupDefault, "GroundType", 0);
    AudioExtensions::PlayAt(audio.inventoryGrabSfx, Object());
    AudioExtensions::PlayAt(sfxTakeFromBox, Object());
}

void BoxRenderer::RightClick(Vec2 /*clickPos*/) {
    if (!CanBeHandled()) return;
    if (!BrinInput::IsTouchscreen()) StopUIHighlight();
    warningIcon->SetActive(false);
    StartDragging();
}

void BoxRenderer::SpawnSpecial(Item& item) {
    Game().itemPlaceManager->StartPlaceItem(item);
    Game().extraGlyphs->HideBoxGlyphs();
}

void BoxRenderer::PlayPutBackSound() const {
    AudioExtensions::PlayAt(sfxPutBackIntoBox, Object());
    AudioExtensions::PlayAt(Game().audioManager->inventoryDropSfx, Object());
}

// A box is never shown mirrored: this resets the flag and applies it.
void BoxRenderer::Flip() {
    isFlipped = false;
    UpdateTransform();
}

// Touch has no hovering pointer, so highlighting is left to direct calls of HighlightBox.
void BoxRenderer::MouseEnter() {
    if (!BrinInput::IsTouchscreen()) HighlightBox();
}

void BoxRenderer::MouseExit() {
    if (!BrinInput::IsTouchscreen()) UnHighlightBox();
}

void BoxRenderer::HighlightBox() {
    // Stops the warning blink first, so that the routine does not go on changing the outline shown
    // here.
    blink.Stop();
    ShowOutline(true);
    PlayHoverSound();
    warningIcon->SetActive(false);
    Game().extraGlyphs->ShowBoxGlyphs();
    Game().uiManager->ShowBoxInfo(*this);
}

// Glyphs and info are cleared even for a destroyed piece, since they live in the interface; the
// outline needs the piece itself.
void BoxRenderer::UnHighlightBox() {
    Game().extraGlyphs->HideBoxGlyphs();
    Game().uiManager->HideBoxInfo(*this);
    if (!destroyed) ShowOutline(false);
}

void BoxRenderer::BeginUIHighlight() {
    if (destroyed) return;
    // Ends a blink that is already running, so repeated calls do not leave two routines at work.
    blink.Stop();
    warningIcon->SetActive(true);
    ShowOutline(true);
    blink = StartRoutine(ErrorRedHighlightBlinking());
}

void BoxRenderer::StopUIHighlight() {
    // The routine is stopped even on a destroyed piece; the rest is skipped then.
    blink.Stop();
    if (destroyed) return;
    ShowOutline(false);
    Game().extraGlyphs->HideBoxGlyphs();
}

} // namespace gleanwick

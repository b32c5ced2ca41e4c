/*
 * Moves the item in the player's hand from pick-up to drop. StartPlaceItem makes a new renderer
 * and StartMovingItem takes one that exists; both end in BeginPlacement, which pushes the
 * placement state. From then on Update asks the furniture each frame for a place near the pointer
 * and either previews the item there, lets it follow the pointer, or commits it.
 * activePreviewElement is the item in hand, and ItemPlaced has to be called at the end to clear it
 * and take the state off again.
 */
#include "items/placement/item_place_manager.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "input/actions/brin_input.h"
#include "input/selection/selection_manager.h"
#include "input/touch/touch_screen_drag_controller.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "items/score/shop_score_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/ui_manager.h"

namespace gleanwick {

namespace {

/// A placed item's origin lies on the corner of four slots. Lifting it into its own keeps it there until the pointer
/// really moves.
constexpr Vec2 PickUpLift{0, 0.12f};
constexpr int RandomItemTries = 10;

Vec2 PointerPosition() {
    return Game().gameCam->ScreenToWorldPoint(BrinInput::CursorPosition());
}

// Takes the flip in the world, not the local one, because the piece below may be mirrored itself.
const std::vector<Vec2i>& FootprintInWorld(const ItemRenderer& renderer) {
    return renderer.item->GetCells(renderer.IsFlippedInWorld(), renderer.isRotated);
}

bool WantsToDrop() {
    if (ItemPlaceManager::CheatPlaceInstantly) return true;
    // A finger drops by letting go, so on touch this holds for as long as no drag runs.
    if (BrinInput::IsTouchscreen()) return !Game().touchscreenDragController->IsDragging();
    return BrinInput::KeyDown("Interface/Click");
}

} // namespace

void ItemPlaceManager::SceneAwake() {
    Log::Info("ItemPlaceManager::SceneAwake");
    Game().itemPlaceManager = this;
    for (Item* item : Item::GetAllItems()) {
        item->SceneAwake();
    }
    ItemRenderer::AllActiveRenderers().Clear();
    CheatPlaceInstantly = false;
}

void ItemPlaceManager::GameStart(BrinSaveGame& save) {
    for (const auto& [id, data] : save.progression.items) {
        if (Item* item = Item::Parse(id)) item->data = data;
    }
}

void ItemPlaceManager::SaveGame(BrinSaveGame& save) {
    // Emptied first, so that an item whose stock fell to zero leaves the save.
    save.progression.items.clear();
    for (const Item* item : Game().gameDataContainer->serializedItems) {
        if (item->IsLoaded && item->data.ContainsData()) save.progression.items[item->ID] = item->data;
    }
}

// Starting and ending

bool ItemPlaceManager::CanStartPlacing() const {
    return !activePreviewElement && !*Furniture::draggedFurniture;
}

ItemRenderer& ItemPlaceManager::GetRendererFor(Item& item, Vec2 position, std::uint32_t gameID) {
    auto& renderer = Object().AddChild("Item").Add<ItemRenderer>();
    renderer.Init(item, position, gameID);
    // Has to follow Init, which makes the renderer pickable; under a cursor the carried item is
    // kept out of picking.
    renderer.SetPickable(BrinInput::IsTouchscreen());
    return renderer;
}

Vec2 ItemPlaceManager::CalculateItemPosition(const Item& item) const {
    // With the pointer at (5, 3), a mouseOffset of (0, 1) and a spriteOffset of (0, 0.5) this
    // gives (5, 2.5).
    return PointerPosition() - (item.mouseOffset - item.spriteOffset);
}

ItemRenderer* ItemPlaceManager::StartPlaceItem(Item& item) {
    if (!CanStartPlacing()) return nullptr;
    ItemRenderer& renderer = GetRendererFor(item, CalculateItemPosition(item), Game().selectionManager->GetGameID());
    mouseOffsetPos = item.IsHanging() ? item.mouseOffset : -(item.mouseOffset + item.spriteOffset);
    // A new item has not been hovered over, so its highlight and sound are asked for here; on
    // touch MouseEnter does nothing.
    renderer.MouseEnter();
    BeginPlacement(renderer);
    return &renderer;
}

ItemRenderer* ItemPlaceManager::StartPlaceItem(Item& item, const ItemBox& box) {
    ItemRenderer* renderer = StartPlaceItem(item);
    if (!renderer) return nullptr;
    // The origin is noted only once the start has succeeded, since a refused start has no
    // renderer.
    renderer->lastPosition = ItemRenderer::LastPosition::Box;
    renderer->boxID = box.gameID;
    return renderer;
}

ItemRenderer* ItemPlaceManager::StartPlaceItem(Item& item, std::shared_ptr<InventoryBox> box, Vec2i slot) {
    ItemRenderer* renderer = StartPlaceItem(item);
    if (!renderer) return nullptr;
    renderer->lastPosition = ItemRenderer::LastPosition::Storage;
    renderer->inventoryBox = std::move(box);
    renderer->inventoryPos = slot;
    return renderer;
}

void ItemPlaceManager::StartMovingItem(ItemRenderer& renderer) {
    if (renderer.item->IsDecoration()) Game().uiManager->SwitchStorageToCategory(renderer.item->FurnitureCategory);
    // Keeps the grip: an item at (4, 2) held at (4.3, 2.1) gets the offset (-0.3, 0.02), so with
    // the pointer still it hangs at (4, 2.12).
    mouseOffsetPos = renderer.Object().Position() + PickUpLift - PointerPosition();
    renderer.SetPickable(BrinInput::IsTouchscreen());
    if (renderer.previousGrid) {
        FurniturePlacementGrid::SetTemporaryItem(renderer.previousGrid.Get(), &renderer, renderer.previousCell);
    } else {
        FollowPointer(renderer, renderer.Object().Position());
    }
    BeginPlacement(renderer);
}

void ItemPlaceManager::BeginPlacement(ItemRenderer& renderer) {
    activePreviewElement = renderer;
    Game().uiManager->ShowItemInfo(renderer);
    // Update works only while this state is the current one; ItemPlaced removes it.
    Game().stateManager->gameState.Push(GameState::ItemPlacement);
    if (BrinInput::IsTouchscreen()) return;
    Game().selectionManager->SetSelectionMode(IDMode::None);
    Game().uiManager->ActivateItemBin(*renderer.item);
}

void ItemPlaceManager::FitCarriedItemToDevice() {
    if (!activePreviewElement) return;
    // A finger finds the item again by touching it; a cursor carries it all the time.
    SelectionManager& selection = *Game().selectionManager;
    activePreviewElement->SetPickable(BrinInput::IsTouchscreen());
    BrinInput::IsTouchscreen() ? selection.RestoreSelectionMode() : selection.SetSelectionMode(IDMode::None);
}

void ItemPlaceManager::ItemPlaced() {
    // Only lets go of the renderer, which is neither destroyed nor moved here. The selection mode
    // is left alone too, so Update sets it itself after a pick-up.
    activePreviewElement = nullptr;
    ItemRenderer::ClearDraggedItem();
    Game().stateManager->gameState.Remove(GameState::ItemPlacement);
    Game().uiManager->HideContributions();
    StopItemPlacement();
}

void ItemPlaceManager::StopItemPlacement() {
    if (!BrinInput::IsTouchscreen()) Game().uiManager->DeactivateBin();
}

// Carrying

void ItemPlaceManager::Update() {
    // Under a screen or a popup the item waits, and their keys are not ours.
    if (!activePreviewElement || Game().stateManager->gameState.CurrentState() != GameState::ItemPlacement) return;
    ItemRenderer& renderer = *activePreviewElement;

    if (renderer.pickedUp) {
        // The item was picked up while in the player's hand. Its pick-up animation destroys the
        // renderer, so this only clears the preview and the placement state, and it comes before
        // any cancelling.
        FurniturePlacementGrid::SetTemporaryItem(nullptr, nullptr, {});
        ItemPlaced();
        Game().selectionManager->SetSelectionMode(IDMode::Items);
        Log::Info("Cleaned up a pickup item that would have broken then game.");
    } else if (Game().shopManager->ShopIsClosed() || BrinInput::KeyDown("Interface/Cancel")) {
        // One key serves both, and it must not also open the pause menu.
        BrinInput::ConsumeKeyDown("Interface/Pause");
        renderer.CancelPlacement();
    } else {
        // Flipped before the search, so that this frame already tests the new footprint.
        if (BrinInput::KeyDown("Game/Option")) renderer.Flip();
        ItemPlacement(renderer);
    }
}

void ItemPlaceManager::ItemPlacement(ItemRenderer& renderer) {
    const Vec2 position = PointerPosition() + mouseOffsetPos;
    const bool isOverWorld = CheatPlaceInstantly || !BrinInput::IsPointerOverUI();
    const FurnitureManager& furniture = *Game().furnitureManager;
    // An empty place covers both a pointer over the interface and a spot that does not fit; the
    // refusal below tells the two apart.
    const std::optional<ItemPlace> place =
        isOverWorld ? furniture.TryGetItemPlacePosition(position, FootprintInWorld(renderer), *renderer.item)
                    : std::nullopt;

    if (!place) {
        // Over a screen the click is the screen's. Anywhere else the same search says why it would be refused.
        const PlaceRefusal refusal = isOverWorld
                                         ? furniture.WhyNoPlace(position, FootprintInWorld(renderer), *renderer.item)
                                         : PlaceRefusal::None;
        FollowPointer(renderer, position, refusal);
        // Left out on touch, where an idle finger would repeat the sound on every frame.
        if (refusal != PlaceRefusal::None && !BrinInput::IsTouchscreen() && WantsToDrop()) {
            AudioManager::ImpossibleSound();
        }
    } else if (WantsToDrop()) {
        Commit(renderer, *place);
    } else {
        Preview(renderer, *place);
    }
    if (renderer.item->IsDecoration()) return;
    Game().uiManager->UpdateTagList();
    // A committed drop has already hidden the markers.
    if (!place) {
        Game().uiManager->HideContributions();
    } else if (renderer.isDragging) {
        Game().uiManager->ShowContributions(renderer, *place);
    }
}

void ItemPlaceManager::Preview(ItemRenderer& renderer, const ItemPlace& place) {
    SceneObject& object = renderer.Object();
    // The grid keeps the dragged item's slot up to date while it is previewed.
    if (FurniturePlacementGrid::GetTemporaryGrid() != place.grid || renderer.cell != place.cell) {
        // Compared before SetTemporaryItem below records the new place, so the sound comes once
        // for each change and not on every frame.
        Game().audioManager->GridSmall(object);
    }
    if (object.Parent() != &place.grid->Object()) object.SetParent(place.grid->Object());
    object.SetPosition(place.pos);
    // Hanging items face as the grid does, whatever the player has flipped.
    if (renderer.item->IsHanging()) renderer.SetFlipped(place.grid->hangingIsFlipped);
    renderer.SetItemCanBePlaced(true);
    renderer.SetFloating(false);
    FurniturePlacementGrid::SetTemporaryItem(place.grid, &renderer, place.cell);
}

void ItemPlaceManager::FollowPointer(ItemRenderer& renderer, Vec2 position, PlaceRefusal refusal) {
    // No grid may go on showing the item in a cell once it is loose.
    FurniturePlacementGrid::SetTemporaryItem(nullptr, nullptr, {});
    SceneObject& object = renderer.Object();
    if (object.Parent() != &Object()) object.SetParent(Object());
    object.SetPosition(position);
    // Without a refusal the item turns see-through but keeps its ordinary outline.
    renderer.SetItemCanBePlaced(false, refusal);
    renderer.SetFloating(true);
}

void ItemPlaceManager::Commit(ItemRenderer& renderer, const ItemPlace& place) {
    renderer.PlaceHere(*place.grid, place.cell, place.pos);
    // PlaceHere comes first, so that the score pass runs with the item in its new place.
    Game().shopScoreManager->LoopOverDirties();
}

bool ItemPlaceManager::TryPlaceAnywhere() {
    if (!activePreviewElement) return false;
    ItemRenderer& renderer = *activePreviewElement;
    const std::vector<Vec2i>& cells = FootprintInWorld(renderer);
    // Ignores the pointer and takes whatever place the furniture offers; without one the item
    // stays in hand and the answer is false.
    const std::optional<ItemPlace> place =
        Game().furnitureManager->TryGetAnyPlacePosition(cells, cells, *renderer.item);
    if (place) renderer.PlaceHere(*place->grid, place->cell, place->pos);
    return place.has_value();
}

// Placed items

ItemRenderer* ItemPlaceManager::TryGetItemRenderer(std::uint32_t gameID) const {
    ItemRenderer* renderer = ItemRenderer::GetFromID(gameID);
    // A dragged item may still name its old grid, so parentGrid alone does not prove that it
    // stands there.
    return renderer && renderer->parentGrid && !renderer->isDragging && !renderer->pickedUp ? renderer : nullptr;
}

Item* ItemPlaceManager::GetRandomPlacedItem() const {
    const auto& pieces = Game().furnitureManager->instancedFurniture;
    // Picks a piece, then a grid, then an item, so lone items come up more often: with one item on
    // one piece and nine on another, a single grid each, the lone one is drawn half the time.
    // After ten misses the answer is null, even if items stand elsewhere.
    for (int tries = 0; tries < RandomItemTries && !pieces.empty(); ++tries) {
        const auto& grids = Random::Pick(pieces)->grids;
        if (grids.empty()) continue;
        const auto& renderers = Random::Pick(grids)->itemRenderers;
        if (!renderers.empty()) return Random::Pick(renderers)->item;
    }
    return nullptr;
}

} // namespace gleanwick

/*
 * Carries a piece from pick-up to drop or return. StartDragging frees its cells and takes its
 * items out of the score; each frame FollowPointer then searches for a spot and shows the piece
 * snapped there or floating, until PlaceAt claims cells again or CancelPlacement chooses between
 * PutBack and TakeBack. PutBack ends in PlaceAt too, so cells, score and layout version are
 * restored in one place. While a drag lasts, cell is merely the latest candidate, and the pose to
 * return to is the one kept by RememberPose.
 */
#include "floor/furniture/furniture.h"

#include "core/lifecycle/game_manager.h"
#include "core/state/state_manager.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture_id.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/grid/grid_manager.h"
#include "floor/grid/grid_settings.h"
#include "input/actions/brin_input.h"
#include "input/glyphs/extra_glyphs_panel.h"
#include "input/selection/selection_manager.h"
#include "input/touch/touch_screen_drag_controller.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "items/score/shop_score_manager.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"

namespace gleanwick {

namespace {

// Tried in this order: the pointed cell, its straight neighbours, then the diagonals. The first
// that fits wins.
constexpr std::array<Vec2i, 9> SnapCandidates{
    {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
constexpr Vec2i Nowhere{-9999, -9999};
constexpr int FloatingOrder = 9999;
constexpr int HeatRadius = 3;
constexpr float FollowSpeed = 32;
constexpr std::size_t TagsPerPackedBox = 2;

Vec2 PointerInWorld() {
    return Game().gameCam->ScreenToWorldPoint(BrinInput::CursorPosition());
}

bool DropWasAsked() {
    // Over a screen the press is left for the bin or the inventory.
    if (BrinInput::IsPointerOverUI()) return false;
    if (!BrinInput::IsTouchscreen()) return BrinInput::KeyDown("Interface/Click");
    const TouchScreenDragController& drag = *Game().touchscreenDragController;
    return !drag.IsDragging() && !drag.InDeletionState();
}

/// The most frequent first; ties go to the one met first.
template <class T>
std::vector<T> ByFrequency(const std::vector<T>& values) {
    std::vector<T> distinct;
    for (const T& value : values) {
        if (std::ranges::count(distinct, value) == 0) distinct.push_back(value);
    }
    // The sort is stable and distinct is in order of first appearance, so B, A, A, C gives A, B,
    // C.
    std::ranges::stable_sort(distinct, std::greater{},
                             [&](const T& value) { return std::ranges::count(values, value); });
    return distinct;
}

std::shared_ptr<ItemBox> Pack(const std::vector<Item*>& goods) {
    std::vector<ItemTag*> tags;
    for (const Item* item : goods) {
        tags.insert(tags.end(), item->tags.begin(), item->tags.end());
    }
    auto box = std::make_shared<ItemBox>(goods);
    box->seller = "General/StoredFromFurniture";
    box->tags = ByFrequency(tags);
    // The minimum keeps resize from filling a shorter list up with null tags.
    box->tags.resize(std::min(box->tags.size(), TagsPerPackedBox));
    return box;
}

} // namespace

void Furniture::StartDragging() {
    const bool handsAreFull = (*draggedFurniture && *draggedFurniture != this) || ItemRenderer::GetDraggedItem();
    if (handsAreFull || destroyed) return;

    if (gameID == 0) gameID = Game().selectionManager->GetGameID();
    draggedFurniture = this;
    const SoundEvent& sound = OnPickupSfx.Or(Game().audioManager->furniturePickupDefault);
    pickupSoundIs2D ? AudioExtensions::Play3DAs2D(sound) : AudioExtensions::PlayAt(sound, Object());

    // Kept as if unflipped, so that flipping mirrors the piece about the pointer.
    mouseOffsetPos = (Object().Position() - PointerInWorld()) * Object().LocalScale();
    isDragging = true;
    previousCell = cell;
    // Freed before the search starts to move cell, and so that the piece does not stand in its own
    // way.
    UpdateCellsObjectWasPlacedDown(false);

    FurnitureManager& manager = *Game().furnitureManager;
    manager.PickedUp(*this);
    if (furnitureType != FurnitureType::Carpet && furnitureType != FurnitureType::PrePlacedFurniture &&
        furnitureType != FurnitureType::Interactable) {
        manager.UpdateCellHeatAround(previousCell, HeatRadius, width, height);
    }
    HideTooltips();
    for (ItemRenderer* item : AllRenderers()) {
        Game().shopScoreManager->ItemWasRemovedFromShop(*item);
    }
    Game().customerManager->RefreshStoreLayoutVersion();
    Game().extraGlyphs->ShowPickupGlyph(false);
}

void Furniture::Update() {
    if (isDragging) FollowPointer();
}

void Furniture::FollowPointer() {
    const bool turned = BrinInput::KeyDown("Game/Option");
    if (turned) Flip();
    // Reads the scale after a possible flip, which mirrors the offset to the other side of the
    // pointer.
    const Vec2 target = PointerInWorld() + mouseOffsetPos * Object().LocalScale();
    if (turned) Object().SetPosition(target);
    if (BrinInput::KeyDown("Interface/Cancel")) return CancelPlacement(true, false, false);

    // Looking from the middle of the piece's first cell snaps to the nearest corner. From the corner itself, the least
    // tremble of the hand would shift a piece that was only just lifted.
    const Vec2i cellBefore = cell;
    const std::optional<Vec2> place =
        CanPlaceAt(target + GridSettings::Furniture().CellToWorldCenter({}), furnitureType);
    SetFurnitureCanBePlaced(place.has_value());
    if (place) {
        Land();
        // Silent on the cell it was lifted from, so that merely picking a piece up makes no grid
        // sound.
        if (cell != cellBefore && cell != previousCell) Game().audioManager->GridBig(Object());
        if (DropWasAsked()) return PlaceAt(*place);
    } else {
        Float();
    }
    Game().furnitureManager->Sort();
    // Covers a share of the remaining way each frame: at 60 frames a second 32 / 60, or about 53
    // percent.
    Object().SetPosition(Lerp(Object().Position(), place.value_or(target), FollowSpeed * Time::DeltaTime()));
}

void Furniture::Float() {
    SetCell(Nowhere);
    sortingGroup->SetSortingLayer(SortingLayer::UI);
    SetSortingOrder(FloatingOrder);
}

void Furniture::Land() {
    sortingGroup->SetSortingLayer(furnitureType == FurnitureType::Carpet ? SortingLayer::Floor : SortingLayer::Default);
}

bool Furniture::IsFloating() const {
    return sortingGroup->GetSortingLayer() == SortingLayer::UI;
}

bool Furniture::FitsAt(Vec2i lowest, FurnitureType type) const {
    const FurnitureManager& manager = *Game().furnitureManager;
    for (int x = 0; x < Footprint().x; ++x) {
        for (int y = 0; y < Footprint().y; ++y) {
            if (!manager.CanPlaceFurnitureAt(lowest + Vec2i{x, y}, type)) return false;
        }
    }
    return true;
}

std::optional<Vec2> Furniture::CanPlaceAt(Vec2 position, FurnitureType type) {
    const Vec2i pointed = FurnitureManager::World2Cell(position);
    for (const Vec2i step : SnapCandidates) {
        SetCell(pointed + step);
        if (FitsAt(cell, type)) return FurnitureManager::Cell2World(cell);
    }
    return std::nullopt;
}

void Furniture::RememberPose(Vec2 position) {
    positionBeforeDrag = position;
    wasFlippedBefore = isFlipped;
    wasRotatedBefore = isRotated;
    wasPlacedBefore = true;
}

void Furniture::PlaceAt(Vec2 position) {
    if (*draggedFurniture == this) draggedFurniture = nullptr;
    isDragging = false;
    // Does nothing after a drag, which has released the cells already. It counts for a piece put
    // back while still standing, and must come before SetCell moves the footprint.
    UpdateCellsObjectWasPlacedDown(false);
    SetCell(FurnitureManager::World2Cell(position));
    RememberPose(position);
    Object().SetPosition(FurnitureManager::Cell2World(cell));
    Land();
    // Comes before the cells are claimed, or a carpet would count itself as the ground it falls
    // on.
    PlayDropSound();
    UpdateCellsObjectWasPlacedDown(true);

    FurnitureManager& manager = *Game().furnitureManager;
    manager.PlacedInWorld(*this);
    manager.Sort();
    if (furnitureType != FurnitureType::Carpet) manager.UpdateCellHeatAround(cell, HeatRadius, width, height);
    for (ItemRenderer* item : AllRenderers()) {
        Game().shopScoreManager->ItemWasPlacedInShop(*item);
    }
    Game().customerManager->RefreshStoreLayoutVersion();
    if (Game().selectionManager->activeClickable != this) MouseExit();
    SetFurnitureCanBePlaced(true);
}

GroundType Furniture::GroundUnderneath() const {
    std::vector<GroundType> grounds;
    std::size_t carpeted = 0;
    for (int x = 0; x < Footprint().x; ++x) {
        for (int y = 0; y < Footprint().y; ++y) {
            const RoomCellData& below = Game().gridManager->GetCell(cell + Vec2i{x, y});
            grounds.push_back(below.groundType);
            carpeted += below.carpetsCounter > 0 ? 1 : 0;
        }
    }
    // Carpet wins from half the cells on: one of two gives 2 >= 2. With no cells at all 0 >= 0
    // holds as well, so front() is not reached with an empty list.
    return 2 * carpeted >= grounds.size() ? GroundType::Carpet : ByFrequency(grounds).front();
}

void Furniture::PlayDropSound() {
    const GroundType ground = GroundUnderneath();
    Log::Info("Dropped {} on {}", ID->name, EnumName(ground));
    AudioExtensions::PlayAt(OnDropSfx, Object(), Game().audioManager->furnitureDropDefault, "GroundType",
                            static_cast<int>(ground));
}

void Furniture::CancelPlacement(bool fromEscape, bool afterClearingItems, bool toStore) {
    // These two may be cancelled while standing on the floor; other pieces have to be in hand.
    const bool leavesByItself =
        furnitureType == FurnitureType::EventDecoration || furnitureType == FurnitureType::ItemBox;
    if (destroyed || (!isDragging && !leavesByItself)) return;
    if (isDragging && Game().stateManager->gameState.ContainsState(GameState::DeletePopup)) return;

    // Once placed, a piece that cannot be deleted goes back when its drag is cancelled, goods and
    // all, whatever the caller asked for.
    const bool mustStay = !canBeDeleted && wasPlacedBefore && isDragging;
    FurnitureManager& manager = *Game().furnitureManager;
    // Leaves before anything has changed, so a dragged piece stays in hand with its items.
    if (!mustStay && toStore && !afterClearingItems && HasAnyItem()) return manager.ShowCantStoreFurniturePopup();
    if (!mustStay && (afterClearingItems || toStore)) ClearFurnitureOfItemsAndOrSpawnBox();
    if (isDragging) manager.onDragCancelled.Raise();

    // Asks for items again, since clearing gives up when there is no room for a box; a piece that
    // still carries something must not be destroyed.
    if (mustStay || (fromEscape && wasPlacedBefore) || HasAnyItem()) {
        PutBack();
    } else {
        TakeBack();
    }
}

void Furniture::PutBack() {
    // The pose comes first, because the search for a free cell and PlaceAt both work with the
    // flipped footprint.
    if (isFlipped != wasFlippedBefore || isRotated != wasRotatedBefore) {
        isFlipped = wasFlippedBefore;
        isRotated = wasRotatedBefore;
        UpdateTransform();
        Game().audioManager->FlipBig(Object());
    }
    PlaceAt(FurnitureManager::Cell2World(FreeCellNear(FurnitureManager::World2Cell(positionBeforeDrag))));
}

Vec2i Furniture::FreeCellNear(Vec2i home) const {
    // A box can be delivered onto the spot from which another was lifted.
    GridManager& grid = *Game().gridManager;
    // A piece that still holds its cells would find home blocked by itself, and carpets do not set
    // isBlocked.
    if (holdsCells || furnitureType == FurnitureType::Carpet || !grid.GetCell(home).isBlocked) return home;
    const RoomCellData* free = grid.FindNearestAvailableCell(home, false, {1, 1}, [this](const RoomCellData& corner) {
        return !corner.invalid && FitsAt(corner.cell, furnitureType);
    });
    return free ? free->cell : home;
}

void Furniture::TakeBack() {
    lastPosition = cell;
    // From here on StartDragging, MouseEnter and MouseExit return without doing anything.
    destroyed = true;
    UpdateCellsObjectWasPlacedDown(false);
    Game().customerManager->RefreshStoreLayoutVersion();
    if (*draggedFurniture == this) draggedFurniture = nullptr;
    Game().furnitureManager->CancelPlacement(*this);
    Game().extraGlyphs->ShowPickupGlyph(false);
    isDragging = false;
    Object().Destroy();
}

void Furniture::Delete() {
    // Takes the escape path: a piece that has stood before is put back with its goods.
    if (!canBeDeleted || HasAnyItem()) return CancelPlacement(true, false, false);
    isBinned = true;
    // Its decoration items go back to storage, as they do when it is put away.
    CancelPlacement(false, true, false);
    // A cancel that was refused or that put the piece back leaves destroyed false, which takes the
    // mark off again.
    isBinned = destroyed;
}

void Furniture::ClearFurnitureOfItemsAndOrSpawnBox() {
    std::vector<Item*> goods;
    std::vector<Item*> decorations;
    for (Item* item : GetAllItems()) {
        if (item->canBeBought) {
            goods.push_back(item);
        } else if (item->IsDecoration()) {
            decorations.push_back(item);
        }
    }

    if (!goods.empty()) {
        BoxManager& boxes = *Game().boxManager;
        const std::shared_ptr<ItemBox> box = boxes.itemBoxes.emplace_back(Pack(goods));
        if (!boxes.BuyBox(box, true)) {
            // With no room for the box, the goods stay where they are.
            std::erase(boxes.itemBoxes, box);
            // Decorations are not counted yet and the grids not cleared, so leaving here changes
            // nothing on the piece.
            return;
        }
    }
    for (Item* item : decorations) {
        // Stays at the highest value instead of wrapping round.
        item->data.inventory = SaturatingAdd(item->data.inventory, 1);
    }
    for (const auto& grid : grids) {
        grid->Clear();
    }
}

} // namespace gleanwick

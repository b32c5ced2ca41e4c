/*
 * Keeps the placed furniture in two lists, carpets and everything else, and takes a piece from
 * spawn or pick-up to its drop or its return to the inventory. The lists hold handles that go
 * empty when a piece removes itself, so a loop has to test them or purge them first. Sort turns
 * list order into drawing numbers, from which FindSortingOrderForCell places figures. PickedUp
 * pushes the placement state, and EndPlacement takes it off once nothing is held.
 */
#include "floor/furniture/furniture_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/io/members.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/draw_order.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_id.h"
#include "floor/grid/grid_manager.h"
#include "floor/grid/grid_settings.h"
#include "floor/trash/trash_manager.h"
#include "input/actions/brin_input.h"
#include "input/selection/selection_manager.h"
#include "items/boxes/box_manager.h"
#include "items/placement/item_place_manager.h"
#include "items/placement/item_renderer.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/tutorial/tutorial_manager.h"
#include "ui/ui_manager.h"

namespace gleanwick {

namespace {

constexpr int FirstCarpetOrder = 10;
constexpr int HeatRadius = 3;

void AddToInventory(FurnitureID& type) {
    type.data.inventoryAmount = SaturatingAdd(type.data.inventoryAmount, 1);
}

} // namespace

void FurnitureManager::SceneAwake() {
    Log::Info("FurnitureManager::SceneAwake");
    Game().furnitureManager = this;
    Furniture::draggedFurniture = nullptr;
    Furniture::lastPosition = Vec2i{};
    for (FurnitureID* type : FurnitureID::GetAll()) {
        type->SceneAwake();
    }
}

void FurnitureManager::BeforeGameStart(BrinSaveGame& /*save*/) {
    Game().selectionManager->selectionModeChanged.Add(this, &FurnitureManager::SelectionModeChanged);
    Game().shopManager->onNextDay.Add(this, &FurnitureManager::OnNextDay);
}

void FurnitureManager::GameStart(BrinSaveGame& save) {
    Log::Info("FurnitureManager::GameStart");
    if (save.metaData.isNew && !Game().tutorialManager->tutorialActive) {
        for (const FurnitureTemplate* gift : newGameFurniture) {
            AddToInventory(*gift->ID);
        }
    }
    // A saved record replaces the type's data whole, so this has to follow the gifts: a gift count
    // lasts only for a type without a saved entry.
    for (const FurnitureItemData& entry : save.furnitureState) {
        if (entry.furniture) entry.furniture->data = entry.data;
    }
    for (const SerializedFurniture& record : save.furniture) {
        if (record.type) Contain([&] { SpawnSerializedFurniture(record); });
    }
    Sort();
}

void FurnitureManager::AfterGameStart(BrinSaveGame& /*save*/) {
    ItemRenderer::ClearDraggedItem();
}

void FurnitureManager::SaveGame(BrinSaveGame& save) {
    save.furnitureState.clear();
    for (FurnitureID* type : FurnitureID::GetAll()) {
        if (type->data.ContainsData()) save.furnitureState.push_back({type, type->data});
    }

    save.furniture.clear();
    // Works on a copy, because Serialize may strike a piece from the live lists. Pre-placed pieces
    // are left out of the save.
    for (const Handle<Furniture>& piece : AllPieces()) {
        if (!piece || piece->furnitureType == FurnitureType::PrePlacedFurniture) continue;
        // An empty box removes itself when it is asked for its record.
        SerializedFurniture record = piece->Serialize();
        if (piece) save.furniture.push_back(std::move(record));
    }
}

void FurnitureManager::Describe(Members& members) {
    members("newGameFurniture", newGameFurniture);
    members("exitCell", exitCell, Required);
    members("counterCell", counterCell, Required);
    members("heroWaitCell", heroWaitCell, Required);
    members("tutorialSpot", tutorialSpot, Required);
    members.Check(!newGameFurniture.empty(), "newGameFurniture", "is empty");
}

std::vector<Handle<Furniture>> FurnitureManager::AllPieces() const {
    std::vector<Handle<Furniture>> all = instancedFurniture;
    all.insert(all.end(), groundFurniture.begin(), groundFurniture.end());
    return all;
}

void FurnitureManager::OnNextDay() {
    // Also a copy, so a piece may leave the list during DayEnded. It runs front to back, the
    // reverse of the draw order, and leaves the carpets out.
    for (const Handle<Furniture>& piece : std::vector(instancedFurniture.rbegin(), instancedFurniture.rend())) {
        if (piece) Contain([&] { piece->DayEnded(); });
    }
}

void FurnitureManager::SelectionModeChanged(IDMode mode) {
    for (const Handle<Furniture>& piece : AllPieces()) {
        if (piece) piece->SelectionModeChanged(mode);
    }
}

void FurnitureManager::Update() {
    if (GameManager::GameIsRunning && !instancedFurniture.empty()) RefreshAccessibilityWarnings();
}

// One piece a frame, since each may cost several path searches.
void FurnitureManager::RefreshAccessibilityWarnings() {
    const int version = Game().customerManager->NavigationLayoutVersion();
    // A changed version throws away what was still queued and starts over with the current pieces.
    // The initial -1 makes version 0 count as a change.
    if (std::exchange(cachedLayoutVersion, version) != version) {
        refreshAccessibilityQueue.assign(instancedFurniture.begin(), instancedFurniture.end());
    }
    if (refreshAccessibilityQueue.empty()) return;
    const Handle<Furniture> piece = refreshAccessibilityQueue.front();
    refreshAccessibilityQueue.pop_front();
    if (piece) piece->CheckTooltips(false);
}

Vec2i FurnitureManager::World2Cell(Vec2 position) {
    return GridSettings::Furniture().World2Cell(position);
}

Vec2 FurnitureManager::Cell2World(Vec2i cell) {
    return GridSettings::Furniture().Cell2World(cell);
}

// The order of the tests sets the rules. A carpet looks at its own flag alone and may go on a
// blocked cell. Event space takes event decorations and no other standing piece. A box may lie on
// a walkable cell only while the shop is neither open nor closing, and only the types left after
// that are checked against customers.
bool FurnitureManager::CanPlaceFurnitureAt(Vec2i cell, FurnitureType type) const {
    const RoomCellData& data = Game().gridManager->GetCell(cell);
    if (type == FurnitureType::Carpet) return data.canPlaceCarpets;
    if (data.isBlocked) return false;
    if (type == FurnitureType::EventDecoration) return data.canPlaceFurniture && data.isEventSpace;
    if (data.isEventSpace) return false;
    if (type == FurnitureType::ItemBox) {
        return data.canPlaceBoxes && !(data.isWalkable && Game().shopManager->ShopIsOpenOrClosing());
    }
    return data.canPlaceFurniture && !Game().customerManager->OtherCustomerOnCell(cell);
}

// The block starts radius cells before cell on both axes: cell (5, 5), radius 3 and a size of 2 by
// 2 cover (2, 2) to (9, 9). A cell's heat becomes the customers' heat plus the blockade value of 0
// to 3.
void FurnitureManager::UpdateCellHeatAround(Vec2i cell, int radius, int width, int height) {
    GridManager& grid = *Game().gridManager;
    const Vec2i corner = cell - Vec2i{radius, radius};
    const Vec2i size{width + 2 * radius, height + 2 * radius};
    if (size.x <= 0 || size.y <= 0) return;
    std::vector<float> customersHeat(static_cast<std::size_t>(size.x * size.y));
    Game().customerManager->HeatNow().OnBlock(corner, size, customersHeat);
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            const Vec2i at = corner + Vec2i{x, y};
            if (grid.IsCellOutOfBounds(at)) continue;
            RoomCellData& data = grid.GetCell(at);
            if (data.invalid) continue;
            // The buffer is read with y running fastest, which has to match how OnBlock fills it.
            const float heat =
                customersHeat[static_cast<std::size_t>(x * size.y + y)] + float(GetCellNearBlockade(data.cell));
            if (std::exchange(data.heat, heat) != heat) data.SetWalkCellsDirty();
        }
    }
}

// Tests the strongest case first, so the result is the highest value that applies. A blocked
// neighbour at (1, 0), (-1, 0) or (0, 1) gives 3, (0, -1) counts with the diagonals as 2, and a
// block two cells off in a straight line gives 1. The cell's own isBlocked plays no part.
int FurnitureManager::GetCellNearBlockade(Vec2i cell) const {
    GridManager& grid = *Game().gridManager;
    const auto anyBlocked = [&](std::initializer_list<Vec2i> steps) {
        return std::ranges::any_of(steps, [&](Vec2i step) { return grid.GetCell(cell + step).isBlocked; });
    };
    if (grid.GetCell(cell).ignoreWallHeat) return 0;
    if (anyBlocked({{1, 0}, {-1, 0}, {0, 1}})) return 3;
    if (anyBlocked({{0, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}})) return 2;
    return anyBlocked({{2, 0}, {-2, 0}, {0, 2}, {0, -2}}) ? 1 : 0;
}

void FurnitureManager::Sort() {
    // A handle may still resolve to a piece already marked destroyed, so both are tested. After
    // this purge the code below dereferences without a check.
    const auto isGone = [](const Handle<Furniture>& piece) { return !piece || piece->destroyed; };
    std::erase_if(groundFurniture, isGone);
    std::erase_if(instancedFurniture, isGone);

    std::vector<Furniture*> pieces;
    pieces.reserve(instancedFurniture.size());
    for (const Handle<Furniture>& piece : instancedFurniture) {
        pieces.push_back(piece.Get());
    }
    // Starting from the cells alone gives the same order however the pieces came to be here, and nearly the right one.
    std::ranges::stable_sort(pieces, std::greater{}, [](const Furniture* piece) {
        return std::pair(SaturatingAdd(piece->cell.x, piece->cell.y), piece->cell.x);
    });
    // Being in front is no strict order: 1 by 1 pieces at (0, 5) and (5, 0) are each in front of
    // the other, so a standard sort cannot take this relation.
    SortBackToFront(pieces, [](const Furniture* a, const Furniture* b) { return IsAInFrontOfB(*a, *b); });
    instancedFurniture.assign(pieces.begin(), pieces.end());

    int order = FirstCarpetOrder;
    // A floating piece keeps the number it has, yet its slot is still counted. Two carpets get 10
    // and 11, the trash then gets 13, and the pieces 14, 16, 18 and so on.
    const auto number = [&](const std::vector<Handle<Furniture>>& list, int step) {
        for (const Handle<Furniture>& piece : list) {
            if (!piece->IsFloating()) piece->SetSortingOrder(order);
            order += step;
        }
    };
    number(groundFurniture, 1);
    Game().trashManager->UpdateSortingOrder(order + 1);
    order += 2;
    // The odd numbers between them are for the customers.
    number(instancedFurniture, 2);
    // Last, because FindSortingOrderForCell reads the numbers just given to the pieces.
    Game().customerManager->UpdateSortingForCustomers();
}

bool FurnitureManager::IsAInFrontOfB(const Furniture& a, const Furniture& b) {
    // Lower cells lie in front. Piece a is in front once it ends on either axis before b begins,
    // and <= lets pieces that touch count.
    return a.maxCell.x <= b.cell.x || a.maxCell.y <= b.cell.y;
}

bool FurnitureManager::IsAInFrontOfB(Vec2i cell, const Furniture& b) {
    return cell.x < b.cell.x || cell.y < b.cell.y;
}

// Relies on the back-to-front order that Sort leaves. The figure goes just behind the first piece
// it is not in front of: with pieces at 14, 16 and 18, one in front of the first two gets 17, and
// one in front of all three gets 19. With no piece to compare, the result is 0.
int FurnitureManager::FindSortingOrderForCell(Vec2i cell) const {
    const Furniture* last = nullptr;
    for (const Handle<Furniture>& piece : instancedFurniture) {
        if (!piece || piece->IsFloating()) continue;
        if (!IsAInFrontOfB(cell, *piece)) return piece->SortingOrder() - 1;
        last = piece.Get();
    }
    return last ? last->SortingOrder() + 1 : 0;
}

std::vector<Handle<Furniture>>& FurnitureManager::ListOf(const Furniture& piece) {
    return piece.furnitureType == FurnitureType::Carpet ? groundFurniture : instancedFurniture;
}

bool FurnitureManager::HasFurnitureInList(const Furniture& piece) const {
    return std::ranges::count(piece.furnitureType == FurnitureType::Carpet ? groundFurniture : instancedFurniture,
                              &piece, &Handle<Furniture>::Get) > 0;
}

// Does nothing for a piece already listed, so PlacedInWorld can call it for one that
// StartPlaceInWorld has enlisted.
void FurnitureManager::Enlist(Furniture& piece) {
    if (!HasFurnitureInList(piece)) ListOf(piece).emplace_back(piece);
}

Furniture* FurnitureManager::GetFurnitureFromInstanceID(std::uint32_t instanceID) const {
    for (const auto* list : {&instancedFurniture, &groundFurniture}) {
        for (const Handle<Furniture>& piece : *list) {
            if (piece && piece->gameID == instanceID) return piece.Get();
        }
    }
    return nullptr;
}

Furniture* FurnitureManager::SpawnSerializedFurniture(const SerializedFurniture& record) {
    // Held by handle and not by reference, since GameStart may remove the piece and the test after
    // it must notice.
    const Handle<Furniture> piece = Furniture::Instantiate(*record.type->furnitureTemplate, Object());
    piece->GameStart(record);
    if (!piece) return nullptr;

    Enlist(*piece);
    if (piece->furnitureType != FurnitureType::Carpet) {
        const Vec2i middle = piece->cell + Vec2i{piece->width / 2, piece->height / 2};
        UpdateCellHeatAround(middle, HeatRadius, piece->width, piece->height);
    }
    return piece.Get();
}

Furniture* FurnitureManager::StartPlaceInWorld(FurnitureID* id) {
    if (ShopManager::IsPaused() || !Game().itemPlaceManager->CanStartPlacing()) return nullptr;

    Furniture& piece = Furniture::Instantiate(*id->furnitureTemplate, Object());
    Enlist(piece);
    piece.Object().SetPosition(Game().gameCam->ScreenToWorldPoint(BrinInput::CursorPosition()) -
                               piece.GetMouseOffset());
    // Set only around StartDragging, so that later pick-ups of this piece do not inherit it.
    piece.pickupSoundIs2D = true;
    piece.StartDragging();
    piece.pickupSoundIs2D = false;
    piece.MouseEnter();
    return &piece;
}

void FurnitureManager::PickedUp(Furniture& piece) {
    // Sort leaves the carpet list in its given order, so striking the carpet and listing it again
    // moves it to the end, on top of the others.
    if (piece.furnitureType == FurnitureType::Carpet) {
        DestroyFurniture(piece);
        Enlist(piece);
        Sort();
    }
    Game().stateManager->gameState.Push(GameState::FurniturePlacement);
    const bool canBeBinned =
        piece.furnitureType != FurnitureType::ItemBox && piece.furnitureType != FurnitureType::EventDecoration;
    if (canBeBinned && !BrinInput::IsTouchscreen()) Game().uiManager->ActivateFurnitureBin();
}

// Callers have to clear draggedFurniture first; while it holds a piece, the state and the bin stay
// as they are.
void FurnitureManager::EndPlacement() {
    // A box or a decoration may remove itself while the player holds something else.
    if (*Furniture::draggedFurniture) return;
    if (!Game().stateManager->gameState.ContainsState(GameState::FurniturePlacement)) return;
    Game().stateManager->gameState.Remove(GameState::FurniturePlacement);
    if (!BrinInput::IsTouchscreen()) Game().uiManager->DeactivateBin();
}

void FurnitureManager::PlacedInWorld(Furniture& piece) {
    Enlist(piece);
    EndPlacement();
}

void FurnitureManager::CancelPlacement(Furniture& piece) {
    RemoveFurniture(piece);
    EndPlacement();
    Sort();
}

// A box only leaves the list, without a count, sound or UI refresh. Other types return to the
// inventory unless they were binned.
void FurnitureManager::RemoveFurniture(Furniture& piece) {
    DestroyFurniture(piece);
    if (piece.furnitureType == FurnitureType::ItemBox) return;
    if (!piece.isBinned) AddToInventory(*piece.ID);
    AudioExtensions::Play3DAs2D(piece.OnDropSfx, Game().audioManager->furnitureDropDefault, "GroundType", 0);
    Game().uiManager->UpdateFurnitureInventoryUI();
}

void FurnitureManager::DestroyFurniture(Furniture& piece) {
    std::erase(ListOf(piece), Handle(&piece));
}

// Hides the dragged piece while the question is open. The state pushed here comes off in
// CloseCantStorePopup, which both answers call first.
void FurnitureManager::ShowCantStoreFurniturePopup() {
    cantStoreFurniturePopup->SetActive(true);
    Game().stateManager->gameState.Push(GameState::DeletePopup);
    if (const Handle<Furniture> piece = *Furniture::draggedFurniture) piece->Object().SetActive(false);
}

void FurnitureManager::CloseCantStorePopup() {
    cantStoreFurniturePopup->SetActive(false);
    if (const Handle<Furniture> piece = *Furniture::draggedFurniture) piece->Object().SetActive(true);
    Game().stateManager->gameState.Remove(GameState::DeletePopup);
}

void FurnitureManager::NoButtonCantStorePopup() {
    CloseCantStorePopup();
    onTakeBackDeclined.Raise();
}

void FurnitureManager::YesButtonCantStorePopup() {
    CloseCantStorePopup();
    const Handle<Furniture> piece = *Furniture::draggedFurniture;
    // A piece that has vanished or a lack of box space counts as a no, so listeners hear
    // onTakeBackDeclined in either case.
    if (!piece || !Game().boxManager->CheckForBoxSpaceLeft()) return onTakeBackDeclined.Raise();
    piece->CancelPlacement(false, true, false);
}

} // namespace gleanwick

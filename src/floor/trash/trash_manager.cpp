/*
 * Creates, registers, saves and counts the trash on the floor. Each way of spawning goes through
 * Instantiate and then the piece's Setup, which calls back into AddTrash; until then the piece is
 * not in the map. The map is keyed by cell and serves saving, room queries and the score. A
 * collected piece stays in it until its pick-up ends and RemoveTrash is called.
 */
#include "floor/trash/trash_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "engine/io/members.h"
#include "engine/scene/scene_object.h"
#include "floor/grid/grid_manager.h"
#include "floor/grid/grid_settings.h"
#include "floor/rooms/room.h"
#include "floor/trash/trash_renderer.h"
#include "platform/integration/platform_integration.h"

namespace gleanwick {

namespace {

bool TakesTrash(const RoomCellData& cell) {
    return cell.IsVisible() && !cell.isEventSpace;
}

} // namespace

void TrashManager::SceneAwake() {
    Game().trashManager = this;
    // The flag is static and would otherwise carry over from an earlier scene.
    TrashRenderer::tutorialBlocked = false;
}

void TrashManager::GameStart(BrinSaveGame& save) {
    if (TrashRenderer::tutorialBlocked) return;
    for (const SerializedTrash& saved : save.trash) {
        TrashRenderer& piece = Instantiate(saved.position);
        // A saved piece with null data gets a random kind here. The user comes after Setup, which
        // overwrites the object's name that SetByTwitchUser extends.
        piece.Setup(saved.cell, saved.data);
        if (saved.twitchUser && saved.twitchUser->userid != 0) piece.SetByTwitchUser(*saved.twitchUser);
    }
}

void TrashManager::SaveGame(BrinSaveGame& save) {
    save.trash.clear();
    for (const auto& [cell, piece] : trashInstances) {
        // A piece that is on its way out has earned its point already.
        if (!piece->isBeingCollected) save.trash.push_back(piece->Serialize());
    }
}

void TrashManager::Describe(Members& members) {
    members("noPointsAfterTrashCount", noPointsAfterTrashCount);
    members("trashPerAdditionalRoom", trashPerAdditionalRoom);
}

TrashRenderer& TrashManager::Instantiate(Vec2 position) {
    SceneObject& object = Object().AddChild("Trash");
    object.SetPosition(position);
    auto& piece = object.Add<TrashRenderer>();
    // Relies on OnAttach having made both renderers. New pieces take the latest order, as
    // UpdateSortingOrder reaches registered ones only.
    piece.SetSortingOrder(lastSortingOrder);
    return piece;
}

bool TrashManager::SpawnTrash(const TwitchUser& twitchUser) {
    if (TrashRenderer::tutorialBlocked) return false;
    GridManager& grid = *Game().gridManager;
    const RoomCellData* spot = grid.FindRandomAvailableCell();
    // A random cell out of view is only a starting point: the search moves to the nearest one that
    // TakesTrash accepts. Either search may come back empty.
    if (spot && !spot->IsVisible()) spot = grid.FindNearestAvailableCell(spot->cell, false, {1, 1}, TakesTrash);
    if (!spot) return false;

    TrashRenderer& piece = Instantiate(GridSettings::Furniture().CellToWorldCenter(spot->cell));
    piece.Setup(spot->cell);
    piece.SetByTwitchUser(twitchUser);
    return true;
}

bool TrashManager::TrySpawnTrash(Vec2 position) {
    const Vec2i cell = GridSettings::Furniture().World2WalkCell(position);
    if (TrashRenderer::tutorialBlocked || !TakesTrash(Game().gridManager->GetWalkCell(cell)) ||
        trashInstances.Contains(cell)) {
        return false;
    }
    // The piece lies at the exact position; the cell only decides whether there is room for it.
    Instantiate(position).Setup(cell);
    return true;
}

// Makes none of the checks of the other spawners, tutorialBlocked included, and replaces what lies
// on the cell.
void TrashManager::SpawnPredefinedTrash(Vec2 position, TrashData* data, float rotation) {
    TrashRenderer& piece = Instantiate(position);
    piece.Object().SetLocalRotation(rotation);
    piece.Setup(GridSettings::Furniture().World2Cell(position), data);
}

void TrashManager::AddTrash(TrashRenderer& piece) {
    const Handle<TrashRenderer> replaced = std::exchange(trashInstances[piece.cell], piece);
    // The new piece is in the map before the old one goes, so the cell is never without an entry.
    if (replaced && replaced != &piece) replaced->Object().Destroy();
    PlatformIntegration::Instance().SetStatistic("TrashInStore", GetTrashAmount());
}

void TrashManager::RemoveTrash(TrashRenderer& piece) {
    const Handle<TrashRenderer>* registered = trashInstances.Find(piece.cell);
    // The cell may belong to another piece by now, whose entry must stay.
    if (registered && *registered == &piece) trashInstances.Remove(piece.cell);
}

std::vector<TrashRenderer*> TrashManager::GetTrashIn(const Room& room) const {
    std::vector<TrashRenderer*> found;
    for (const auto& [cell, piece] : trashInstances) {
        if (!piece->isBeingCollected && Game().gridManager->GetCell(cell).roomIndex == room.roomIndex) {
            found.push_back(piece.Get());
        }
    }
    return found;
}

int TrashManager::GetTrashScore() const {
    // With the defaults and 3 unlocked rooms the allowance is 5 + 2 * 2 = 9: 4 pieces score 5, and
    // 9 or more score 0.
    const int allowance = noPointsAfterTrashCount + trashPerAdditionalRoom * (Room::GetUnlockedRoomCount() - 1);
    return std::max(0, allowance - GetTrashAmount());
}

void TrashManager::UpdateSortingOrder(int order) {
    if (std::exchange(lastSortingOrder, order) == order) return;
    for (const auto& [cell, piece] : trashInstances) {
        piece->SetSortingOrder(order);
    }
}

} // namespace gleanwick

/*
 * Carries room state between the save and the scene, and answers which unlocked rooms touch.
 * Waking empties the adjacency cache, game start restores the rooms and fills it, and quitting
 * empties it again. Queries compare the unlocked count with the cached one and rebuild the sets
 * when the two differ.
 */
#include "floor/rooms/room_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "engine/scene/scene_object.h"
#include "floor/rooms/room.h"

#include <unordered_map>

namespace gleanwick {

void RoomManager::SceneAwake() {
    Game().roomManager = this;
    ClearUnlockedRoomAdjacencyCache();
    for (const Handle<Room>& room : rooms) {
        std::ranges::for_each(room->cellSettings.roomCells, &RoomCellData::ClearDynamicData);
    }
}

// Indices follow the order of `rooms`. The save is searched by object name, the key that SaveGame
// writes.
void RoomManager::GameStart(BrinSaveGame& save) {
    for (int index = 0; const Handle<Room>& room : rooms) {
        room->roomIndex = index++;
        room->Init(save.rooms.Find(room->Object().name));
    }
    // Only now is it known which neighbours are unlocked.
    for (const Handle<Room>& room : rooms) {
        room->SetRoomActive(room->unlocked);
    }
    RebuildUnlockedRoomAdjacency();
}

void RoomManager::SaveGame(BrinSaveGame& save) {
    save.rooms.clear();
    for (const Handle<Room>& room : rooms) {
        // A room that serializes to nothing leaves no entry, since the map was cleared first.
        if (std::optional<RoomData> data = room->Serialize()) save.rooms[room->Object().name] = std::move(*data);
    }
}

void RoomManager::QuitGame() {
    BrinBehaviour::QuitGame();
    ClearUnlockedRoomAdjacencyCache();
}

int RoomManager::GetUnlockedRoomCount() const {
    return static_cast<int>(std::ranges::count_if(rooms, [](const Handle<Room>& room) { return room->unlocked; }));
}

void RoomManager::GetAdjacentUnlockedRoomIndices(int roomIndex, std::vector<int>& output) {
    EnsureUnlockedRoomAdjacencyIsUpToDate();
    // A room without neighbours gets an empty set here, so `output` ends up empty.
    const std::set<int>& adjacent = unlockedAdjacentRoomIndicesByRoom[roomIndex];
    output.assign(adjacent.begin(), adjacent.end());
}

void RoomManager::RebuildUnlockedRoomAdjacency() {
    unlockedAdjacentRoomIndicesByRoom.clear();
    cachedUnlockedRoomCount = GetUnlockedRoomCount();

    std::unordered_map<Vec2i, int> roomIndexByCell;
    for (const Handle<Room>& room : rooms) {
        for (const RoomCellData& cell : room->cellSettings.roomCells) {
            // Locked rooms and cells that can't be walked on are left out, so rooms that meet only
            // there don't count as adjacent.
            if (room->unlocked && cell.isWalkable) roomIndexByCell[cell.cell] = room->roomIndex;
        }
    }
    for (const auto& [cell, room] : roomIndexByCell) {
        // Two directions are enough because each pair is entered both ways: cell (3,2) finds
        // (4,2), and (4,2) need not look back.
        for (const Vec2i step : {Vec2i{1, 0}, {0, 1}}) {
            const auto beside = roomIndexByCell.find(cell + step);
            if (beside == roomIndexByCell.end() || beside->second == room) continue;
            unlockedAdjacentRoomIndicesByRoom[room].insert(beside->second);
            unlockedAdjacentRoomIndicesByRoom[beside->second].insert(room);
        }
    }
}

void RoomManager::EnsureUnlockedRoomAdjacencyIsUpToDate() {
    if (cachedUnlockedRoomCount != GetUnlockedRoomCount()) RebuildUnlockedRoomAdjacency();
}

void RoomManager::ClearUnlockedRoomAdjacencyCache() {
    unlockedAdjacentRoomIndicesByRoom.clear();
    // No count is ever -1, so the next query rebuilds.
    cachedUnlockedRoomCount = -1;
}

} // namespace gleanwick

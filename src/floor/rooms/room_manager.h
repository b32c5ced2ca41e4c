#pragma once

#include "core/lifecycle/brin_behaviour.h"

#include <map>
#include <set>
#include <vector>

namespace gleanwick {

class Room;

/// Restores and saves which rooms are unlocked and how they are painted, and knows which of them touch.
class RoomManager : public BrinBehaviour {
public:
    int Priority() const override { return 2; }
    void SceneAwake() override;
    void GameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;
    void QuitGame() override;

    int GetUnlockedRoomCount() const;
    /// Replaces `output`; ascending.
    void GetAdjacentUnlockedRoomIndices(int roomIndex, std::vector<int>& output);
    void RebuildUnlockedRoomAdjacency();
    void ClearUnlockedRoomAdjacencyCache();

    /// Their order gives the room indices.
    std::vector<Handle<Room>> rooms;

private:
    void EnsureUnlockedRoomAdjacencyIsUpToDate();

    std::map<int, std::set<int>> unlockedAdjacentRoomIndicesByRoom;
    int cachedUnlockedRoomCount = -1;
};

} // namespace gleanwick

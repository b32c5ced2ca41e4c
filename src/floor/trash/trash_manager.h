#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"

#include <vector>

namespace gleanwick {

class Members;
class Room;
class TrashData;
class TrashRenderer;
struct TwitchUser;

/// Keeps the trash on the floor, at most one piece per cell.
class TrashManager : public BrinBehaviour {
public:
    void SceneAwake() override;
    void GameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;
    void Describe(Members& members);

    /// A viewer's piece, anywhere. Answers whether one was dropped.
    bool SpawnTrash(const TwitchUser& twitchUser);
    /// A customer's piece, if the spot is free and in view.
    bool TrySpawnTrash(Vec2 position);
    void SpawnPredefinedTrash(Vec2 position, TrashData* data, float rotation);

    /// Replaces the piece that lies on the same cell.
    void AddTrash(TrashRenderer& piece);
    void RemoveTrash(TrashRenderer& piece);
    /// Without those that are being picked up.
    std::vector<TrashRenderer*> GetTrashIn(const Room& room) const;
    int GetTrashAmount() const { return static_cast<int>(trashInstances.size()); }
    int GetTrashScore() const;
    void UpdateSortingOrder(int order);

    int noPointsAfterTrashCount = 5;
    int trashPerAdditionalRoom = 2;

private:
    TrashRenderer& Instantiate(Vec2 position);

    OrderedMap<Vec2i, Handle<TrashRenderer>> trashInstances;
    int lastSortingOrder = -10;
};

} // namespace gleanwick

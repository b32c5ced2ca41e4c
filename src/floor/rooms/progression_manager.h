#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/base/event.h"

#include <vector>

namespace gleanwick {

class ItemInventoryUI;
class Members;
class Room;

/// Restores and saves research and owned paint, and knows what the next room and storage box cost.
class ProgressionManager : public BrinBehaviour {
public:
    void SceneAwake() override;
    void GameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;
    void Describe(Members& members);

    // Past the end of either list the last price repeats.
    int NextRoomPrice() const;
    int NextStorageBoxPrice(int boxesOwned) const;

    bool CanUnlockNextRoom() const;
    /// Pays for the room and unlocks it, if the money is there.
    void UnlockNextRoom(Room& room);
    void OpenRoomExpansionPopup(Room& room);
    void OpenStorageExpansionUI(int price, ItemInventoryUI& itemInventoryUI);

    /// The purchase popup listens to this: the price and the room.
    Event<int, Room&> onRoomOffered;
    /// The storage box popup listens to this: the price and the panel that gets the box.
    Event<int, ItemInventoryUI&> onStorageBoxOffered;

    std::vector<int> roomUnlockCosts{25, 150, 250, 500, 500, 500, 500, 500, 500, 500, 500, 500};
    std::vector<int> storageBoxUnlockCosts{50, 150, 250, 500};
};

} // namespace gleanwick

#pragma once

#include "engine/scene/component.h"
#include "floor/grid/room_cell_data.h"
#include "floor/rooms/pre_placed_furniture.h"
#include "floor/rooms/room_data.h"

#include <cstdint>
#include <optional>

namespace gleanwick {

class RoomConnection;
class RoomStyleChanger;

/// A room of the shop. A locked one shows only the buttons that buy it, where it borders an unlocked one.
class Room : public Component {
public:
    /// Empty unless a game runs, so also during the start hooks: ask the RoomManager then.
    static const std::vector<Handle<Room>>& GetRooms();
    static int GetUnlockedRoomCount();
    static Room* TryGetRoomByIndex(int roomIndex);
    static void AchievementCheck();

    /// `saveData` is null for a room that the save does not list.
    void Init(const RoomData* saveData);
    /// Nothing for a locked room.
    std::optional<RoomData> Serialize() const;

    void Unlock();
    void SetRoomActive(bool active);
    bool NeighborUnlocked() const;
    void CheckUnlockButtonsState();
    void DisableUnlockButton();
    void TutorialLocked(bool locked);

    // From the room's buttons.
    void Click(const RoomConnection& connection);
    void MouseEnter();
    void MouseExit();

    std::vector<Handle<RoomConnection>> roomConnections;
    std::vector<Handle<RoomStyleChanger>> roomStyles;
    /// Walls of other rooms that are knocked through when this one is unlocked.
    std::vector<Handle<SceneObject>> removedWalls;
    std::vector<PrePlacedFurniture> preplacedFurniture;
    Color priceColor = Color::Hex(0x4a3340);
    bool unlocked = true;
    RoomDataContainer cellSettings;
    int roomIndex = 0;
    std::uint32_t roomID = 0;
    bool lockedByTutorial = false;

private:
    void ShowButtons(bool offered);
    void ShowPreview(bool show);
};

} // namespace gleanwick

/*
 * Takes a shop room from locked to unlocked. Init restores it from the save and Unlock opens it
 * during play; both go through SetRoomActive, which switches paint segments, walls and buy buttons
 * together. The buttons depend on the state of the neighbours, so opening one room makes the
 * locked ones look again. The buttons hand their pointer events to the room, where a click opens
 * the purchase popup but takes no money.
 */
#include "floor/rooms/room.h"

#include "core/lifecycle/game_manager.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/grid/grid_manager.h"
#include "floor/rooms/progression_manager.h"
#include "floor/rooms/room_connection.h"
#include "floor/rooms/room_manager.h"
#include "floor/rooms/room_style_changer.h"
#include "input/selection/selection_manager.h"
#include "platform/integration/platform_integration.h"

namespace gleanwick {

const std::vector<Handle<Room>>& Room::GetRooms() {
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<Handle<Room>> none;
    return GameManager::GameIsRunning ? Game().roomManager->rooms : none;
}

int Room::GetUnlockedRoomCount() {
    return GameManager::GameIsRunning ? Game().roomManager->GetUnlockedRoomCount() : 0;
}

Room* Room::TryGetRoomByIndex(int roomIndex) {
    const std::vector<Handle<Room>>& rooms = GetRooms();
    return roomIndex >= 0 && roomIndex < std::ssize(rooms) ? rooms[roomIndex].Get() : nullptr;
}

void Room::AchievementCheck() {
    // One room is taken off, so three unlocked rooms give a statistic of 2.
    PlatformIntegration::Instance().SetStatistic("RoomUnlock", GetUnlockedRoomCount() - 1);
}

void Room::Init(const RoomData* saveData) {
    // Zero stands for an ID not yet assigned; one that was set before is kept.
    if (roomID == 0) roomID = Game().selectionManager->GetGameID();
    for (const auto& connection : roomConnections) {
        connection->Setup(*this);
    }

    // Being in the save is what marks a room as bought, as Serialize returns nothing for a locked
    // one. A room that is unlocked by default stays so even if the save lacks it.
    unlocked = unlocked || saveData;
    if (unlocked) Game().gridManager->UnlockRoom(*this, false);
    SetRoomActive(unlocked);
    if (!saveData) return;
    for (const auto& segment : roomStyles) {
        // A segment that the save does not name keeps the paint it has.
        if (const SerializedRoomStyleData* paint = saveData->Find(segment->Object().name)) segment->Deserialize(*paint);
    }
}

std::optional<RoomData> Room::Serialize() const {
    if (!unlocked) return std::nullopt;
    RoomData data;
    for (const auto& segment : roomStyles) {
        if (!segment) continue;
        const std::string& name = segment->Object().name;
        if (data.Contains(name)) {
            // Saving goes on, but both segments share one entry: the later paint overwrites the
            // earlier one, and Init would give it to both.
            Log::Error("Room {} has a duplicate room style {}! Please fix this!", Object().name, name);
        }
        data[name] = segment->Serialize();
    }
    return data;
}

void Room::Unlock() {
    Log::Info("Unlock room {} {} now", roomIndex, Object().name);
    unlocked = true;
    // The cells come first, so that the floor finds them when it hands out its ground type.
    Game().gridManager->UnlockRoom(*this, true);
    SetRoomActive(true);
    Game().furnitureManager->Sort();
    // This room now counts as an unlocked neighbour, so locked rooms beside it may have a button
    // to show.
    for (const Handle<Room>& room : GetRooms()) {
        if (!room->unlocked) room->CheckUnlockButtonsState();
    }
    AchievementCheck();
}

void Room::SetRoomActive(bool active) {
    for (const auto& segment : roomStyles) {
        segment->SetState(active);
    }
    for (const auto& wall : removedWalls) {
        // Walls go the opposite way to the segments: they stand while the room is locked.
        wall->SetActive(!active);
    }
    ShowButtons(!active && NeighborUnlocked() && !lockedByTutorial);
}

void Room::ShowButtons(bool offered) {
    for (const auto& connection : roomConnections) {
        // Tested for each border: with an unlocked room on the left and a locked one on the right,
        // only the left button appears.
        if (connection) connection->SetActive(offered && connection->room && connection->room->unlocked);
    }
}

bool Room::NeighborUnlocked() const {
    return std::ranges::any_of(roomConnections, [](const auto& connection) {
        return connection && connection->room && connection->room->unlocked;
    });
}

void Room::CheckUnlockButtonsState() {
    SetRoomActive(unlocked);
    ShowButtons(!unlocked);
}

void Room::DisableUnlockButton() {
    ShowButtons(false);
}

void Room::TutorialLocked(bool locked) {
    lockedByTutorial = locked;
    if (!unlocked) ShowButtons(NeighborUnlocked() && !locked);
}

void Room::Click(const RoomConnection& connection) {
    if (unlocked) return;
    // What counts is the neighbour at the clicked button, not just any neighbour.
    if (connection.room->unlocked) {
        Game().progressionManager->OpenRoomExpansionPopup(*this);
    } else {
        Log::Info("Cant buy room.");
    }
}

void Room::MouseEnter() {
    if (unlocked) return;
    const ProgressionManager& progression = *Game().progressionManager;
    for (const auto& connection : roomConnections) {
        // Set anew on each hover, because the price depends on the number of unlocked rooms and
        // the colour on the money at hand.
        connection->SetPrice(progression.NextRoomPrice(), progression.CanUnlockNextRoom(), priceColor);
    }
    ShowPreview(true);
}

void Room::MouseExit() {
    ShowPreview(false);
}

void Room::ShowPreview(bool show) {
    // After a purchase the segments belong to SetRoomActive, so a late MouseExit changes nothing.
    if (unlocked) return;
    for (const auto& segment : roomStyles) {
        segment->SetTransparent(show);
    }
}

} // namespace gleanwick

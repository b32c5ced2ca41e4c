/*
 * Looks up rooms and placed pieces by name, and sets up or describes the floor for a test. A
 * missing room throws, while a missing piece is answered with null.
 */
#include "support/floor_test.h"

#include "floor/rooms/progression_data.h"

namespace gleanwick {

Room& FloorTest::RoomNamed(std::string_view name) {
    for (const Handle<Room>& room : Room::GetRooms()) {
        if (room->Object().name == name) return *room;
    }
    throw std::runtime_error(fmt::format("There is no room {}", name));
}

Furniture* FloorTest::PieceOf(std::string_view type) {
    for (const auto* list : {&Floor().instancedFurniture, &Floor().groundFurniture}) {
        for (const Handle<Furniture>& piece : *list) {
            if (piece->ID->name == type) return piece.Get();
        }
    }
    return nullptr;
}

void FloorTest::UnlockAllResearch() {
    for (ProgressionData* card : ProgressionDataList::Instance().lists) {
        for (ProgressionDataLevel& level : card->levels) {
            level.isUnlocked = true;
        }
    }
}

Player& FloorTest::CarryTo(Vec2i cell) {
    // A piece must already be in hand. The pointer goes where the piece's scaled offset brings it
    // onto the cell: for a cell at 5, 3, an offset of 0.5, 0 and a scale of 2, that is 4, 3.
    const Furniture& piece = **Furniture::draggedFurniture;
    return player.MoveToWorld(Floor().Cell2World(cell) - piece.mouseOffsetPos * piece.Object().LocalScale()).Wait(0.2f);
}

std::string FloorTest::Occupancy() {
    std::string text;
    for (int x = 0; x < Cells().totalBounds.sizeX; ++x) {
        for (int y = 0; y < Cells().totalBounds.sizeY; ++y) {
            const RoomCellData& cell = Cells().GetCell(x, y);
            // Untouched cells are left out, so an empty floor gives an empty text. A cell that is
            // only blocked reads "2,3: 1 0 0; ".
            if (!cell.isBlocked && cell.carpetsCounter == 0 && cell.hiddenCounter == 0) continue;
            text += fmt::format("{},{}: {:d} {} {}; ", x, y, cell.isBlocked, cell.carpetsCounter, cell.hiddenCounter);
        }
    }
    return text;
}

} // namespace gleanwick

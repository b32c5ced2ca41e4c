/*
 * Answers what may stand or walk on a cell and derives walk cells from game cells. A change to a
 * game cell marks its four corners dirty, and a dirty corner is rebuilt from the four game cells
 * around it. Questions about other customers go to the customer manager.
 */
#include "floor/grid/room_cell_data.h"

#include "core/lifecycle/game_manager.h"
#include "customers/navigation/neighbor_sets.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/io/members.h"
#include "floor/grid/grid_manager.h"
#include "floor/rooms/room.h"

namespace gleanwick {

bool RoomCellData::CanWalkHere(const CustomerRenderer* customer) const {
    return CouldSomeoneWalkHere() && !Game().customerManager->OtherCustomerClaimsCell(cell, customer);
}

bool RoomCellData::CanWalkHereWith1CellMarginFromOthers(const CustomerRenderer* customer) const {
    const CustomerManager& customers = *Game().customerManager;
    if (!CanWalkHere(customer) || customers.OtherCustomerTargetsCell(cell, customer)) return false;

    // The entry for no restriction is used, as the margin counts on all sides even around a
    // one-way cell.
    const auto& steps = NeighborSets::DiagonalNeighbors[static_cast<std::size_t>(MoveRestriction::None)];
    return std::ranges::none_of(steps, [&](const NeighborStep& step) {
        const Vec2i neighbor = cell + Vec2i{step.dx, step.dy};
        return customers.OtherCustomerClaimsCell(neighbor, customer) ||
               customers.OtherCustomerTargetsCell(neighbor, customer);
    });
}

bool RoomCellData::DoesNotHaveData() const {
    // Looks at the authored flags only, the same ones that `Describe` lists. A new flag belongs in
    // both places.
    return !(isWalkable || overwriteCells || canPlaceFurniture || canPlaceBoxes || canPlaceCarpets || isWallSegment ||
             ignoreWallHeat || walkOnlyUp || walkOnlyDown || isEventSpace);
}

Room* RoomCellData::GetRoom() const {
    if (Room* room = Room::TryGetRoomByIndex(roomIndex)) return room;
    return Room::GetRooms().empty() ? nullptr : Room::GetRooms().front().Get();
}

void RoomCellData::SetWalkCellsDirty() const {
    for (RoomCellData* corner : Game().gridManager->GetCellsAroundNormalCell(cell)) {
        // At the map's edge a corner may be the shared invalid cell, which must stay unchanged.
        if (!corner->invalid) corner->dirty = true;
    }
}

void RoomCellData::RecalculateWalkCellData() {
    // The reset below would clear the `invalid` flag of the shared cell.
    if (invalid) return;

    *this = {.cell = cell};
    // These four start true because they are combined with "and": one refusing game cell is enough
    // to refuse the corner. The other flags start false and need just one cell that sets them. A
    // missing neighbour allows nothing, so corners at the floor's edge are not walkable.
    isWalkable = canPlaceFurniture = canPlaceBoxes = canPlaceCarpets = true;
    for (const RoomCellData* part : Game().gridManager->GetCellsAroundWalkingCell(cell)) {
        isWalkable &= part->isWalkable;
        canPlaceFurniture &= part->canPlaceFurniture;
        canPlaceBoxes &= part->canPlaceBoxes;
        canPlaceCarpets &= part->canPlaceCarpets;
        isWallSegment |= part->isWallSegment;
        ignoreWallHeat |= part->ignoreWallHeat;
        walkOnlyUp |= part->walkOnlyUp;
        walkOnlyDown |= part->walkOnlyDown;
        isBlocked |= part->isBlocked;
        isEventSpace |= part->isEventSpace;
        heat += part->heat;
        hiddenCounter = std::max(hiddenCounter, part->hiddenCounter);
        // The last cell in the loop has the same coordinates as this corner, so its room and
        // ground are the ones that stay.
        roomIndex = part->roomIndex;
        groundType = part->groundType;
    }
    // Makes the sum an average: heats of 8, 4, 0 and 0 give 3. Missing cells count as 0.
    heat /= 4;
}

// Leaves the authored flags and the coordinate alone. The room index is lost too, until
// `UnlockRoom` assigns it again.
void RoomCellData::ClearDynamicData() {
    heat = 0;
    isBlocked = false;
    carpetsCounter = 0;
    hiddenCounter = 0;
    roomIndex = -1;
    groundType = GroundType::Wood;
}

// The coordinate is not among these fields, so it has to be set elsewhere.
void RoomCellData::Describe(Members& members) {
    members("isWalkable", isWalkable);
    members("overwriteCells", overwriteCells);
    members("canPlaceFurniture", canPlaceFurniture);
    members("canPlaceBoxes", canPlaceBoxes);
    members("canPlaceCarpets", canPlaceCarpets);
    members("isWallSegment", isWallSegment);
    members("ignoreWallHeat", ignoreWallHeat);
    members("walkOnlyUp", walkOnlyUp);
    members("walkOnlyDown", walkOnlyDown);
    members("isEventSpace", isEventSpace);
}

} // namespace gleanwick

#pragma once

#include "engine/base/math.h"
#include "floor/grid/ground_type.h"
#include "floor/grid/room_bounds.h"

#include <vector>

namespace gleanwick {

class CustomerRenderer;
class Members;
class Room;

/// A game cell (a diamond, on which things stand) or a walk cell (a corner, on which people stand).
/// A walk cell's values are derived from the four game cells around it.
class RoomCellData {
public:
    bool CouldSomeoneWalkHere() const { return isWalkable && !isBlocked; }
    /// Also no customer but this one stands here or has reserved the cell.
    bool CanWalkHere(const CustomerRenderer* customer) const;
    /// Also no other customer claims or heads for this cell or any of the eight around it.
    bool CanWalkHereWith1CellMarginFromOthers(const CustomerRenderer* customer) const;
    /// Whether trash lying here could be seen.
    bool IsVisible() const { return CouldSomeoneWalkHere() && hiddenCounter == 0; }
    bool DoesNotHaveData() const;
    /// The owning room, else the first one; null while no game runs.
    Room* GetRoom() const;

    /// Whoever changes a game cell's run-time state calls this.
    void SetWalkCellsDirty() const;
    void RecalculateWalkCellData();
    void ClearDynamicData();

    /// The authored flags.
    void Describe(Members& members);

    Vec2i cell;
    bool isWalkable = false;
    bool overwriteCells = false; ///< Replaces the cell that an earlier room has here.
    bool canPlaceFurniture = false;
    bool canPlaceBoxes = false;
    bool canPlaceCarpets = false;
    bool isWallSegment = false;
    bool ignoreWallHeat = false;
    bool walkOnlyUp = false;
    bool walkOnlyDown = false;
    bool isEventSpace = false;

    float heat = 0; ///< How unwelcome the cell is to a path: crowds and nearby furniture.
    bool isBlocked = false;
    int carpetsCounter = 0;
    int hiddenCounter = 0;
    int roomIndex = -1;
    GroundType groundType = GroundType::Wood;
    bool dirty = false;
    bool invalid = false; ///< Only on the one cell that stands for all missing ones. Never write to it.
};

/// The cells of one room. The grid refers to these very objects.
struct RoomDataContainer {
    RoomBounds bounds;
    std::vector<RoomCellData> roomCells;
};

} // namespace gleanwick

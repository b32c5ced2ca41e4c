#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "floor/grid/cell_map.h"
#include "floor/grid/room_cell_data.h"

#include <array>
#include <deque>
#include <functional>

namespace gleanwick {

/// The cells of all unlocked rooms. A look-up never fails: a coordinate without a cell gives the one invalid cell,
/// which allows nothing.
class GridManager : public BrinBehaviour {
public:
    using CellTest = std::function<bool(const RoomCellData&)>;

    GridManager();

    void SceneAwake() override;
    void Describe(Members& members);

    /// Adds the room's cells and spawns the furniture that comes with it. A second call does nothing.
    void UnlockRoom(Room& room, bool firstTime);

    RoomCellData& GetCell(Vec2i cell) { return OrInvalid(gameCells.Find(cell)); }
    RoomCellData& GetCell(int x, int y) { return GetCell({x, y}); }
    RoomCellData& GetWalkCell(Vec2i cell) {
        RoomCellData& data = GetWalkCellInternal(cell.x, cell.y);
        if (data.dirty) data.RecalculateWalkCellData();
        return data;
    }
    RoomCellData& GetWalkCell(int x, int y) { return GetWalkCell({x, y}); }
    /// Without bringing it up to date.
    RoomCellData& GetWalkCellInternal(int x, int y) { return OrInvalid(walkCells.Find({x, y})); }

    float GetWalkCellHeat(Vec2i cell) { return GetWalkCell(cell).heat; }
    float GetWalkCellHeat(int x, int y) { return GetWalkCell(x, y).heat; }
    MoveRestriction GetMoveRestriction(int x, int y);
    Color GetCellHeatAsColor(Vec2i cell);

    /// Both the start and start + size count as inside.
    bool IsCellOutOfBounds(Vec2i cell) const;
    const RoomBounds& GetBounds() const { return totalBounds; }

    /// The four game cells that meet at a walk cell.
    std::array<RoomCellData*, 4> GetCellsAroundWalkingCell(Vec2i walkCell);
    /// The four walk cells at a game cell's corners, not brought up to date.
    std::array<RoomCellData*, 4> GetCellsAroundNormalCell(Vec2i gameCell);

    /// The nearest block of `size` cells that all pass, or null. For `isNpc` they are walk cells, and a block other
    /// than the start must also have room all around it, unless the shop is too full to have such a one.
    RoomCellData* FindNearestAvailableCell(Vec2i currentCell, bool isNpc, Vec2i size, const CellTest& validFunction);
    /// A visible game cell if ten tries find one, else any. Null only without rooms.
    RoomCellData* FindRandomAvailableCell();

    const std::vector<RoomCellData*>& GetAllEventCells() const { return allEventCells; }
    bool HasEventCells() const { return !allEventCells.empty(); }

    RoomBounds totalBounds;
    Vec2i boxSpawnPosition{1, 1};

private:
    RoomCellData& OrInvalid(RoomCellData* cell) { return cell ? *cell : defaultData; }
    void RegisterCell(RoomCellData& cell);
    void MarkCorners(Vec2i gameCell);
    void UpdateAllDirtyWalkPaths();

    CellMap gameCells;
    CellMap walkCells;
    std::deque<RoomCellData> walkCellStore;
    RoomCellData defaultData;
    std::vector<const RoomDataContainer*> containersLoaded;
    std::vector<RoomCellData*> allEventCells;
};

} // namespace gleanwick

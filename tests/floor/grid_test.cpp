/*
 * Checks the conversion between cells and world positions, and the grid that holds the shop's
 * cells together with the walk cells derived from them. The conversion needs no shop; the other
 * tests start one, change cells directly or by placing furniture, and then ask the grid again.
 * They settle what happens at the borders, on a full floor and when a room's cells replace
 * existing ones.
 */
#include "floor/grid/grid_settings.h"
#include "support/floor_test.h"

namespace gleanwick {
namespace {

TEST(GridSystem, ConvertsBothWaysAndCutsTowardZero) {
    const GridSystem grid({2, 1});
    // World x is x - y times half the cell width, and world y is x + y times half its height: (3,
    // 1) gives (2 * 1, 4 * 0.5) = (2, 2). Mirroring negates x alone.
    EXPECT_EQ(grid.Cell2World(Vec2i{3, 1}), (Vec2{2, 2}));
    EXPECT_EQ(grid.Cell2World(Vec2i{3, 1}, true), (Vec2{-2, 2}));
    EXPECT_EQ(grid.CellToWorldCenter({3, 1}), (Vec2{2, 2.5f}));
    EXPECT_EQ(grid.World2Cell({2, 2.5f}), (Vec2i{3, 1}));
    // The exact cell is (-0.15, 0.35). Cutting toward zero gives (0, 0), where rounding down would
    // give x = -1.
    EXPECT_EQ(grid.World2Cell({-0.5f, 0.1f}), (Vec2i{0, 0}));
}

using FloorGrid = FloorTest;

TEST_F(FloorGrid, WalkCellsFollowTheirFourGameCells) {
    StartShop();
    // Look-ups outside the grid, for game cells and walk cells alike, return one shared cell
    // without data, so callers get a valid reference.
    EXPECT_EQ(&Cells().GetCell(-5, 3), &Cells().GetWalkCell(500, 500));
    EXPECT_TRUE(Cells().GetCell(-5, 3).DoesNotHaveData());
    EXPECT_FALSE(Cells().GetWalkCell(8, 17).isWalkable) << "on the shop's edge";
    EXPECT_TRUE(Cells().GetWalkCell(9, 17).isWalkable);

    Cells().GetCell(8, 17).heat = 6;
    // The walk cell keeps its heat until it is marked dirty. It averages four game cells: 6 / 4 =
    // 1.5.
    Cells().GetCell(8, 17).SetWalkCellsDirty();
    EXPECT_EQ(Cells().GetWalkCellHeat(8, 17), 1.5f);

    Goods::Stand("SideTable", {14, 16});
    // A walk cell sits on the corner between four game cells, so this one-cell table closes the
    // four walk cells around it.
    for (const Vec2i corner : {Vec2i{14, 16}, {15, 16}, {14, 17}, {15, 17}}) {
        EXPECT_FALSE(Cells().GetWalkCell(corner).CouldSomeoneWalkHere());
    }
    EXPECT_TRUE(Cells().GetWalkCell(16, 17).CouldSomeoneWalkHere());
    for (const auto& [cell, heat] :
         {std::pair{Vec2i{14, 15}, 3}, {{14, 17}, 2}, {{15, 17}, 2}, {{16, 16}, 1}, {{16, 17}, 0}}) {
        EXPECT_EQ(Cells().GetCell(cell).heat, heat) << cell.x << "," << cell.y;
    }
}

TEST_F(FloorGrid, BoundsCountBothEndsAndLookUpsNeverFail) {
    StartShop();
    const RoomBounds& bounds = Cells().GetBounds();
    const Vec2i start{bounds.startX, bounds.startY};
    // The size is the distance to the last cell, not the number of cells: a sizeX of 36 means 37
    // columns. Loops over the bounds therefore use <=.
    const Vec2i end = start + Vec2i{bounds.sizeX, bounds.sizeY};
    EXPECT_FALSE(Cells().IsCellOutOfBounds(start));
    EXPECT_FALSE(Cells().IsCellOutOfBounds(end));
    EXPECT_TRUE(Cells().IsCellOutOfBounds(end + Vec2i{1, 0}));
    EXPECT_TRUE(Cells().IsCellOutOfBounds(start - Vec2i{0, 1}));

    RoomCellData& oneWay = Cells().GetCell(12, 17);
    oneWay.walkOnlyUp = oneWay.walkOnlyDown = true;
    // Opposite one-way flags cancel each other.
    EXPECT_EQ(Cells().GetMoveRestriction(12, 17), MoveRestriction::None);
    oneWay.walkOnlyDown = false;
    EXPECT_EQ(Cells().GetMoveRestriction(12, 17), MoveRestriction::UpOnly);

    for (int x = start.x; x <= end.x; ++x) {
        for (int y = start.y; y <= end.y; ++y) {
            if (RoomCellData& cell = Cells().GetCell(x, y); !cell.invalid) cell.isBlocked = true;
        }
    }
    ASSERT_NE(Cells().FindRandomAvailableCell(), nullptr) << "a full floor still gives a cell";
    EXPECT_FALSE(Cells().FindRandomAvailableCell()->invalid);
}

TEST_F(FloorGrid, NearestCellSearchesInRingsAndGivesFiguresRoom) {
    StartShop();
    Goods::Stand("SideTable", {14, 16});
    const auto isFree = [](const RoomCellData& cell) { return cell.CouldSomeoneWalkHere(); };
    EXPECT_EQ(Cells().FindNearestAvailableCell({14, 16}, false, {1, 1}, isFree)->cell, (Vec2i{15, 16}));
    EXPECT_EQ(Cells().FindNearestAvailableCell({16, 16}, true, {1, 1}, isFree)->cell, (Vec2i{16, 16}));
    // The flag asks for more than a free cell: (15, 16) was accepted without it, but it is beside
    // the table, and the answer moves to (17, 16).
    EXPECT_EQ(Cells().FindNearestAvailableCell({15, 16}, true, {1, 1}, isFree)->cell, (Vec2i{17, 16}));
    EXPECT_EQ(Cells().FindNearestAvailableCell({14, 16}, false, {20, 20}, isFree), nullptr);
}

TEST_F(FloorGrid, AnOverwritingCellInheritsWhatStandsOnTheOldOne) {
    StartShop();
    Goods::Stand("RagRug", {18, 12});
    Goods::Stand("GrandfatherClock", {18, 12});
    const std::string before = Occupancy();
    const std::size_t eventCells = Cells().GetAllEventCells().size();

    Room& annex = Cells().Object().AddChild("Annex").Add<Room>();
    annex.roomIndex = 9;
    annex.cellSettings.roomCells = {{.cell = {18, 12}, .overwriteCells = true, .isEventSpace = true},
                                    {.cell = {19, 13}, .overwriteCells = true},
                                    {.cell = {20, 12}}};
    Cells().UnlockRoom(annex, true);
    // Unlocking a second time must change nothing, neither the counts of what stands there nor the
    // list of event cells.
    Cells().UnlockRoom(annex, true);

    EXPECT_EQ(Occupancy(), before);
    EXPECT_EQ(Cells().GetCell(18, 12).roomIndex, 9);
    EXPECT_EQ(Cells().GetCell(20, 12).roomIndex, 0);
    // The cell (18, 12) remains an event cell and must not be listed twice. The one lost is (19,
    // 13), whose replacement is no event space.
    EXPECT_EQ(Cells().GetAllEventCells().size(), eventCells - 1);
}

} // namespace
} // namespace gleanwick

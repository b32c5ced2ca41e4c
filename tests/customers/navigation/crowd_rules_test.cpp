/*
 * Checks the rules that keep customers out of each other's way: claiming cells, noticing a
 * customer who paces to and fro, choosing a detour cell and deciding who goes first in a queue.
 * The occupancy test leads one shared service through a fixed sequence, where each claim sets up
 * the next refusal, so its steps can't be reordered. The other tests pass plain values to a state
 * object or to static functions and need no running game.
 */
#include "customers/actor/shop_queue.h"
#include "customers/navigation/customer_local_detour_planner.h"
#include "customers/navigation/customer_navigation_state.h"
#include "customers/navigation/customer_occupancy_service.h"
#include "floor/grid/room_cell_data.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace gleanwick {
namespace {

struct Walker final : CellClaimant {
    explicit Walker(std::string called) : name(std::move(called)) {}
    const std::string& ClaimantName() const override { return name; }
    void MovementLog(std::string_view message) override { lastLine = message; }

    std::string name;
    std::string lastLine;
};

TEST(Occupancy, AStepIsReserveThenCommit) {
    CustomerOccupancyService cells;
    Walker ada("Ada");
    Walker ben("Ben");
    ASSERT_TRUE(cells.TryRegisterOccupant(ada, {0, 0}) && cells.TryRegisterOccupant(ben, {2, 0}));

    EXPECT_FALSE(cells.CommitMove(ada, {0, 0}, {1, 0})) << "not reserved";
    EXPECT_TRUE(cells.TryReserveCell(ada, {0, 0}, {1, 0}));
    EXPECT_FALSE(cells.TryReserveCell(ben, {2, 0}, {1, 0}));
    EXPECT_FALSE(cells.TryRegisterOccupant(ben, {1, 0}));
    EXPECT_EQ(ben.lastLine, "cell (1, 0) already claimed by Ada");
    // A reservation claims a cell without occupying it: Ben has just been refused (1, 0), yet
    // nobody counts as standing there until Ada commits.
    EXPECT_FALSE(cells.IsOccupiedByOther({1, 0}, &ben));

    EXPECT_TRUE(cells.CommitMove(ada, {0, 0}, {1, 0}));
    EXPECT_FALSE(cells.IsClaimedByOther({0, 0}, nullptr));
    EXPECT_TRUE(cells.TryReserveCell(ada, {1, 0}, {1, 1}) && cells.TryReserveCell(ada, {1, 0}, {1, 0}));
    // The two claims left are Ada's (1, 0) and Ben's (2, 0); her reservation of (1, 1) is gone.
    EXPECT_EQ(cells.ClaimCount(), 2U) << "reserving one's own cell drops the reservation";

    ExpectLoggedError("Ada: occupied cell doesn't match expected cell");
    EXPECT_FALSE(cells.TryReserveCell(ada, {5, 5}, {5, 6}));
    cells.ValidateConsistency();
    cells.ReleaseAll(ada);
    cells.ReleaseAll(ben);
    EXPECT_EQ(cells.ClaimCount(), 0U);
}

TEST(NavigationState, NoticesPacingBetweenThreeCells) {
    CustomerNavigationState state;
    // Registers x = 0, 1, 2 three times over. The check runs before each registration, so eight
    // cells must not be enough and the ninth must be.
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(state.IsStuckBetweenThreeCells());
        state.RegisterLastCell({i % 3, 0});
    }
    EXPECT_TRUE(state.IsStuckBetweenThreeCells());
    state.RegisterLastCell({3, 0});
    EXPECT_FALSE(state.IsStuckBetweenThreeCells());
}

TEST(Detour, PrefersSidewaysThenForwardsThenBack) {
    std::vector<Vec2i> chosen;
    // Captures the list by reference, so each chosen cell is taken in the next call and the loop
    // ends once no candidate is left. The cell straight ahead, (0, 1), is never offered.
    const auto isStillFree = [&](Vec2i cell) { return std::ranges::count(chosen, cell) == 0; };
    while (const auto cell =
               CustomerLocalDetourPlanner::ChooseDetourCell({}, {0, 1}, MoveRestriction::None, isStillFree)) {
        chosen.push_back(*cell);
    }
    EXPECT_EQ(chosen, (std::vector<Vec2i>{{1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {0, -1}}));

    // Each candidate left has a negative x or y, and UpOnly refuses them all.
    chosen = {{1, 0}, {1, 1}};
    EXPECT_FALSE(CustomerLocalDetourPlanner::ChooseDetourCell({}, {0, 1}, MoveRestriction::UpOnly, isStillFree));
}

TEST(QueueOrder, WhoeverIsNearlyThereGoesFirst) {
    const auto walking = [](size_t cells) { return ShopQueue::Progress{true, cells}; };
    const ShopQueue::Progress standing{false, 0};
    EXPECT_TRUE(ShopQueue::ShouldOvertake(walking(10), walking(1)));
    EXPECT_FALSE(ShopQueue::ShouldOvertake(walking(10), walking(3)));
    // The gap alone doesn't decide: 10 against 3 is refused, but 8 against 7 is granted.
    EXPECT_TRUE(ShopQueue::ShouldOvertake(walking(8), walking(7)));
    EXPECT_FALSE(ShopQueue::ShouldOvertake(walking(7), walking(8)));
    EXPECT_TRUE(ShopQueue::ShouldOvertake(walking(3), standing));
    EXPECT_FALSE(ShopQueue::ShouldOvertake(walking(2), standing));
    EXPECT_FALSE(ShopQueue::ShouldOvertake({false, 9}, standing));
}

} // namespace
} // namespace gleanwick

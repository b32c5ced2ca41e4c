/*
 * Compares path finding with independent answers: route costs on random maps with a plain Dijkstra
 * search, and the planner's yes-or-no query with its path building. Small drawn maps then pin down
 * exact routes around blocked ends, turns, heat, one-way cells and teleports. Rows of text become
 * the map that both searches read. Each call of the fixture's route helper makes a new planner, so
 * a test changes the settings first and then asks for the route.
 */
#include "customers/navigation/customer_path_planner.h"
#include "customers/scheduling/customer_settings.h"
#include "engine/base/random.h"
#include "floor/grid/room_cell_data.h"
#include "support/engine_test.h"

#include <map>
#include <set>

namespace gleanwick {
namespace {

using Path = std::vector<Vec2i>;

/// Rows from y = 0 upwards: '#' is blocked, a digit is heat, 'u' and 'd' are one-way cells.
class DrawnMap final : public WalkMap {
public:
    explicit DrawnMap(std::vector<std::string> drawn) : rows(std::move(drawn)) {}

    // The width comes from the first row, so there must be at least one row and all rows must be
    // equally long.
    WalkArea Area() const override { return {{}, {static_cast<int>(rows[0].size()), static_cast<int>(rows.size())}}; }
    bool IsCellBlocked(Vec2i cell) const override { return At(cell) == '#'; }
    // Answers with the cell to the right without checking that it is free. In "#..." a blocked (0,
    // 0) becomes (1, 0), while (7, 0) becomes (8, 0), which still lies outside.
    Vec2i FindNextAvailableCell(Vec2i cell) const override { return cell + Vec2i{1, 0}; }
    float GetCellHeat(Vec2i cell) const override { return std::isdigit(At(cell)) ? float(At(cell) - '0') : 0; }
    MoveRestriction GetMoveRestriction(Vec2i cell) const override {
        if (At(cell) == 'u') return MoveRestriction::UpOnly;
        return At(cell) == 'd' ? MoveRestriction::DownOnly : MoveRestriction::None;
    }

private:
    // Cells outside the map read as blocked, so StepCost can ask about neighbours beyond the edge
    // without indexing out of range.
    char At(Vec2i cell) const { return Area().Contains(cell) ? rows[size_t(cell.y)][size_t(cell.x)] : '#'; }

    std::vector<std::string> rows;
};

// Repeating a character in `cells` makes it more likely: "##..." offers a blocked cell in two
// picks out of five.
std::vector<std::string> RandomRows(std::string_view cells) {
    std::vector<std::string> rows(12, std::string(15, '.'));
    for (std::string& row : rows) {
        std::ranges::generate(row, [&] { return Random::Pick(cells); });
    }
    return rows;
}

// Returns 0 when the step is not allowed, which also covers staying on the same cell.
int StepCost(const WalkMap& map, Vec2i from, Vec2i to) {
    const Vec2i step = to - from;
    const bool isDiagonal = step.x != 0 && step.y != 0;
    // A diagonal needs one free side: from (0, 0) to (1, 1) it is refused only if both (1, 0) and
    // (0, 1) are blocked.
    const bool isSqueezed = isDiagonal && map.IsCellBlocked({to.x, from.y}) && map.IsCellBlocked({from.x, to.y});
    if (std::max(std::abs(step.x), std::abs(step.y)) != 1 || map.IsCellBlocked(to) || isSqueezed) return 0;
    return isDiagonal ? 14 : 10;
}

std::map<Vec2i, int> Dijkstra(const WalkMap& map, Vec2i start) {
    std::map<Vec2i, int> costs;
    for (std::set<std::pair<int, Vec2i>> open{{0, start}}; !open.empty();) {
        // The set is sorted by cost, so its first entry is the cheapest open one. A cell can be
        // queued several times; the first time it comes out settles its cost and later entries are
        // skipped.
        const auto [cost, cell] = open.extract(open.begin()).value();
        if (!costs.emplace(cell, cost).second) continue;
        for (int i = 0; i < 9; ++i) {
            // Turns 0 to 8 into the offsets -1 to 1 on both axes; i = 4 is the cell itself, which
            // StepCost rejects.
            const Vec2i next = cell + Vec2i{i % 3 - 1, i / 3 - 1};
            if (const int step = StepCost(map, cell, next)) open.emplace(cost + step, next);
        }
    }
    return costs;
}

class PathFinding : public EngineTest {
protected:
    CustomerPathPlanner PlannerFor(std::vector<std::string> rows) const {
        return {std::make_unique<DrawnMap>(std::move(rows)), settings};
    }

    std::optional<Path> Route(std::vector<std::string> rows, Vec2i start, Vec2i goal) const {
        // Starts with a cell in it, so a failed search that leaves the old path behind is caught
        // below.
        Path path{{9, 9}};
        const bool found = PlannerFor(std::move(rows)).TryBuildPath(start, goal, path);
        EXPECT_TRUE(found || path.empty());
        return found ? std::optional(path) : std::nullopt;
    }

    CustomerSettings settings;
};

TEST_F(PathFinding, CostsEqualDijkstrasWithoutPenaltiesOrHeat) {
    int routes = 0;
    for (int grid = 0; grid < 60; ++grid) {
        const DrawnMap map(RandomRows("##..."));
        const Vec2i start{Random::Range(0, 15), Random::Range(0, 12)};
        if (map.IsCellBlocked(start)) continue;
        const std::map<Vec2i, int> expected = Dijkstra(map, start);
        for (int i = 0; i < 15 * 12; ++i) {
            const Vec2i goal{i % 15, i / 15};
            if (goal == start || map.IsCellBlocked(goal)) continue;
            Path path;
            ASSERT_EQ(GridNav::FindPath(map, start, goal, {.turnPenalty = 0, .reversePenalty = 0}, path),
                      expected.contains(goal));
            if (path.empty()) continue;
            int cost = 0;
            // The path from FindPath includes its start, or the sum would miss the first step. The
            // planner's routes leave the start out unless it had to be replaced.
            for (size_t step = 1; step < path.size(); ++step) {
                ASSERT_GT(StepCost(map, path[step - 1], path[step]), 0);
                cost += StepCost(map, path[step - 1], path[step]);
            }
            ASSERT_EQ(cost, expected.at(goal));
            ++routes;
        }
    }
    // Makes sure that the comparison didn't pass merely because nearly all pairs were skipped.
    EXPECT_GT(routes, 1000);
}

TEST_F(PathFinding, TheFloodAnswersAsTheSearchDoes) {
    // The last teleport cell lies outside the 15 by 12 map, and both answers have to cope with it.
    settings.teleportCells = {{2, 2}, {12, 9}, {40, 40}};
    for (int grid = 0; grid < 30; ++grid) {
        CustomerPathPlanner planner = PlannerFor(RandomRows("####ud....."));
        const Vec2i start{Random::Range(0, 15), Random::Range(0, 12)};
        Path path;
        // Goals run to x = 15, one column past the map, and the start may be blocked, so replaced
        // ends are compared as well.
        for (int i = 0; i < 16 * 12; ++i) {
            const Vec2i goal{i % 16, i / 16};
            ASSERT_EQ(planner.HasPath(start, goal), planner.TryBuildPath(start, goal, path));
        }
    }
}

TEST_F(PathFinding, BlockedEndsAreReplaced) {
    // Equal ends count as found, with nothing to walk, even though the cell is blocked.
    EXPECT_EQ(Route({"#..."}, {0, 0}, {0, 0}), Path{});
    EXPECT_EQ(Route({"#..."}, {0, 0}, {3, 0}), (Path{{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(Route({"#..."}, {3, 0}, {0, 0}), (Path{{2, 0}, {1, 0}}));
    // Here the goal's replacement is the start itself, and that counts as no path rather than an
    // empty one.
    EXPECT_EQ(Route({"#..."}, {1, 0}, {0, 0}), std::nullopt);
    EXPECT_EQ(Route({"#..."}, {1, 0}, {7, 0}), std::nullopt);
}

TEST_F(PathFinding, AvoidsTurnsHeatAndTheWrongWay) {
    const Path bent = *Route({".....", ".....", "....."}, {0, 0}, {4, 2});
    // The start is left out, so index 1 is the cell after two steps: two straight ones reach (2,
    // 0), two diagonal ones (2, 2). Mixing them would pass through (2, 1).
    EXPECT_THAT(bent[1], testing::AnyOf(Vec2i{2, 0}, Vec2i{2, 2})) << "one turn, not a staircase";
    // The way round costs 8 more for the diagonals and 7 for the turn; one degree of heat costs 16.
    EXPECT_EQ(Route({".1.", "..."}, {0, 0}, {2, 0}), (Path{{1, 1}, {2, 0}}));
    // With a single row there is no way round, so the one-way cell alone decides: 'u' lets a step
    // towards larger x pass and 'd' doesn't.
    EXPECT_TRUE(Route({".u."}, {0, 0}, {2, 0}));
    EXPECT_FALSE(Route({".u."}, {2, 0}, {0, 0}));
    EXPECT_FALSE(Route({".d."}, {0, 0}, {2, 0}));
}

TEST_F(PathFinding, TeleportsOnlyWhenThatIsCheaper) {
    const std::vector<std::string> corridor{".........."};
    settings.teleportCells = {{1, 0}, {8, 0}};
    // Walking from (1, 0) to (8, 0) takes seven steps of 10, so 70 is the break-even point: 71
    // loses to walking and 69 wins.
    settings.teleportStepCost = 71;
    EXPECT_EQ(Route(corridor, {0, 0}, {9, 0})->size(), 9U);
    settings.teleportStepCost = 69;
    EXPECT_EQ(Route(corridor, {0, 0}, {9, 0}), (Path{{1, 0}, {8, 0}, {9, 0}}));
    EXPECT_FALSE(Route({"...#....#."}, {0, 0}, {9, 0})) << "a blocked teleport cell is no exit";
}

TEST_F(PathFinding, GivesUpAtTheCap) {
    Path path;
    // Reaching the goal takes six iterations, one for each cell of the row with both ends counted,
    // so a cap of 5 stops just short.
    EXPECT_FALSE(GridNav::FindPath(DrawnMap({"......"}), {0, 0}, {5, 0}, {.safetyIterationCap = 5}, path));
    EXPECT_TRUE(GridNav::FindPath(DrawnMap({"......"}), {0, 0}, {5, 0}, {.safetyIterationCap = 6}, path));
}

} // namespace
} // namespace gleanwick

/*
 * Runs two searches over a walk map: A* for a route, and a flood for everything reachable. Both
 * expand cells through `ForEachMove`, so blocked cells, one-way cells, corners and teleports
 * follow the same rules in each. `FindPath` settles the start, goal and area, then a `Search`
 * resets the shared scratch memory, takes the cheapest open cell again and again, and traces back
 * from the goal. Because the scratch is reused, a search must not be started from within another
 * one.
 */
#include "customers/navigation/grid_nav.h"

#include "customers/navigation/neighbor_sets.h"
#include "engine/base/run_local.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace gleanwick {
namespace {

// Means that no cost is known yet. It is the largest int, so adding to it would overflow.
constexpr int noCost = std::numeric_limits<int>::max();
// The state at the start and after a teleport, where the next step costs no turn.
constexpr int noDirection = -1;

/// A binary min-heap. Ours rather than the standard library's, whose order among equal keys differs between
/// implementations and would change the routes.
class OpenSet {
public:
    struct Entry {
        Vec2i cell;
        int key;
    };

    bool IsEmpty() const { return entries.empty(); }
    void Clear() { entries.clear(); }

    void HeapPush(Entry entry) {
        entries.push_back(entry);
        for (size_t slot = entries.size() - 1; slot > 0;) {
            const size_t parent = (slot - 1) / 2;
            // An entry does not pass a parent with an equal key. This and the choice of child in
            // `HeapPop` fix the order of ties.
            if (entries[slot].key >= entries[parent].key) break;
            std::swap(entries[slot], entries[parent]);
            slot = parent;
        }
    }

    // The heap must not be empty. The last entry takes the root's place and sinks while a child
    // has a smaller key; of two equal children the left one is taken.
    Entry HeapPop() {
        const Entry root = entries.front();
        entries.front() = entries.back();
        entries.pop_back();
        for (size_t slot = 0, child = 1; child < entries.size(); slot = child, child = 2 * slot + 1) {
            if (child + 1 < entries.size() && entries[child + 1].key < entries[child].key) ++child;
            if (entries[child].key >= entries[slot].key) break;
            std::swap(entries[slot], entries[child]);
        }
        return root;
    }

private:
    std::vector<Entry> entries;
};

// What the search knows of one cell: `gScore` is the cost so far, `fScore` adds the estimate to
// the goal, and `cameDir` is kept because the cost of the next step depends on it.
struct Node {
    enum class State : uint8_t { Unseen, Open, Closed };

    int gScore = noCost;
    int fScore = noCost;
    int heatCost = 0;
    int cameDir = noDirection;
    Vec2i cameFrom;
    State state = State::Unseen;
};

struct Scratch {
    std::vector<Node> nodes;
    OpenSet open;
    std::vector<Vec2i> frontier;
};

RunLocal<Scratch> scratch;

/// Calls `visit(cell, step)` for every cell that one move leads to; `step` is null for a teleport.
template <typename Visit>
void ForEachMove(const WalkMap& map, const WalkArea& area, const PathOptions& options, Vec2i from, Visit visit) {
    // The area is tested first, because the callers turn every visited cell into an index.
    const auto canEnter = [&](Vec2i cell) { return area.Contains(cell) && !map.IsCellBlocked(cell); };
    // Going from (2, 2) to (3, 3) looks at (3, 2) and (2, 3). The step is refused only when both
    // are blocked; one blocked corner is allowed.
    const auto squeezesThrough = [&](Vec2i to) {
        return to.x != from.x && to.y != from.y && map.IsCellBlocked({to.x, from.y}) &&
               map.IsCellBlocked({from.x, to.y});
    };

    const auto& table = options.allowDiagonals ? NeighborSets::DiagonalNeighbors : NeighborSets::Neighbors;
    // The restriction is that of the cell being left, not of the one entered, so moves are not
    // always possible in both directions and a flood must begin at the right end.
    for (const NeighborStep& step : table[static_cast<size_t>(map.GetMoveRestriction(from))]) {
        const Vec2i to{from.x + step.dx, from.y + step.dy};
        if (canEnter(to) && !(options.avoidCornerCutting && squeezesThrough(to))) visit(to, &step);
    }

    if (std::ranges::find(options.teleportCells, from) == options.teleportCells.end()) return;
    for (const Vec2i to : options.teleportCells)
        if (to != from && canEnter(to)) visit(to, nullptr);
}

/// One run of A*.
class Search {
public:
    Search(const WalkMap& map, const WalkArea& area, const PathOptions& options, Vec2i start, Vec2i goal)
        : map(map), area(area), options(options), start(start), goal(goal) {
        // Clears the results of the previous search; a node left over as closed would never be
        // entered.
        nodes.assign(area.CellCount(), Node{});
        open.Clear();
        RankTeleportExits();
    }

    bool Run(std::vector<Vec2i>& path) {
        Reach(start, start, noDirection, 0);
        // Stale entries count towards the cap too. Reaching it gives the same answer as having no
        // route.
        for (int pops = 1; pops <= options.safetyIterationCap && !open.IsEmpty(); ++pops) {
            const OpenSet::Entry entry = open.HeapPop();
            Node& node = At(entry.cell);
            // An improved cell is pushed again rather than moved, which leaves stale entries behind.
            if (node.state == Node::State::Closed || entry.key != node.fScore) continue;
            // The goal is tested when popped, not when first reached, because a cheaper way to it
            // may turn up while it is still open.
            if (entry.cell == goal) {
                TraceBack(path);
                return true;
            }
            node.state = Node::State::Closed;
            ForEachMove(map, area, options, entry.cell,
                        [&](Vec2i to, const NeighborStep* step) { Relax(entry.cell, to, step); });
        }
        return false;
    }

private:
    Node& At(Vec2i cell) { return nodes[area.IndexOf(cell)]; }

    void Relax(Vec2i from, Vec2i to, const NeighborStep* step) {
        Node& next = At(to);
        if (next.state == Node::State::Closed) return;
        // Heat is read once per cell, and only for the cells that the search touches.
        if (next.state == Node::State::Unseen)
            next.heatCost = RoundToInt(map.GetCellHeat(to) * static_cast<float>(options.heatMultiplier));

        const Node& current = At(from);
        // With default options, turning from +x into the diagonal (1, 1) costs 14 + 7 = 21. A heat
        // of 0.5 on the entered cell adds 8, so the step costs 29; going straight on would cost
        // 18.
        const int moveCost = step ? step->cost + TurnCost(current.cameDir, step->direction) : options.teleportStepCost;
        const int cost = current.gScore + moveCost + next.heatCost;
        // At equal cost the first way found stays, so the order of the neighbour tables decides.
        if (cost < next.gScore) Reach(to, from, step ? step->direction : noDirection, cost);
    }

    void Reach(Vec2i cell, Vec2i from, int direction, int cost) {
        Node& node = At(cell);
        node.cameFrom = from;
        node.cameDir = direction;
        node.gScore = cost;
        node.fScore = cost + TeleportAwareHeuristic(cell);
        node.state = Node::State::Open;
        open.HeapPush({cell, node.fScore});
    }

    int TurnCost(int cameDir, int direction) const {
        if (cameDir == noDirection || cameDir == direction) return 0;
        return NeighborSets::AreOpposite(cameDir, direction) ? options.reversePenalty : options.turnPenalty;
    }

    // The cheapest walk on an empty floor without turns or heat. For a distance of 5 by 2 it is 10
    // * 7 - 6 * 2 = 58, which equals three straight and two diagonal steps.
    int Heuristic(Vec2i a, Vec2i b) const {
        constexpr int diagonalSaving = 2 * NeighborSets::StraightCost - NeighborSets::DiagonalCost;
        const int dx = std::abs(a.x - b.x);
        const int dy = std::abs(a.y - b.y);
        return NeighborSets::StraightCost * (dx + dy) -
               (options.allowDiagonals ? diagonalSaving * std::min(dx, dy) : 0);
    }

    /// Finds the two teleport cells nearest to the goal: whoever enters the best one leaves by the second best.
    void RankTeleportExits() {
        for (const Vec2i& teleport : options.teleportCells) {
            if (!area.Contains(teleport)) continue;
            const int estimate = Heuristic(teleport, goal);
            if (estimate < bestGoalTeleportHeuristic) {
                // The former best becomes second: estimates of 30, 50 and 20 end with 20 as best
                // and 30 as second.
                secondBestGoalTeleportHeuristic = bestGoalTeleportHeuristic;
                bestGoalTeleportHeuristic = estimate;
                bestGoalTeleport = &teleport;
            } else {
                secondBestGoalTeleportHeuristic = std::min(secondBestGoalTeleportHeuristic, estimate);
            }
        }
    }

    // Takes the smaller of walking all the way and going by a teleport. If the goal is 1000 away,
    // a teleport 20 away and its best exit 30 from the goal, the estimate is 20 + 800 + 30 = 850;
    // with 1000 the search would put off the teleport route.
    int TeleportAwareHeuristic(Vec2i cell) const {
        int estimate = Heuristic(cell, goal);
        for (const Vec2i& teleport : options.teleportCells) {
            const int rest =
                &teleport == bestGoalTeleport ? secondBestGoalTeleportHeuristic : bestGoalTeleportHeuristic;
            // With a single teleport cell there is no second best, so `rest` is still `noCost` and
            // must not be added.
            if (rest != noCost && area.Contains(teleport))
                estimate = std::min(estimate, Heuristic(cell, teleport) + options.teleportStepCost + rest);
        }
        return estimate;
    }

    void TraceBack(std::vector<Vec2i>& path) {
        // Ends at the start, which is closed before any neighbour is relaxed and so keeps its own
        // entry.
        for (Vec2i cell = goal; cell != start; cell = At(cell).cameFrom)
            path.push_back(cell);
        path.push_back(start);
        std::ranges::reverse(path);
    }

    const WalkMap& map;
    const WalkArea area;
    const PathOptions& options;
    const Vec2i start;
    const Vec2i goal;
    std::vector<Node>& nodes = scratch->nodes;
    OpenSet& open = scratch->open;
    int bestGoalTeleportHeuristic = noCost;
    int secondBestGoalTeleportHeuristic = noCost;
    const Vec2i* bestGoalTeleport = nullptr;
};

} // namespace

bool GridNav::FindPath(const WalkMap& map, Vec2i start, Vec2i goal, const PathOptions& options,
                       std::vector<Vec2i>& path) {
    start = map.FreeCellFor(start);
    goal = map.FreeCellFor(goal);
    const WalkArea area = map.Area();
    if (start == goal || area.CellCount() == 0) return false;
    path.clear();
    // Both ends must lie in the area before a `Search` is made, since it indexes its nodes by
    // them.
    return area.Contains(start) && area.Contains(goal) && Search(map, area, options, start, goal).Run(path);
}

void GridNav::Flood(const WalkMap& map, Vec2i start, const PathOptions& options, std::vector<bool>& reached) {
    const WalkArea area = map.Area();
    reached.assign(area.CellCount(), false);
    if (!area.Contains(start)) return;

    std::vector<Vec2i>& frontier = scratch->frontier;
    frontier.assign(1, start);
    reached[area.IndexOf(start)] = true;
    while (!frontier.empty()) {
        const Vec2i cell = frontier.back();
        frontier.pop_back();
        ForEachMove(map, area, options, cell, [&](Vec2i to, const NeighborStep*) {
            // Cells are marked when pushed, so each enters the frontier once and loops end. The
            // order of visits does not matter, as only reachability is recorded.
            if (!reached[area.IndexOf(to)]) {
                reached[area.IndexOf(to)] = true;
                frontier.push_back(to);
            }
        });
    }
}

} // namespace gleanwick

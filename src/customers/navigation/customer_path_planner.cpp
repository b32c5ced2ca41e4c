/*
 * Builds routes with `GridNav::FindPath` and answers plain reachability questions from a
 * remembered flood. Both use the same options, so they agree on which moves are allowed.
 */
#include "customers/navigation/customer_path_planner.h"

#include "customers/scheduling/customer_settings.h"

namespace gleanwick {

CustomerPathPlanner::CustomerPathPlanner(std::unique_ptr<WalkMap> map, const CustomerSettings& settings)
    : map(std::move(map)), settings(settings) {}

bool CustomerPathPlanner::TryBuildPath(Vec2i startCell, Vec2i targetCell, std::vector<Vec2i>& path) const {
    // `FindPath` can return before it clears the path, so clearing here is what leaves it empty on
    // every failure.
    path.clear();
    if (startCell == targetCell) return true;
    if (!GridNav::FindPath(*map, startCell, targetCell, Options(), path)) return false;
    // A route from a blocked cell begins at the free one beside it, which is then the first step.
    if (path.front() == startCell) path.erase(path.begin());
    return true;
}

bool CustomerPathPlanner::HasPath(Vec2i startCell, Vec2i targetCell) {
    if (startCell == targetCell) return true;
    const Vec2i start = map->FreeCellFor(startCell);
    const Vec2i goal = map->FreeCellFor(targetCell);
    // A new layout version or another start makes the flood stale. The area is stored with the
    // cells because their indices are valid only for it.
    if (reach.layoutVersion != layoutVersion || reach.start != start) {
        reach.layoutVersion = layoutVersion;
        reach.start = start;
        reach.area = map->Area();
        GridNav::Flood(*map, start, Options(), reach.cells);
    }
    // Two different cells may be replaced by the same free one; `FindPath` gives no path then, so
    // neither does this.
    return start != goal && reach.area.Contains(goal) && reach.cells[reach.area.IndexOf(goal)];
}

PathOptions CustomerPathPlanner::Options() const {
    PathOptions options;
    options.teleportCells = settings.teleportCells;
    options.teleportStepCost = settings.teleportStepCost;
    return options;
}

} // namespace gleanwick

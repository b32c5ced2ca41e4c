#pragma once

#include "customers/navigation/walk_map.h"

#include <span>
#include <vector>

namespace gleanwick {

/// The tuning of a search. The defaults are the customers'.
struct PathOptions {
    bool allowDiagonals = true;
    bool avoidCornerCutting = true; ///< No diagonal step between two blocked cells.
    int safetyIterationCap = 200000;
    int turnPenalty = 7;
    int reversePenalty = 20;
    int heatMultiplier = 16;
    std::span<const Vec2i> teleportCells; ///< All connected to each other; fewer than two do nothing.
    int teleportStepCost = 800;
};

/// The searches over the walk cells. They keep no state between calls but their scratch memory.
class GridNav {
public:
    /// A* with integer costs. On success `path` runs from the start to the goal, both included. A blocked start or
    /// goal is first replaced by a free cell; when the two are then the same there is no path.
    static bool FindPath(const WalkMap& map, Vec2i start, Vec2i goal, const PathOptions& options,
                         std::vector<Vec2i>& path);

    /// Marks, by index in the map's area, every cell that `FindPath` could reach from the free cell `start`.
    static void Flood(const WalkMap& map, Vec2i start, const PathOptions& options, std::vector<bool>& reached);
};

} // namespace gleanwick

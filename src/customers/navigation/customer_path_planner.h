#pragma once

#include "customers/navigation/grid_nav.h"

#include <memory>
#include <vector>

namespace gleanwick {

struct CustomerSettings;

/// Finds the customers' routes and counts the changes of the floor that make old routes stale.
class CustomerPathPlanner {
public:
    CustomerPathPlanner(std::unique_ptr<WalkMap> map, const CustomerSettings& settings);

    /// On success `path` holds the cells to walk, without the start; on failure it is empty.
    bool TryBuildPath(Vec2i startCell, Vec2i targetCell, std::vector<Vec2i>& path) const;

    /// Answers as `TryBuildPath` would. Furniture asks this from the exit for each of its customer points after every
    /// change of the layout, so one flood serves all questions from the same start.
    bool HasPath(Vec2i startCell, Vec2i targetCell);

    int LayoutVersion() const { return layoutVersion; }
    void RefreshLayoutVersion() { ++layoutVersion; }

private:
    struct Reach {
        int layoutVersion = -1;
        Vec2i start;
        WalkArea area;
        std::vector<bool> cells;
    };

    PathOptions Options() const;

    std::unique_ptr<WalkMap> map;
    const CustomerSettings& settings;
    int layoutVersion = 1;
    Reach reach;
};

} // namespace gleanwick

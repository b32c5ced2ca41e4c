#pragma once

#include "floor/grid/grid_system.h"

namespace gleanwick {

class Members;

/// The game's two lattices, read at first use.
class GridSettings {
public:
    static const GridSettings& Instance();
    /// The floor.
    static const GridSystem& Furniture();
    /// The item slots on furniture.
    static const GridSystem& Items();

    void Describe(Members& members);

    Vec2 furnitureGridSize{2, 1};
    Vec2 placementGridSize{1, 0.5f};
    bool UseCellsAsPosition = true;
    bool UseMouseOffset = false;
};

} // namespace gleanwick

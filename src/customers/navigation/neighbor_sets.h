#pragma once

#include <array>
#include <span>

namespace gleanwick {

/// One step from a walk cell to a neighbour. Directions are numbered 0 to 7.
struct NeighborStep {
    int dx;
    int dy;
    int cost;
    int direction;
};

/// The steps by which a walk cell may be left. Both tables are indexed by the cell's `MoveRestriction` (none, up only,
/// down only). The order of the steps decides ties in every search that uses them.
class NeighborSets {
public:
    using Table = std::array<std::span<const NeighborStep>, 3>;

    static const Table Neighbors;
    static const Table DiagonalNeighbors;

    static constexpr int StraightCost = 10;
    static constexpr int DiagonalCost = 14;

    static bool AreOpposite(int direction, int otherDirection);
};

} // namespace gleanwick

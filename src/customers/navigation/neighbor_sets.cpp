/*
 * Defines the eight steps and groups them into tables by whether diagonals are allowed and which
 * way a cell may be left. The tables are spans over the constant arrays here, which hold the steps
 * themselves.
 */
#include "customers/navigation/neighbor_sets.h"

namespace gleanwick {
namespace {

// The last number is the direction, which must match its position in `opposite`.
constexpr NeighborStep plusY{0, 1, NeighborSets::StraightCost, 0};
constexpr NeighborStep minusY{0, -1, NeighborSets::StraightCost, 1};
constexpr NeighborStep plusX{1, 0, NeighborSets::StraightCost, 2};
constexpr NeighborStep minusX{-1, 0, NeighborSets::StraightCost, 3};
// The diagonals of the isometric grid are the screen's axes.
constexpr NeighborStep screenUp{1, 1, NeighborSets::DiagonalCost, 4};
constexpr NeighborStep screenLeft{-1, 1, NeighborSets::DiagonalCost, 5};
constexpr NeighborStep screenRight{1, -1, NeighborSets::DiagonalCost, 6};
constexpr NeighborStep screenDown{-1, -1, NeighborSets::DiagonalCost, 7};

constexpr std::array straight{plusY, minusY, plusX, minusX};
constexpr std::array straightUpOnly{plusY};
constexpr std::array straightDownOnly{minusY};
constexpr std::array diagonal{plusY, minusY, plusX, minusX, screenUp, screenLeft, screenRight, screenDown};
// With diagonals, up only keeps the steps on which neither coordinate falls; the straight table
// keeps +y alone.
constexpr std::array diagonalUpOnly{plusY, plusX, screenUp};
constexpr std::array diagonalDownOnly{minusY, minusX, screenDown};

} // namespace

constinit const NeighborSets::Table NeighborSets::Neighbors{straight, straightUpOnly, straightDownOnly};
constinit const NeighborSets::Table NeighborSets::DiagonalNeighbors{diagonal, diagonalUpOnly, diagonalDownOnly};

bool NeighborSets::AreOpposite(int direction, int otherDirection) {
    // Direction 4 is (1, 1) and maps to 7, which is (-1, -1). Only 0 to 7 are valid, so `TurnCost`
    // deals with `noDirection` before calling.
    constexpr std::array opposite{1, 0, 3, 2, 7, 6, 5, 4};
    return opposite[static_cast<size_t>(direction)] == otherDirection;
}

} // namespace gleanwick

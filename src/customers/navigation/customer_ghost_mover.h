#pragma once

#include "customers/navigation/customer_cell_mover_helpers.h"

#include <optional>
#include <vector>

namespace gleanwick {

/// The last resort of a stuck customer: it reserves the first free cell a little further along its path and walks
/// there through whoever stands between.
class CustomerGhostMover {
public:
    static constexpr size_t MAX_GHOST_PATH_CELLS = 5;

    CustomerGhostMover(CustomerRenderer& figure, CustomerCellMoverHelpers& helpers)
        : owner(figure), cellMoverHelpers(helpers) {}

    /// `nextCell` is the blocked one, already taken off the figure's path.
    std::optional<Vec2i> TryReserveEscapeCell(Vec2i currentCell, Vec2i nextCell);
    /// Answers whether the move was committed.
    RoutineOf<bool> MoveThroughGhostPath(Vec2i currentCell, Vec2i reservedCell);

private:
    CustomerRenderer& owner;
    CustomerCellMoverHelpers& cellMoverHelpers;
    std::vector<Vec2i> ghostPathBuffer; ///< Ends with the reserved cell.
};

} // namespace gleanwick

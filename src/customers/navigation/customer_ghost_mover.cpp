/*
 * Gets a stuck customer past whoever blocks it, in two calls that share `ghostPathBuffer`.
 * `TryReserveEscapeCell` looks along the path for a cell it can reserve and leaves the cells up to
 * it in the buffer; `MoveThroughGhostPath` then glides through them and commits. The second call
 * needs the cell that the first returned, since it compares it with the end of the buffer.
 */
#include "customers/navigation/customer_ghost_mover.h"

#include "core/lifecycle/game_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/math_format.h"

namespace gleanwick {

std::optional<Vec2i> CustomerGhostMover::TryReserveEscapeCell(Vec2i currentCell, Vec2i nextCell) {
    CustomerManager& manager = *Game().customerManager;
    std::vector<Vec2i>& path = owner.path;

    ghostPathBuffer.clear();
    Vec2i previous = currentCell;
    // `nextCell` is no longer in the path, so it counts as step 0 and `path[taken - 1]` is step
    // `taken`. At most four path cells are tried after it.
    for (size_t taken = 0; taken < MAX_GHOST_PATH_CELLS && taken <= path.size(); ++taken) {
        const Vec2i cell = taken == 0 ? nextCell : path[taken - 1];
        if (manager.IsTeleportStep(previous, cell) || manager.IsWalkingBlocked(cell)) break;
        ghostPathBuffer.push_back(cell);
        if (manager.TryReserveCell(owner, currentCell, cell)) {
            // The reserved cell goes too, as the customer is about to stand on it: with `taken` 2,
            // path A B C becomes C.
            path.erase(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(taken));
            owner.MovementLog(fmt::format("Reserved ghost escape from {} to {} through {} cells.", currentCell, cell,
                                          ghostPathBuffer.size()));
            return cell;
        }
        previous = cell;
    }
    // An empty buffer makes `MoveThroughGhostPath` refuse to move.
    ghostPathBuffer.clear();
    owner.MovementLog(
        fmt::format("Failed to reserve ghost escape from {} after blocked cell {}.", currentCell, nextCell));
    return std::nullopt;
}

RoutineOf<bool> CustomerGhostMover::MoveThroughGhostPath(Vec2i currentCell, Vec2i reservedCell) {
    if (ghostPathBuffer.empty() || ghostPathBuffer.back() != reservedCell) {
        owner.MovementLog(fmt::format("Invalid ghost escape path from {} to {}.", currentCell, reservedCell));
        cellMoverHelpers.FailedToCommitMove(currentCell);
        co_return false;
    }
    cellMoverHelpers.HeadFor(reservedCell);
    for (const Vec2i cell : ghostPathBuffer) {
        co_await cellMoverHelpers.GlideTo(cell);
        owner.SortForCell(cell);
    }
    owner.navigationState.Reset();
    co_return cellMoverHelpers.Commit("ghost escape", currentCell, reservedCell);
}

} // namespace gleanwick

/*
 * Compares a customer's target and layout version with those its path was built for, and judges
 * from a failure count and a sliding window of cells whether it is getting anywhere.
 */
#include "customers/navigation/customer_navigation_state.h"

#include <algorithm>

namespace gleanwick {

bool CustomerNavigationState::RequiresPathRebuild(Vec2i targetCell, int layoutVersion, bool forceRepath) const {
    return forceRepath || layoutVersion != CachedLayoutVersion || targetCell != CachedTarget;
}

void CustomerNavigationState::CachePath(Vec2i targetCell, int layoutVersion) {
    CachedTarget = targetCell;
    CachedLayoutVersion = layoutVersion;
}

bool CustomerNavigationState::HasBeenBlockedTooLong() const {
    return ConsecutiveBlockedMovementFailures >= MAX_CONSECUTIVE_BLOCKED_MOVEMENT_FAILURES;
}

void CustomerNavigationState::RegisterLastCell(Vec2i cell) {
    if (lastCells.size() == LAST_CELLS_LENGTH) lastCells.erase(lastCells.begin());
    lastCells.push_back(cell);
}

bool CustomerNavigationState::IsStuckBetweenThreeCells() const {
    // A short history proves nothing: a customer that has just set out has few different cells
    // too.
    if (lastCells.size() < LAST_CELLS_LENGTH) return false;
    int distinct = 0;
    // Counts a cell only where it first appears, so A B A C A B A C A gives three and means stuck,
    // while one D among the nine gives four.
    for (auto cell = lastCells.begin(); cell != lastCells.end(); ++cell)
        if (std::find(lastCells.begin(), cell, *cell) == cell) ++distinct;
    return distinct <= 3;
}

void CustomerNavigationState::Reset() {
    ResetMovementFailures();
    lastCells.clear();
}

} // namespace gleanwick

#pragma once

#include "engine/base/math.h"

#include <vector>

namespace gleanwick {

/// A customer's walking memory: what its path was built for, how often it has been blocked, and where it has been.
class CustomerNavigationState {
public:
    static constexpr int MAX_CONSECUTIVE_BLOCKED_MOVEMENT_FAILURES = 3;
    static constexpr size_t LAST_CELLS_LENGTH = 9;

    bool RequiresPathRebuild(Vec2i targetCell, int layoutVersion, bool forceRepath) const;
    void CachePath(Vec2i targetCell, int layoutVersion);
    void InvalidateCachedPath() { CachedLayoutVersion = -1; }

    void RegisterBlockedMovementFailure() { ++ConsecutiveBlockedMovementFailures; }
    void ResetMovementFailures() { ConsecutiveBlockedMovementFailures = 0; }
    bool HasBeenBlockedTooLong() const;

    void RegisterLastCell(Vec2i cell);
    bool IsStuckBetweenThreeCells() const;

    /// Forgets the failures and the cells entered; the cached path stays valid.
    void Reset();

private:
    std::vector<Vec2i> lastCells; ///< Oldest first.
    int ConsecutiveBlockedMovementFailures = 0;
    Vec2i CachedTarget;
    int CachedLayoutVersion = -1;
};

} // namespace gleanwick

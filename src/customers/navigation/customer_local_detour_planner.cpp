/*
 * Scores each neighbour that the current cell's restriction allows and the caller accepts, and
 * returns the one with the lowest score, or nothing when none is usable. It keeps no state and
 * reserves nothing.
 */
#include "customers/navigation/customer_local_detour_planner.h"

#include "customers/navigation/neighbor_sets.h"

#include <cstdlib>
#include <limits>

namespace gleanwick {

std::optional<Vec2i> CustomerLocalDetourPlanner::ChooseDetourCell(Vec2i currentCell, Vec2i blockedCell,
                                                                  MoveRestriction restriction,
                                                                  const std::function<bool(Vec2i)>& canUseDetourCell) {
    std::optional<Vec2i> best;
    int bestScore = std::numeric_limits<int>::max();
    for (const NeighborStep& step : NeighborSets::DiagonalNeighbors[static_cast<size_t>(restriction)]) {
        const Vec2i direction{step.dx, step.dy};
        const Vec2i candidate = currentCell + direction;
        // The blocked cell is left out even if the caller's test would accept it.
        if (candidate == blockedCell || !canUseDetourCell(candidate)) continue;
        if (const int score = ScoreCandidate(blockedCell - currentCell, direction); score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

// With the blocked cell at (1, 0), a step to (0, -1) scores 1, to (0, 1) 21, to (1, -1) 102 and to
// (-1, 0) 241. The hundreds rank the direction, the twenties the side, and the step length counts
// least.
int CustomerLocalDetourPlanner::ScoreCandidate(Vec2i blockedDirection, Vec2i candidateDirection) {
    const int dot = blockedDirection.x * candidateDirection.x + blockedDirection.y * candidateDirection.y;
    const int cross = blockedDirection.x * candidateDirection.y - blockedDirection.y * candidateDirection.x;
    const int dotTerm = dot == 0 ? 0 : (dot > 0 ? 100 : 200);
    const int sideTerm = cross < 0 ? 0 : (cross > 0 ? 20 : 40);
    return std::abs(candidateDirection.x) + std::abs(candidateDirection.y) + dotTerm + sideTerm;
}

} // namespace gleanwick

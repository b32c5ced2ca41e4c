#pragma once

#include "customers/navigation/walk_map.h"

#include <functional>
#include <optional>

namespace gleanwick {

/// Chooses the neighbouring cell into which a blocked customer steps aside.
class CustomerLocalDetourPlanner {
public:
    static std::optional<Vec2i> ChooseDetourCell(Vec2i currentCell, Vec2i blockedCell, MoveRestriction restriction,
                                                 const std::function<bool(Vec2i)>& canUseDetourCell);

    /// Lower is better: sideways before forwards before backwards, and always the same side first, so that two
    /// customers who meet head-on pass each other.
    static int ScoreCandidate(Vec2i blockedDirection, Vec2i candidateDirection);
};

} // namespace gleanwick

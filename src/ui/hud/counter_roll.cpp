/*
 * Rolls a shown number towards a target over several frames. The caller passes the elapsed seconds
 * to `Advance`, which returns whether the shown number changed.
 */
#include "ui/hud/counter_roll.h"

#include "engine/base/math.h"

#include <utility>

namespace gleanwick {

void CounterRoll::JumpTo(int value) {
    displayed = value;
    isCounting = false;
}

bool CounterRoll::Advance(int target, float seconds) {
    if (!isCounting) {
        // Widened first, because two balances of opposite sign can lie further apart than an `int`
        // holds.
        const std::int64_t difference = std::abs(std::int64_t{target} - displayed);
        // Small changes are shown at once.
        if (difference < snapThreshold) return std::exchange(displayed, target) != target;
        // Kept for the whole count; a target that changes midway is still approached from here.
        start = displayed;
        lerpTime = 0;
        lerpDuration =
            Lerp(minDuration, maxDuration, static_cast<float>(difference) / static_cast<float>(maxCountDifference));
    }
    lerpTime += seconds;
    isCounting = lerpTime < lerpDuration;
    // The last step is exact, because a float cannot hold every large balance.
    const int next =
        isCounting ? RoundToInt(Lerp(static_cast<float>(start), static_cast<float>(target), lerpTime / lerpDuration))
                   : target;
    return std::exchange(displayed, next) != next;
}

} // namespace gleanwick

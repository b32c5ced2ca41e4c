#pragma once

#include <algorithm>
#include <vector>

namespace gleanwick {

/// Orders things on an isometric grid from back to front. "In front" is no strict weak order (two things side by side
/// are each in front of the other), so this inserts instead of calling std::sort, and goes over the list again until
/// nothing moves, since one pass can leave a pair the wrong way round.
template <class T, class IsInFront>
void SortBackToFront(std::vector<T>& list, IsInFront isInFront) {
    // Things that overlap have no right order and would swap for ever.
    for (std::size_t passesLeft = list.size(); passesLeft > 0; --passesLeft) {
        bool moved = false;
        for (auto next = list.begin(); next != list.end(); ++next) {
            const auto place =
                std::find_if_not(list.begin(), next, [&](const T& other) { return isInFront(*next, other); });
            moved |= place != next;
            std::rotate(place, next, next + 1);
        }
        if (!moved) return;
    }
}

} // namespace gleanwick

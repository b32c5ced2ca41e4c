#pragma once

#include "engine/base/log.h"
#include "engine/base/random.h"

#include <cstdint>
#include <iterator>
#include <ranges>

namespace gleanwick {

namespace CollectionExtensions {

/// Steps through a collection and wraps around. An index outside it counts as 0; an empty one gives -1.
template <class Collection>
int GetNewIndexByStep(const Collection& collection, int currentIndex, int step) {
    const std::int64_t count = std::ssize(collection);
    if (count == 0) {
        Log::Error("GetNewIndexByStep: Collection is empty");
        return -1;
    }
    const std::int64_t from = currentIndex >= 0 && currentIndex < count ? currentIndex : 0;
    return static_cast<int>(((from + step) % count + count) % count);
}

/// A default value (null, for pointers) when the list is empty.
template <class List>
std::ranges::range_value_t<List> GetRandom(const List& list) {
    if (std::empty(list)) return {};
    return Random::Pick(list);
}

} // namespace CollectionExtensions

} // namespace gleanwick

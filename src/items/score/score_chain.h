#pragma once

#include "engine/base/handle.h"

#include <cstdint>
#include <vector>

namespace gleanwick {

class ItemRenderer;
class ItemTag;

/// Placed items of one tag that are connected through neighbouring pieces of furniture.
/// A chain lasts until its tag's chains are rebuilt: do not keep one across frames.
class ScoreChain {
public:
    ItemTag* tag = nullptr;
    std::vector<Handle<ItemRenderer>> renderers;
    std::uint64_t id = 0;

    int Length() const { return static_cast<int>(renderers.size()); }
    bool operator==(const ScoreChain& other) const { return id == other.id; }
};

} // namespace gleanwick

#pragma once

#include "source.h"

#include <deque>
#include <span>

namespace gleanwick {

/// Pictures together with the bytes that they point into.
struct BakedArt {
    std::vector<Picture> pictures;
    std::deque<std::string> storage;
    std::vector<std::string> errors;
    int freshCount = 0;
};

/// Bakes on all cores, in the sources' order. What `earlier` holds of an unchanged source is taken over, and still
/// points into the earlier bytes.
BakedArt Bake(std::span<const Source> sources, std::span<const Picture> earlier = {});

} // namespace gleanwick

#pragma once

#include "engine/assets/bitmap.h"

#include <algorithm>
#include <cstdlib>

namespace gleanwick {

/// The largest difference of one colour channel between two pictures of one size, alpha left out.
inline int WorstColourDifference(const Bitmap& a, const Bitmap& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        const Color32 x = a.Pixels()[i];
        const Color32 y = b.Pixels()[i];
        most = std::max({most, std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
    }
    return most;
}

} // namespace gleanwick

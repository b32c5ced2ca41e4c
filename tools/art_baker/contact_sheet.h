#pragma once

#include "engine/assets/picture.h"

#include <span>
#include <string>
#include <vector>

namespace gleanwick {

struct SheetOptions {
    float zoom = 1.5f;
    bool marksPivots = false; // and item slots
    std::vector<ColorSwap> swaps;
};

/// Writes a PNG of the pictures side by side with their names. The single layers of a picture are left out.
void WriteContactSheet(const std::string& path, std::span<const Picture> pictures, const SheetOptions& options);

} // namespace gleanwick

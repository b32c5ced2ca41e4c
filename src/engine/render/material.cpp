/*
 * Makes altered copies of a material and compares them. The pairs of a colour swap are built once,
 * stay read-only behind a shared pointer, and count in comparisons through their hash alone.
 */
#include "engine/render/material.h"

#include "engine/assets/picture.h"

#include <bit>

namespace gleanwick {

Material Material::WithColors(std::span<const Color> sources, std::span<const Color> targets) const {
    ColorSwap swap;
    const std::size_t count = std::min({sources.size(), targets.size(), std::size_t{MaxColorPairs}});
    for (std::size_t i = 0; i < count; ++i) {
        const ColorSwap::Pair pair{sources[i].WithAlpha(1).ToColor32(), targets[i].WithAlpha(1).ToColor32()};
        swap.pairs.push_back(pair);
        for (const Color32 color : {pair.source, pair.target}) {
            // The rotation makes order count: the same pairs in another order, or a source and
            // target exchanged, give another hash.
            swap.hash = (std::rotl(swap.hash, 23) ^ color.Packed()) * 0x9e3779b97f4a7c15;
        }
    }
    Material copy = *this;
    // A new swap replaces the old one whole, so when either list is empty the copy has none.
    copy.colorSwap = count == 0 ? nullptr : std::make_shared<const ColorSwap>(std::move(swap));
    return copy;
}

Material Material::WithOutline(Color color, float width) const {
    Material copy = *this;
    copy.outlineColor = color;
    copy.outlineWidth = width;
    return copy;
}

bool Material::operator==(const Material& other) const {
    const auto colors = [](const Material& material) { return material.colorSwap ? material.colorSwap->hash : 0; };
    return colors(*this) == colors(other) && outlineColor == other.outlineColor && outlineWidth == other.outlineWidth &&
           saturation == other.saturation && whiteness == other.whiteness;
}

} // namespace gleanwick

#pragma once

#include "engine/render/draw_list.h"

#include <vector>

namespace gleanwick {

/// Premultiplied texels on their way into the atlas, the top row first.
struct TexelBlock {
    Vec2i size;
    std::vector<Color32> texels;

    /// What a paint looks like at full size: unpacked, recoloured, outlined or drawn from its numbers.
    static TexelBlock From(const DrawList::Paint& paint);
    /// The rows of a texture from `first` up to but without `end`.
    static TexelBlock FromRows(const Texture& texture, int first, int end);

    Color32& At(int x, int y) { return texels[static_cast<std::size_t>(y) * size.x + x]; }
    const Color32& At(int x, int y) const { return texels[static_cast<std::size_t>(y) * size.x + x]; }

    /// Half as wide and high, rounded up.
    TexelBlock Halved() const;
    /// With one more texel on each side, so that filtering never reaches a neighbour in the atlas. That texel
    /// repeats the edge, or the opposite edge where a pattern wraps.
    TexelBlock Padded(bool wrapsAcross, bool wrapsDown) const;
};

} // namespace gleanwick

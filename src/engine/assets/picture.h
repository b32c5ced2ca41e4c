#pragma once

#include "engine/assets/sprite.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

/// One baked piece of art, as the baker writes it and the game reads it. Only its painted part is stored.
struct Picture {
    std::string name;
    std::uint64_t sourceHash = 0;
    float scale = 2; // texels per SVG pixel
    Vec2 pageSize;   // in SVG pixels
    Vec2 pivot;      // in SVG pixels from the page's bottom left
    SpriteBorder border;
    Rect painted; // the stored part, in SVG pixels from the page's bottom left
    Vec2i size;   // of the stored part, in texels
    bool isOpaque = false;
    std::vector<Vec2> hull; // a convex polygon around the paint, in texels, when that saves much filling
    std::vector<Color32> keys;
    std::vector<SpriteSurface> surfaces;
    /// One bit per texel, set where it is at least half opaque; rows from the top, with no padding.
    std::string_view mask;
    /// Compressed: the premultiplied RGBA texels, then one byte per texel for each key's weight.
    std::string_view texels;

    std::size_t TexelCount() const { return static_cast<std::size_t>(size.x) * size.y; }
    bool MaskAt(int x, int y) const;
};

/// Pairs of a picture's key colour and the colour to show in its place.
struct ColorSwap {
    struct Pair {
        Color32 source;
        Color32 target;
    };

    std::vector<Pair> pairs;
    std::uint64_t hash = 0;
};

/// The premultiplied texels of a picture, recoloured when `swap` is given.
std::vector<Color32> UnpackTexels(const Picture& picture, const ColorSwap* swap);

/// The file of all pictures. Those read from it point into `bytes`; a damaged or outdated pack throws.
std::string WriteArtPack(std::span<const Picture> pictures);
std::vector<Picture> ReadArtPack(std::string_view bytes);

} // namespace gleanwick

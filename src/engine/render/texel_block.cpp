/*
 * Makes the texels for a `DrawList::Paint` in memory: plain shapes are computed as white coverage,
 * while textures and pictures are copied out and toned. `Halved` and `Padded` derive further
 * blocks from a finished one and leave it unchanged. Shapes and texture rows hold colours already
 * multiplied by alpha, and toning and averaging count on that.
 */
#include "engine/render/texel_block.h"

#include "engine/assets/picture.h"
#include "engine/assets/texture.h"

namespace gleanwick {

namespace {

using Kind = DrawList::Paint::Kind;

TexelBlock Blank(Vec2i size) {
    return {size, std::vector<Color32>(static_cast<std::size_t>(size.x) * size.y)};
}

Color32 White(float coverage) {
    const std::uint8_t value = ToByte(coverage);
    return {value, value, value, value};
}

// A thickness of 0 fills the disc. With radius 8 and thickness 2 the side is 20; along a middle
// row texels 17 and 18 are opaque, 16 is clear again and 19, the rim, stays empty.
TexelBlock Ring(int radius, float thickness) {
    const int side = radius * 2 + 4;
    TexelBlock ring = Blank({side, side});
    // Taking 1 off puts the two middle texels both at distance 0, so the circle is drawn apart by
    // two texels each way.
    const auto fromCentre = [&](int texel) { return std::max(std::abs(texel + 0.5f - side / 2.0f) - 1, 0.0f); };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float depth = radius - Vec2{fromCentre(x), fromCentre(y)}.Length() + 0.5f;
            ring.At(x, y) = White(Clamp01(depth) - (thickness > 0 ? Clamp01(depth - thickness) : 0));
        }
    }
    return ring;
}

// For each texel of a picture grown by `reach`: how far it is to the nearest masked texel of its row, up to reach + 1.
std::vector<std::uint8_t> RowDistances(const Picture& picture, int reach) {
    const int width = picture.size.x + 2 * reach;
    std::vector<std::uint8_t> distances(static_cast<std::size_t>(width) * picture.size.y);
    for (int y = 0; y < picture.size.y; ++y) {
        std::uint8_t* row = &distances[static_cast<std::size_t>(y) * width];
        // Starts as "nothing near". The first pass only sees masked texels to the left, the second
        // adds those to the right: with reach 2, a single masked texel gives 3 3 0 1 2, then 2 1 0
        // 1 2. As reach + 1 is stored in a byte, reach may be 254 at most.
        int distance = reach + 1;
        for (int x = 0; x < width; ++x) {
            distance = picture.MaskAt(x - reach, y) ? 0 : std::min(distance + 1, reach + 1);
            row[x] = static_cast<std::uint8_t>(distance);
        }
        for (int x = width - 2; x >= 0; --x)
            row[x] = static_cast<std::uint8_t>(std::min<int>(row[x], row[x + 1] + 1));
    }
    return distances;
}

// A band around the picture. It is hollow, so that it does not shine through a translucent sprite, but starts a little
// inside, so that no gap opens between the two.
TexelBlock Silhouette(const Picture& picture, int reach) {
    constexpr int Overlap = 3;
    const auto isDeepInside = [&](int x, int y) {
        return picture.MaskAt(x, y) && picture.MaskAt(x - Overlap, y) && picture.MaskAt(x + Overlap, y) &&
               picture.MaskAt(x, y - Overlap) && picture.MaskAt(x, y + Overlap);
    };
    TexelBlock band = Blank(picture.size + Vec2i{reach, reach} * 2);
    const std::vector<std::uint8_t> across = RowDistances(picture, reach);
    // Here y counts in the picture's rows and x in the band's columns, hence the shifts by `reach`
    // below.
    for (int y = -reach; y < picture.size.y + reach; ++y) {
        for (int x = 0; x < band.size.x; ++x) {
            if (isDeepInside(x - reach, y)) continue;
            // Each row's sideways distance is joined with the step down or up to that row by
            // Pythagoras, which gives the true nearest distance without searching a whole square.
            // Squares are compared, so one root per texel is enough.
            int nearest = (reach + 1) * (reach + 1);
            for (int row = std::max(y - reach, 0); row <= std::min(y + reach, picture.size.y - 1); ++row) {
                const int dx = across[static_cast<std::size_t>(row) * band.size.x + x];
                nearest = std::min(nearest, dx * dx + (row - y) * (row - y));
            }
            // A distance of reach + 1 gives 0, reach gives 0.67 and one texel nearer 1.34, so the
            // outer edge fades over about a texel and a half.
            band.At(x, y + reach) = White((reach + 1 - std::sqrt(static_cast<float>(nearest))) * 0.67f);
        }
    }
    return band;
}

void Tone(TexelBlock& block, int saturation, int whiteness) {
    if (saturation == 255 && whiteness == 0) return;
    for (Color32& texel : block.texels) {
        // The weights add up to 256, so a texel with three equal channels keeps its exact value as
        // grey.
        const int grey = (texel.r * 77 + texel.g * 150 + texel.b * 29) / 256;
        for (std::uint8_t* channel : {&texel.r, &texel.g, &texel.b}) {
            // White means the texel's own alpha here, as colours are multiplied by it: at full
            // whiteness a channel of 30 under alpha 200 becomes 200, not 255.
            const int toned = grey + (*channel - grey) * saturation / 255;
            *channel = static_cast<std::uint8_t>(toned + (texel.a - toned) * whiteness / 255);
        }
    }
}

} // namespace

TexelBlock TexelBlock::From(const DrawList::Paint& paint) {
    TexelBlock block;
    switch (paint.kind) {
    // The computed shapes return at once and are never toned; only textures and pictures go on to
    // `Tone`.
    case Kind::Solid: return {{1, 1}, {White(1)}};
    case Kind::Ring: return Ring(paint.radius, paint.thickness / 4.0f);
    case Kind::Silhouette: return Silhouette(*paint.picture, paint.radius);
    case Kind::Texture: block = FromRows(*paint.texture, 0, paint.texture->Height()); break;
    case Kind::Picture:
    case Kind::Pattern: block = {paint.picture->size, UnpackTexels(*paint.picture, paint.colorSwap)}; break;
    }
    Tone(block, paint.saturation, paint.whiteness);
    return block;
}

// Takes the rows from `first` up to but not including `end`. An empty bitmap gives a single blank
// texel, whatever rows were asked for.
TexelBlock TexelBlock::FromRows(const Texture& texture, int first, int end) {
    const Bitmap& bitmap = texture.Pixels();
    if (bitmap.IsEmpty()) return Blank({1, 1});
    const Color32* start = &bitmap.At(0, first);
    TexelBlock block{{bitmap.Width(), end - first}, {start, start + std::ptrdiff_t{end - first} * bitmap.Width()}};
    for (Color32& texel : block.texels) {
        // A channel of 200 under alpha 128 becomes 100; the division rounds down.
        const auto times = [&](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * texel.a / 255); };
        texel = {times(texel.r), times(texel.g), times(texel.b), texel.a};
    }
    return block;
}

// Odd sizes round up, and the last row or column is then averaged with itself: a width of 5 gives
// 3, whose last texel reads column 4 twice.
TexelBlock TexelBlock::Halved() const {
    TexelBlock half = Blank({(size.x + 1) / 2, (size.y + 1) / 2});
    for (int y = 0; y < half.size.y; ++y) {
        const Color32* upper = &At(0, y * 2);
        const Color32* lower = &At(0, std::min(y * 2 + 1, size.y - 1));
        for (int x = 0; x < half.size.x; ++x) {
            const int left = x * 2;
            const int right = std::min(left + 1, size.x - 1);
            const auto mean = [&](std::uint8_t Color32::* c) {
                return static_cast<std::uint8_t>(
                    (upper[left].*c + upper[right].*c + lower[left].*c + lower[right].*c + 2) / 4);
            };
            half.At(x, y) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return half;
}

TexelBlock TexelBlock::Padded(bool wrapsAcross, bool wrapsDown) const {
    const auto source = [](int at, int count, bool wraps) {
        // For 4 texels, -1 becomes 3 and 4 becomes 0 when wrapping, else 0 and 3. The count is
        // added first because the remainder of -1 would be negative.
        return wraps ? (at + count) % count : Clamp(at, 0, count - 1);
    };
    TexelBlock padded = Blank(size + Vec2i{2, 2});
    for (int y = 0; y < padded.size.y; ++y) {
        // The border rows run through the same steps as the others, which fills the corners too.
        const Color32* row = &At(0, source(y - 1, size.y, wrapsDown));
        padded.At(0, y) = row[source(-1, size.x, wrapsAcross)];
        std::copy_n(row, size.x, &padded.At(1, y));
        padded.At(size.x + 1, y) = row[source(size.x, size.x, wrapsAcross)];
    }
    return padded;
}

} // namespace gleanwick

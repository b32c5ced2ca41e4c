/*
 * Lays pictures out in rows as labelled tiles and paints them with cairo into one PNG. The tiles
 * are chosen first and then placed, and the image gets its size from their areas, so nothing is
 * painted before the layout is complete. A tile only points at its picture and its swap, so the
 * caller's pictures and options must outlive the tiles. Pictures measure upwards while the sheet
 * measures downwards, so marks on a picture are counted from the lower edge of its tile.
 */
#include "contact_sheet.h"

#include <cairo.h>

#include <cctype>
#include <filesystem>
#include <stdexcept>

namespace gleanwick {

namespace {

constexpr float SheetWidth = 1800;
constexpr float Gap = 10;
constexpr float LabelHeight = 18;
constexpr float LetterWidth = 6.6f;
constexpr float LargestTile = 880;

struct Tile {
    const Picture* picture;
    const ColorSwap* swap;
    std::string label;
    float zoom;
    Rect area; // y runs downwards
};

std::string LastPart(const std::string& name) {
    return name.substr(name.rfind('/') + 1);
}

// The search needs `all` sorted by name. "a/barn/0" is a layer if "a/barn" is there too, while
// "a/3" without a picture "a" is kept.
bool IsLayer(const Picture& picture, std::span<const Picture> all) {
    const std::string parent = picture.name.substr(0, picture.name.rfind('/'));
    return std::isdigit(LastPart(picture.name)[0]) && std::ranges::binary_search(all, parent, {}, &Picture::name);
}

std::vector<Tile> ChooseTiles(std::span<const Picture> pictures, const SheetOptions& options) {
    std::vector<Tile> tiles;
    for (const Picture& picture : pictures) {
        if (IsLayer(picture, pictures)) continue;
        // The longer side gets at most 880 pixels: a picture 1000 wide is shown at 0.88, even if
        // 1.5 was asked for.
        const float zoom =
            std::min(options.zoom, LargestTile / std::max(picture.painted.Width(), picture.painted.Height()));
        const std::string label = picture.name.substr(picture.name.find('/') + 1);
        tiles.push_back({&picture, nullptr, label, zoom});
        for (const ColorSwap& swap : options.swaps) {
            const auto isKey = [&](const ColorSwap::Pair& pair) {
                return std::ranges::count(picture.keys, pair.source) > 0;
            };
            // A swap that replaces none of the picture's keys would only repeat the tile before
            // it.
            if (std::ranges::any_of(swap.pairs, isKey)) tiles.push_back({&picture, &swap, "", zoom});
        }
    }
    return tiles;
}

// Fills rows from the left, with all tiles of a row standing on one line. Returns the height.
float Arrange(std::span<Tile> tiles) {
    // With heights of 100 and 60, the first row's tiles start at 10 and 50 and both end at 110.
    // The next row starts at 138, below the label and the gap.
    float top = Gap;
    for (auto first = tiles.begin(); first != tiles.end();) {
        float x = Gap;
        float height = 0;
        auto end = first;
        for (; end != tiles.end(); ++end) {
            const Vec2 size = end->picture->painted.Size() * end->zoom;
            const float width = std::max(size.x, LetterWidth * static_cast<float>(end->label.size()));
            // A row takes its first tile however wide it is, or the outer loop would never
            // advance.
            if (end != first && x + width > SheetWidth) break;
            // The row's height is not known yet, so the tile is set with its lower edge at 0 and
            // moved down afterwards.
            end->area = Rect::FromSize({std::round(x + (width - size.x) / 2), -size.y}, size);
            height = std::max(height, size.y);
            x += width + Gap;
        }
        for (; first != end; ++first)
            first->area = Rect::FromSize(first->area.min + Vec2{0, top + height}, first->area.Size());
        top += height + LabelHeight + Gap;
    }
    return top;
}

void PaintTile(cairo_t* cairo, const Tile& tile) {
    const Picture& picture = *tile.picture;
    std::vector<Color32> texels = UnpackTexels(picture, tile.swap);
    // On a little-endian machine cairo's ARGB32 has blue in its first byte.
    for (Color32& texel : texels)
        std::swap(texel.r, texel.b);
    // Cairo draws from the texels without copying them, so they have to outlive the surface.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(texels.data()), CAIRO_FORMAT_ARGB32,
                                            picture.size.x, picture.size.y, picture.size.x * 4);
    cairo_save(cairo);
    cairo_translate(cairo, tile.area.min.x, tile.area.min.y);
    cairo_scale(cairo, tile.zoom / picture.scale, tile.zoom / picture.scale);
    cairo_set_source_surface(cairo, surface, 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
    cairo_surface_destroy(surface);

    cairo_text_extents_t extents{};
    cairo_text_extents(cairo, tile.label.c_str(), &extents);
    // Set anew for each label, as MarkPivot leaves its own colour behind.
    cairo_set_source_rgb(cairo, 0.29, 0.2, 0.25);
    cairo_move_to(cairo, tile.area.Center().x - extents.width / 2, tile.area.max.y + LabelHeight - 4);
    cairo_show_text(cairo, tile.label.c_str());
}

void MarkPivot(cairo_t* cairo, const Tile& tile) {
    const Picture& picture = *tile.picture;
    const auto dot = [&](Vec2 fromPivot, double radius) {
        const Vec2 point = (picture.pivot + fromPivot - picture.painted.min) * tile.zoom;
        cairo_new_path(cairo);
        cairo_arc(cairo, tile.area.min.x + point.x, tile.area.max.y - point.y, radius, 0, 2 * Pi);
        cairo_fill(cairo);
    };
    cairo_set_source_rgb(cairo, 1, 0, 0);
    dot({}, 3);
    cairo_set_source_rgb(cairo, 0, 0.2, 1);
    for (const SpriteSurface& surface : picture.surfaces) {
        // Two slots per unit, and at least one. The 0.01 keeps a product such as 2.9999 from
        // losing a slot.
        const Vec2i count{std::max(FloorToInt(surface.size.x * 2 + 0.01f), 1),
                          std::max(FloorToInt(surface.size.y * 2 + 0.01f), 1)};
        // Centres the slots: a length of 1.5 holds three, at 0.25, 0.75 and 1.25 from the corner.
        const Vec2 first = surface.corner.ToVec2() + surface.size / 2 - (count.ToVec2() - Vec2{1, 1}) / 4;
        for (int i = 0; i < count.x * count.y; ++i) {
            const Vec2 slot = first + Vec2i{i % count.x, i / count.x}.ToVec2() / 2;
            dot(Vec2{slot.x - slot.y, (slot.x + slot.y) / 2 + surface.corner.z} * PixelsPerUnit, 2);
        }
    }
}

} // namespace

void WriteContactSheet(const std::string& path, std::span<const Picture> pictures, const SheetOptions& options) {
    std::vector<Tile> tiles = ChooseTiles(pictures, options);
    if (tiles.empty()) throw std::runtime_error("No picture has such a name");
    const float height = Arrange(tiles);
    float width = 0;
    for (const Tile& tile : tiles)
        width = std::max(width, tile.area.max.x + 4 * Gap);

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, CeilToInt(width), CeilToInt(height));
    cairo_t* cairo = cairo_create(sheet);
    cairo_set_source_rgb(cairo, 0.88, 0.82, 0.73);
    cairo_paint(cairo);
    cairo_select_font_face(cairo, "Open Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, 12);
    for (const Tile& tile : tiles) {
        PaintTile(cairo, tile);
        if (options.marksPivots) MarkPivot(cairo, tile);
    }
    // A bare file name has no parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    const cairo_status_t status = cairo_surface_write_to_png(sheet, path.c_str());
    cairo_destroy(cairo);
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(path + ": " + cairo_status_to_string(status));
}

} // namespace gleanwick

/*
 * Draws each glyph once for a rounded size, outline and subpixel start, and keeps the ink in
 * shared texture pages. Get packs the request into a key and looks it up; on a miss the face
 * rasterises the glyph, Pages copies the ink into the current page, and the result is stored under
 * that key. Running out of pages clears the whole map, which is why a returned reference lasts
 * only until the next call.
 */
#include "engine/text/glyph_cache.h"

#include "engine/assets/texture.h"
#include "engine/base/run_local.h"
#include "engine/text/font_face.h"

#include <unordered_map>

namespace gleanwick {
namespace {

constexpr int PageSize = 1024;
constexpr int MostPages = 4;
// Two texels, because the grown rims of two neighbours take one each.
constexpr int Gutter = 2;
constexpr float SizeSteps = 2;
constexpr float OutlineSteps = 2;
constexpr Color32 NoInk{255, 255, 255, 0};

/// Packs glyphs in rows. When the pages are full it starts afresh: sizes that are no longer shown fall away.
class Pages {
public:
    std::unordered_map<uint64_t, CachedGlyph> glyphs;

    CachedGlyph Add(const FontFace::Bitmap& ink) {
        // Get stores the empty answer too, so a glyph without ink is not rasterised again. The
        // limit is 1020, as 2 + 1020 + 2 just fills a page.
        if (ink.coverage.empty() || std::max(ink.width, ink.height) > PageSize - 2 * Gutter) return {};
        const size_t area = static_cast<size_t>(ink.width) * static_cast<size_t>(ink.height);
        if (ink.coverage.size() != area * (ink.isColour ? 4 : 1)) return {};
        MakeRoom(ink.width, ink.height);
        Bitmap pixels(ink.width, ink.height, NoInk);
        for (size_t i = 0; i < area; ++i) {
            if (ink.isColour)
                pixels.Pixels()[i] = {ink.coverage[i * 4], ink.coverage[i * 4 + 1], ink.coverage[i * 4 + 2],
                                      ink.coverage[i * 4 + 3]};
            else
                pixels.Pixels()[i].a = ink.coverage[i];
        }
        page->Write(pen.x, pen.y, pixels);

        // The empty rim lets a glyph that is scaled or turned fade out at its edges.
        const Vec2 size = Vec2i{ink.width, ink.height}.ToVec2();
        CachedGlyph glyph{page, Rect::FromSize(pen.ToVec2(), size).Grown(1),
                          Rect::FromSize(Vec2i{ink.left, ink.top - ink.height}.ToVec2(), size).Grown(1), ink.isColour};
        pen.x += ink.width + Gutter;
        rowHeight = std::max(rowHeight, ink.height);
        return glyph;
    }

private:
    void MakeRoom(int width, int height) {
        if (pen.x + width + Gutter > PageSize) {
            // The next row starts below the tallest glyph of this one.
            pen = {Gutter, pen.y + rowHeight + Gutter};
            rowHeight = 0;
        }
        if (page && pen.y + height + Gutter <= PageSize) return;
        if (++pageCount > MostPages) {
            // This frees the cache's hold on the old pages; a copied CachedGlyph still keeps its
            // own page alive.
            glyphs.clear();
            pageCount = 1;
        }
        page = std::make_shared<Texture>(Bitmap(PageSize, PageSize, NoInk));
        pen = {Gutter, Gutter};
        rowHeight = 0;
    }

    std::shared_ptr<Texture> page;
    Vec2i pen{Gutter, Gutter};
    int rowHeight = 0;
    int pageCount = 0;
};

RunLocal<Pages> pages;

} // namespace

const CachedGlyph& GlyphCache::Get(FontFace& face, uint32_t glyph, float pixelSize, int subpixel, float outline) {
    // A size of 15.2 gives 30.4, rounds to 30 and is drawn at 15, so nearly equal sizes share one
    // entry.
    const int size = Clamp(RoundToInt(pixelSize * SizeSteps), 1, 0xFFF);
    const int rim = Clamp(RoundToInt(outline * OutlineSteps), 0, 0xFF);
    // From the lowest bit: 12 bits of size, 8 of outline, 4 of subpixel, then the face id, with
    // the glyph index in the upper half. The clamps keep size and outline within their fields.
    const uint64_t key =
        uint64_t{glyph} << 32 | static_cast<uint32_t>(face.Id() << 24 | subpixel << 20 | rim << 12 | size);
    if (const auto found = pages->glyphs.find(key); found != pages->glyphs.end()) return found->second;

    CachedGlyph added = pages->Add(face.Rasterise(glyph, static_cast<float>(size) / SizeSteps,
                                                  static_cast<float>(subpixel) / SubpixelSteps,
                                                  static_cast<float>(rim) / OutlineSteps));
    return pages->glyphs[key] = std::move(added);
}

} // namespace gleanwick

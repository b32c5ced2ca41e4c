#pragma once

#include "engine/text/font.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace gleanwick {

/// One font file. Shaping is in em units and unhinted, so a text lays out alike at every screen size.
class FontFace {
public:
    struct Glyph {
        uint32_t index = 0;
        uint32_t character = 0; ///< The first character that it stands for.
        float advance = 0;
        float offsetX = 0;
        float offsetY = 0;
    };

    /// Coverage, one byte a pixel, top row first. `left` and `top` are measured from the pen, y up.
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<uint8_t> coverage;
    };

    /// The face that draws `codePoint` for `font`: its own when it has the character, else a fallback.
    static FontFace& For(Font font, bool bold, char32_t codePoint);
    /// Empty when the font is not installed.
    static std::filesystem::path FileOf(Font font, bool bold);

    /// `extraWeight` thickens the strokes by that share of an em.
    FontFace(FT_LibraryRec_* library, const std::filesystem::path& file, float extraWeight, int id);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int Id() const { return id; }
    bool Has(char32_t codePoint) const;

    /// Shapes `count` characters from `first`; the rest of `text` is context.
    std::vector<Glyph> Shape(std::span<const uint32_t> text, size_t first, size_t count) const;

    /// Draws a glyph `shift` pixels to the right of the pen, grown on every side by `outline` pixels.
    Bitmap Rasterise(uint32_t glyph, float pixelSize, float shift, float outline);

private:
    FT_LibraryRec_* library;
    FT_FaceRec_* face = nullptr;
    hb_font_t* shaper = nullptr;
    float extraWeight;
    int id;
};

} // namespace gleanwick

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
        uint32_t characterIndex = 0; ///< Where in the text the first character that it stands for is.
        float advance = 0;
        float offsetX = 0;
        float offsetY = 0;
    };

    /// Coverage, one byte a pixel, top row first; or, for a colour glyph, four bytes a pixel (red, green, blue and
    /// alpha, not premultiplied). `left` and `top` are measured from the pen, y up.
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        bool isColour = false;
        std::vector<uint8_t> coverage;
    };

    /// The face that draws a grapheme cluster for `font`: its own when it has the first character, else the first
    /// fallback that has it; emoji come in colour. When none has it, its own face shows a box. Faces that cannot be
    /// used are left out, the box then coming from the first that can; none when no face at all can be.
    static FontFace* For(Font font, bool bold, std::span<const uint32_t> cluster);
    static FontFace* For(Font font, bool bold, char32_t codePoint);
    /// Empty when the font is not installed.
    static std::filesystem::path FileOf(Font font, bool bold);
    /// Font files are looked for in `folder` before the system's font folders until the run ends. Faces opened so far
    /// are forgotten.
    static void LookFirstIn(std::filesystem::path folder);

    /// `extraWeight` thickens the strokes by that share of an em. Throws when FreeType or HarfBuzz cannot read the
    /// file.
    FontFace(FT_LibraryRec_* library, const std::filesystem::path& file, float extraWeight, int id);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int Id() const { return id; }
    bool Has(char32_t codePoint) const;

    /// Its glyphs are coloured pictures.
    bool IsColour() const { return isColour; }

    /// Shapes `count` characters from `first`; the rest of `text` is context. The glyphs of a right-to-left run come
    /// in logical order, as those of any run do. A character that the face lacks becomes glyph 0, which shows a box.
    std::vector<Glyph> Shape(std::span<const uint32_t> text, size_t first, size_t count,
                             bool isRightToLeft = false) const;

    /// Draws a glyph `shift` pixels to the right of the pen, grown on every side by `outline` pixels. A colour glyph is
    /// scaled from its picture; with an outline it gives the coverage of its grown shape.
    Bitmap Rasterise(uint32_t glyph, float pixelSize, float shift, float outline);

private:
    Bitmap RasteriseColour(uint32_t glyph, float pixelSize, float outline);
    Bitmap Box(float pixelSize, float shift, float outline) const;

    FT_LibraryRec_* library;
    FT_FaceRec_* face = nullptr;
    hb_font_t* shaper = nullptr;
    float extraWeight;
    int id;
    bool isColour = false;
};

} // namespace gleanwick

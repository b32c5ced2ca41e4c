#pragma once

#include "engine/text/font.h"
#include "engine/text/markup.h"

#include <functional>
#include <limits>

namespace gleanwick {

class FontFace;

/// A text turned into glyphs, ready to be broken into lines of any width.
/// Lengths are in em: multiply by the font size.
class ShapedText {
public:
    static constexpr float LineHeight = 1.25f;
    static constexpr float CapHeight = 0.7f;
    static constexpr float PictureHeight = 1.25f;
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    enum class Break : uint8_t { No, Allowed, Forced };

    struct Glyph {
        FontFace* face = nullptr; ///< None for an inline picture and a line end.
        uint32_t index = 0;
        uint32_t byte = 0;
        uint32_t style = 0;
        int32_t picture = -1;
        float advance = 0;
        Vec2 offset;
        Break after = Break::No;
        bool isBlank = false;
        bool joinsPrevious = false; ///< It belongs to the grapheme cluster of the glyph before, and stays with it.
        uint8_t level = 0;          ///< Its embedding level: odd ones run from right to left.
    };

    /// The glyphs from `first` up to `end`. Blanks at the end of a line take no room.
    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
        float height = LineHeight;
        /// Room below the line, from the spacing of lines and paragraphs; it may be negative.
        float gap = 0;
    };

    /// Width over height of an inline picture; 0 leaves it out.
    using PictureAspect = std::function<float(const std::string& name)>;

    ShapedText() = default;
    ShapedText(StyledText text, Font font, bool bold, const PictureAspect& pictureAspect = {});

    /// Widens every character, and every blank by `perBlank` more, by so many em; negative values close them up.
    void AddSpacing(float perCharacter, float perBlank);

    /// Breaks between words, and inside a word only when it is wider than a whole line, and then between graphemes.
    std::vector<Line> Wrap(float width) const;
    /// Some run goes from right to left, so that lines have to be put in visual order.
    bool IsMixed() const { return isMixed; }
    /// The glyphs of a line from left to right: runs from right to left read in their own order.
    std::vector<size_t> VisualOrder(const Line& line) const;

    /// The width that needs no wrapping.
    float Width() const { return width; }
    float LongestWord() const { return longestWord; }

    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    const TextStyle& StyleOf(const Glyph& glyph) const { return styles[glyph.style]; }
    const std::string& PictureOf(const Glyph& glyph) const { return pictures[static_cast<size_t>(glyph.picture)]; }

    /// For a text on one line: how far along a source byte stands, and the byte nearest to a distance.
    float OffsetOfByte(size_t byte) const;
    size_t ByteAtOffset(float offset, size_t sourceLength) const;

private:
    struct Analysis;

    void MarkBreaks(const StyledText& text, const std::vector<uint32_t>& codePoints, const Analysis& analysis,
                    const std::vector<size_t>& characterOfGlyph);
    void MeasureWidths();
    Line MakeLine(size_t first, size_t end) const;
    /// The glyph where a cut at glyph `at` falls to keep graphemes whole: at `at` or before it, after `first`; else
    /// after it.
    size_t CutBetweenGraphemes(size_t first, size_t at) const;

    std::vector<Glyph> glyphs;
    std::vector<TextStyle> styles;
    std::vector<std::string> pictures;
    float width = 0;
    float longestWord = 0;
    bool isMixed = false; ///< Some run goes from right to left.
};

} // namespace gleanwick

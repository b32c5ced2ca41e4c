#pragma once

#include "engine/assets/sprite.h"
#include "engine/text/shaped_text.h"

namespace gleanwick {

class DrawList;

enum class TextAlign { Left, Center, Right };

/// What <wave> does: move, or stand still and be stressed by colour alone.
enum class TextMotion { Wavy, Still };

/// Room added between characters, words, lines and paragraphs, in hundredths of an em; negative values close up.
struct TextSpacing {
    float character = 0;
    float word = 0;
    float line = 0;
    float paragraph = 0;

    bool operator==(const TextSpacing&) const = default;
};

/// What decides the glyphs of a text.
struct TextSource {
    std::string text;
    Font font = Font::Rounded;
    bool bold = false;
    bool isLiteral = false;              ///< Tags show as they are typed.
    std::string spriteFolder = "glyphs"; ///< Where <sprite name=X> looks first; then "ui", then the name as it is.
    TextSpacing spacing;
};

/// How the glyphs are painted.
struct TextPaint {
    Color color = Color::Hex(0x4a3340);
    Color outlineColor = Color::Hex(0xfff6e5);
    float outlineWidth = 0;
    TextAlign align = TextAlign::Left;
    TextMotion motion = TextMotion::Wavy;
};

/// A piece of text that can be measured at once and drawn into a rectangle; the heart of `Text` and `WorldText`.
class TextBlock {
public:
    const TextSource& Source() const { return source; }
    TextSource& EditSource();
    const ShapedText& Shaped() const;

    /// The room that it takes at a font size when wrapped to `width`. An empty text is one line high.
    /// `lineCut` takes that many hundredths of an em from the spacing of its lines.
    Vec2 Measure(float fontSize, float width, int maxLines = 0, float lineCut = 0) const;

    /// Breaks the lines that `Draw` shows. Lines beyond `maxLines` (0: no limit) give way to an ellipsis.
    void Arrange(float fontSize, float width, int maxLines = 0, float lineCut = 0);
    Vec2 ArrangedSize() const { return arrangedSize; }

    /// Centred vertically in `area`. `opacity` also reaches inline pictures and coloured spans.
    void Draw(DrawList& list, const Rect& area, const TextPaint& paint, float opacity = 1);

private:
    class Pen;

    Sprite FindPicture(const std::string& name) const;
    void CutAfter(size_t lineCount, float widthInEm);
    std::vector<ShapedText::Line> Wrap(float widthInEm, float lineCut) const;
    void DrawLines(Pen& pen, const Rect& area, TextAlign align) const;

    TextSource source;
    mutable std::optional<ShapedText> shaped;
    std::optional<ShapedText> ellipsis;
    std::vector<ShapedText::Line> lines;
    std::vector<Sprite> pictures;
    float size = 0;
    Vec2 arrangedSize;
    float lastScale = 0;
    float glyphScale = 0;
};

} // namespace gleanwick

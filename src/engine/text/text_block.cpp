/*
 * Turns a text source into glyphs, breaks them into lines and paints them. Glyphs are shaped on
 * demand and kept until `EditSource` drops them. `Measure` wraps without storing lines, while
 * `Arrange` stores the lines, pictures and size that `Draw` reads. An edit clears the lines, so
 * `Draw` paints nothing until `Arrange` has run again. Line lengths stay in em until multiplied by
 * the font size, and y grows upwards.
 */
#include "engine/text/text_block.h"

#include "engine/base/time.h"
#include "engine/render/draw_list.h"
#include "engine/text/glyph_cache.h"

namespace gleanwick {
namespace {

constexpr Color StressedColor = Color::Hex(0xb8506b);
constexpr float WaveHeight = 0.08f;
// Radians: each glyph lags the one before by 0.55, so a wave spans about 11 glyphs (2π / 0.55),
// and at speed 6 a swing takes about one second.
constexpr float WaveStepPerGlyph = 0.55f;
constexpr double WaveSpeed = 6;

Vec2 SizeOf(const std::vector<ShapedText::Line>& lines) {
    Vec2 size{0, lines.empty() ? ShapedText::LineHeight : 0};
    for (const auto& line : lines)
        size = {std::max(size.x, line.width), size.y + line.height + line.gap};
    return size;
}

bool IsOverLimit(const std::vector<ShapedText::Line>& lines, int maxLines) {
    return maxLines > 0 && std::ssize(lines) > maxLines;
}

} // namespace

/// Puts glyphs on the list, either their outlines or their ink.
class TextBlock::Pen {
public:
    DrawList& list;
    const TextBlock& block;
    const TextPaint& paint;
    float opacity;
    bool isOnPixelGrid;
    bool drawsOutline = false;

    void Put(const ShapedText& text, size_t index, Vec2 position) {
        const ShapedText::Glyph& glyph = text.Glyphs()[index];
        const TextStyle& style = text.StyleOf(glyph);
        const float em = block.size * style.scale;
        // A moving glyph is not snapped to pixels, or the wave would advance in jumps.
        const bool moves = style.wavy && paint.motion == TextMotion::Wavy;
        position += glyph.offset * block.size;
        if (moves) {
            const double phase = Time::SinceStart() * WaveSpeed - static_cast<double>(index) * WaveStepPerGlyph;
            position.y += static_cast<float>(std::sin(phase)) * WaveHeight * em;
        }
        // `glyph.picture` indexes the sprites that `Arrange` collected in glyph order, so both
        // must count pictures alike.
        if (glyph.picture >= 0)
            PutPicture(block.pictures[static_cast<size_t>(glyph.picture)], position, em);
        else if (!glyph.isBlank)
            PutLetter(glyph, position, em, ColorOf(style), isOnPixelGrid && !moves);
    }

private:
    Color ColorOf(const TextStyle& style) const {
        // A span's own colour wins over the stress of a wave, and that over the paint. The paint's
        // alpha is taken out here because the return multiplies it in for every case.
        Color color = style.color ? Color::From(*style.color) : style.wavy ? StressedColor : paint.color.WithAlpha(1);
        if (drawsOutline) color = paint.outlineColor;
        return color.WithAlpha(color.a * paint.color.a * opacity);
    }

    void PutPicture(const Sprite& sprite, Vec2 position, float em) {
        if (!sprite || drawsOutline) return;
        // Keeps the aspect: at em 0.5 a sprite of 64 by 32 becomes 1.25 by 0.625. It is then
        // centred on the capitals, here 0.1375 below the baseline.
        const Vec2 pictureSize = sprite.Size() * (em * ShapedText::PictureHeight / sprite.Size().y);
        position.y += (em * ShapedText::CapHeight - pictureSize.y) / 2;
        list.AddSprite(sprite, Rect::FromSize(position, pictureSize),
                       Color::White().WithAlpha(paint.color.a * opacity));
    }

    void PutLetter(const ShapedText::Glyph& glyph, Vec2 position, float em, Color color, bool snaps) {
        const float scale = block.glyphScale;
        int subpixel = 0;
        if (snaps) {
            const Vec2 pixel = list.GetTransform().Point(position);
            const Vec2 snapped{std::floor(pixel.x), std::round(pixel.y)};
            // The fraction of a pixel picks one of the prepared shifts: with four steps, 10.6
            // gives shift 2 at pixel 10. A tiny negative x can leave a remainder that rounds to 1,
            // which the minimum keeps in range.
            subpixel =
                std::min(TruncToInt((pixel.x - snapped.x) * GlyphCache::SubpixelSteps), GlyphCache::SubpixelSteps - 1);
            // Back from pixels to block units. Dividing by the scale alone is enough because
            // snapping requires an upright, unmirrored transform of exactly that scale.
            position += (snapped - pixel) / scale;
        }
        const CachedGlyph& ink = GlyphCache::Get(*glyph.face, glyph.index, em * scale, subpixel,
                                                 drawsOutline ? paint.outlineWidth * scale : 0);
        // A colour glyph keeps its own colours; the text's colour only lends it its opacity.
        if (ink.isColour) color = Color::White().WithAlpha(color.a);
        if (ink.page)
            list.AddTexture(ink.page, {position + ink.place.min / scale, position + ink.place.max / scale}, ink.texels,
                            color);
    }
};

// Make changes through the reference before the text is shaped again; a later write through it
// would not drop the glyphs.
TextSource& TextBlock::EditSource() {
    shaped.reset();
    lines.clear();
    return source;
}

Sprite TextBlock::FindPicture(const std::string& name) const {
    for (const std::string& path : {source.spriteFolder + "/" + name, "ui/" + name, name})
        if (Sprite sprite = Sprite::Find(path)) return sprite;
    // An empty sprite gives an aspect of 0 in `Shaped`, which leaves the picture out.
    return {};
}

const ShapedText& TextBlock::Shaped() const {
    if (!shaped) {
        shaped.emplace(source.isLiteral ? ParsePlain(source.text) : ParseMarkup(source.text), source.font, source.bold,
                       [this](const std::string& name) {
                           const Sprite sprite = FindPicture(name);
                           return sprite ? sprite.Size().x / sprite.Size().y : 0;
                       });
        shaped->AddSpacing(source.spacing.character / 100, source.spacing.word / 100);
    }
    return *shaped;
}

std::vector<ShapedText::Line> TextBlock::Wrap(float widthInEm, float lineCut) const {
    std::vector<ShapedText::Line> wrapped = Shaped().Wrap(widthInEm);
    const float line = (source.spacing.line - lineCut) / 100;
    const float paragraph = source.spacing.paragraph / 100;
    if (line == 0 && paragraph == 0) return wrapped;
    const auto& glyphs = shaped->Glyphs();
    for (size_t i = 0; i < wrapped.size(); ++i) {
        ShapedText::Line& at = wrapped[i];
        // The last line gets no paragraph spacing, and an empty line has no last glyph to look at.
        const bool endsParagraph =
            i + 1 < wrapped.size() && at.end > at.first && glyphs[at.end - 1].after == ShapedText::Break::Forced;
        // Lines may close up, but never onto each other.
        at.gap = std::max(line + (endsParagraph ? paragraph : 0), -at.height * 3 / 4);
    }
    return wrapped;
}

Vec2 TextBlock::Measure(float fontSize, float width, int maxLines, float lineCut) const {
    auto wrapped = Wrap(width / fontSize, lineCut);
    if (IsOverLimit(wrapped, maxLines)) wrapped.resize(static_cast<size_t>(maxLines));
    return SizeOf(wrapped) * fontSize;
}

// Cutting comes before measuring, so that `arrangedSize` includes the ellipsis. Resetting the
// ellipsis first keeps one from an earlier, narrower layout from being drawn.
void TextBlock::Arrange(float fontSize, float width, int maxLines, float lineCut) {
    size = fontSize;
    lines = Wrap(width / size, lineCut);
    ellipsis.reset();
    if (IsOverLimit(lines, maxLines)) CutAfter(static_cast<size_t>(maxLines), width / size);
    arrangedSize = SizeOf(lines) * size;

    pictures.clear();
    for (const auto& glyph : shaped->Glyphs())
        if (glyph.picture >= 0) pictures.push_back(FindPicture(shaped->PictureOf(glyph)));
}

// Needs at least one line to keep. The last one is filled afresh from its first glyph, with the
// ellipsis counted in from the start, and may end inside a word.
void TextBlock::CutAfter(size_t lineCount, float widthInEm) {
    ellipsis.emplace(ParsePlain("…"), source.font, source.bold);
    lines.resize(lineCount);
    ShapedText::Line& last = lines.back();
    const auto& glyphs = shaped->Glyphs();
    last.width = ellipsis->Width();
    for (last.end = last.first; last.end < glyphs.size(); ++last.end) {
        const ShapedText::Glyph& glyph = glyphs[last.end];
        // With a width of 3, an ellipsis of 1 and advances of 0.8, two glyphs fit (2.6) and the
        // third would reach 3.4.
        if (glyph.after == ShapedText::Break::Forced || last.width + glyph.advance > widthInEm) break;
        last.width += glyph.advance;
    }
    // The ellipsis never stands inside a grapheme.
    while (last.end > last.first && last.end < glyphs.size() && glyphs[last.end].joinsPrevious)
        last.width -= glyphs[--last.end].advance;
}

void TextBlock::Draw(DrawList& list, const Rect& area, const TextPaint& paint, float opacity) {
    const Affine& transform = list.GetTransform();
    const float scale = transform.xAxis.Length();
    if (lines.empty() || scale <= 0 || !list.IsVisible(area.Grown(size))) return;

    // While the scale is being animated the glyphs of the size before are stretched, instead of drawing new ones for
    // every frame.
    if (scale == lastScale || glyphScale == 0 || std::abs(scale - glyphScale) > glyphScale / 4) glyphScale = scale;
    // A scale seen twice running counts as at rest. From glyphs made at 100, scales of 110 and 120
    // stretch them, a second 120 makes new ones, and a jump to 126 does so at once.
    lastScale = scale;

    Pen pen{list, *this, paint, opacity,
            transform.xAxis == Vec2{glyphScale, 0} && transform.yAxis == Vec2{0, glyphScale}};
    // The outlines of the whole block go first, so that none covers the ink of a neighbouring
    // letter.
    if (paint.outlineWidth > 0) {
        pen.drawsOutline = true;
        DrawLines(pen, area, paint.align);
        pen.drawsOutline = false;
    }
    DrawLines(pen, area, paint.align);
}

void TextBlock::DrawLines(Pen& pen, const Rect& area, TextAlign align) const {
    // The share of the spare width that goes to the left of a line: centred, a line of 6 in an
    // area of 10 starts at 2.
    const float share = align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
    float top = area.Center().y + arrangedSize.y / 2;
    // Outlives the loop because the ellipsis goes where the last line ended.
    Vec2 position;
    for (const auto& line : lines) {
        const float height = line.height * size;
        const float capHeight = height * ShapedText::CapHeight / ShapedText::LineHeight;
        // Centres the capitals in the line: with a height of 1.25 they are 0.7 high, and the
        // baseline lies 0.975 below the top.
        position = {area.min.x + (area.Width() - line.width * size) * share, top - (height + capHeight) / 2};
        // Moved on before the visibility test, so that a skipped line still takes its room.
        top -= height + line.gap * size;
        if (!pen.list.IsVisible(Rect::FromSize({position.x, top}, {line.width * size, height}).Grown(size))) continue;
        const auto put = [&](size_t i) {
            pen.Put(*shaped, i, position);
            position.x += shaped->Glyphs()[i].advance * size;
        };
        if (!shaped->IsMixed()) {
            for (size_t i = line.first; i < line.end; ++i)
                put(i);
        } else {
            for (const size_t i : shaped->VisualOrder(line))
                put(i);
        }
    }
    if (ellipsis) pen.Put(*ellipsis, 0, position);
}

} // namespace gleanwick

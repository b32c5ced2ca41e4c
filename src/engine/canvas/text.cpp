/*
 * Holds a text block together with the size rules for fitting it into a canvas element. Changes
 * that affect the layout mark it dirty; the measuring methods then ask for room at the font size,
 * Arrange picks the size that the given room allows, and Draw paints the block as Arrange left it.
 * Shaped widths are in ems, so they are multiplied by a size, and a room's width is divided by one
 * before wrapping.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/painter.h"

namespace gleanwick {
namespace {

constexpr int SmallestPercent = 60;
constexpr int PercentStep = 4;
constexpr float Slack = 0.5f;
/// A line's box is taller than its letters, so a text may be a little higher than its room.
constexpr float SpareLeading = 0.25f;

} // namespace

Text::Text(std::string text) {
    block.EditSource().text = std::move(text);
}

TextSource& Text::Edit() {
    MarkLayoutDirty();
    return block.EditSource();
}

void Text::Assign(std::string text, bool isLiteral) {
    if (text != GetText() || isLiteral != IsLiteral()) {
        TextSource& source = Edit();
        source.text = std::move(text);
        source.isLiteral = isLiteral;
    }
    // Passes the stored text, because the parameter may have been moved from by now.
    onTextChanged.Raise(GetText());
}

void Text::SetText(std::string text) {
    Assign(std::move(text), false);
}

void Text::SetLiteral(std::string text) {
    Assign(std::move(text), true);
}

void Text::SetFont(Font font) {
    if (font != GetFont()) Edit().font = font;
}

void Text::SetBold(bool bold) {
    if (bold != block.Source().bold) Edit().bold = bold;
}

void Text::SetSpriteFolder(std::string folder) {
    if (folder != block.Source().spriteFolder) Edit().spriteFolder = std::move(folder);
}

void Text::SetFontSize(float size) {
    // At least 1, because the shrinking steps are shares of this size and would stand still at
    // zero.
    fontSize = std::max(size, 1.0f);
    MarkLayoutDirty();
}

void Text::SetMaxLines(int count) {
    maxLines = count;
    MarkLayoutDirty();
}

void Text::SetSizeRange(float smallest, float largest) {
    smallestSize = std::max(smallest, 1.0f);
    largestSize = std::max(largest, *smallestSize);
    MarkLayoutDirty();
}

float Text::SmallestSize() const {
    // What may end in an ellipsis stays larger than what has to show whole.
    const int percent = maxLines > 0 ? (100 + SmallestPercent) / 2 : SmallestPercent;
    // At a font size of 28 this is 16.8 without a line limit and 22.4 with one, unless
    // SetSizeRange gave a size.
    return smallestSize.value_or(fontSize * static_cast<float>(percent) / 100);
}

void Text::SetSpacing(const TextSpacing& spacing) {
    if (spacing != Spacing()) Edit().spacing = spacing;
}

Graphic::Widths Text::MeasureWidths() const {
    const ShapedText& shaped = block.Shaped();
    // A limited text may be squeezed to two ems, or to its full width if that is less; an
    // unlimited one keeps its longest word whole.
    const float narrowest = maxLines > 0 ? std::min(shaped.Width(), 2.0f) : shaped.LongestWord();
    return {narrowest * fontSize, shaped.Width() * fontSize};
}

float Text::MeasureHeight(float width) const {
    // A word that is too long makes the text shrink instead of being cut in two.
    const float wordWidth = block.Shaped().LongestWord() * fontSize;
    // In a width of 60, a word of 90 is measured as if there were 90, since shrinking will make it
    // fit. The reach stops at 100, where 60% is needed.
    const float reach = Clamp(wordWidth, width, width * 100 / SmallestPercent);
    return block.Measure(fontSize, reach, maxLines).y;
}

bool Text::FitsAt(float size, Vec2 room, float lineCut) const {
    // Measured without the line limit, so that lines which an ellipsis would hide still count as
    // not fitting.
    const float height = block.Measure(size, room.x, 0, lineCut).y;
    return block.Shaped().LongestWord() * size <= room.x + Slack && height <= room.y + size * SpareLeading &&
           (maxLines == 0 || std::ssize(block.Shaped().Wrap(room.x / size)) <= maxLines);
}

void Text::Arrange(const Rect& content) {
    place = content;
    const float smallest = SmallestSize();
    const auto sizeAt = [this](int steps) {
        const int percent = 100 - PercentStep * steps;
        // From 28 the sizes go 28, 26.88, 25.76 and so on. With a largest size the steps start
        // there but are still 4% of the font size.
        return largestSize ? *largestSize - fontSize * static_cast<float>(PercentStep * steps) / 100
                           : fontSize * static_cast<float>(percent) / 100;
    };
    int steps = 0;
    float size = sizeAt(0);
    float lineCut = 0;
    // At each size the lines may close up first.
    const auto fitsAtSize = [&] {
        for (const float cut : {0.0f, lineSpacingAdjustment}) {
            lineCut = cut;
            if (FitsAt(size, content.Size(), cut)) return true;
        }
        return false;
    };
    // The smallest size is tried too, and then the loop ends whether it fits or not, with the
    // lines closed up as far as allowed.
    while (!fitsAtSize() && size > smallest) {
        size = std::max(sizeAt(++steps), smallest);
    }
    block.Arrange(size, content.Width(), maxLines, lineCut);
    const Vec2 taken = block.ArrangedSize();
    fits =
        GetText().empty() || (taken.x <= content.Width() + Slack && taken.y <= content.Height() + size * SpareLeading);
}

Rect Text::InkRect() const {
    // Takes a quarter of the font size off the top and the bottom, 14 in all at 28, to leave out
    // the leading.
    const Vec2 size = block.ArrangedSize() - Vec2{0, fontSize * SpareLeading * 2};
    const float share = paint.align == TextAlign::Left ? 0 : paint.align == TextAlign::Center ? 0.5f : 1;
    return Rect::FromSize(place.min + (place.Size() - size) * Vec2{share, 0.5f}, size);
}

void Text::Draw(Painter& painter, const Rect& /*area*/, const Rect& content) {
    block.Draw(painter.List(), content, paint, painter.ContentAlpha());
}

} // namespace gleanwick

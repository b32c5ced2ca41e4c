#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/theme.h"
#include "engine/text/text_block.h"

namespace gleanwick {

/// Text on a canvas. It asks for the room that it needs, wraps when it gets less width, and shrinks (to 60%, or to its
/// smallest size) when that is not enough. See markup.h for its tags.
class Text : public Graphic {
public:
    TextPaint paint;
    /// Raised with the new text after every `SetText` and `SetLiteral`, changed or not: a text with a change event.
    Event<const std::string&> onTextChanged;
    /// How many hundredths of an em its lines may close up before it shrinks.
    float lineSpacingAdjustment = 0;

    explicit Text(std::string text = "");

    const std::string& GetText() const { return block.Source().text; }
    void SetText(std::string text);
    /// For typed names and chat text: nothing in it is read as a tag.
    void SetLiteral(std::string text);
    bool IsLiteral() const { return block.Source().isLiteral; }

    Font GetFont() const { return block.Source().font; }
    void SetFont(Font font);
    void SetBold(bool bold);
    /// The art folder in which <sprite name=X> looks first.
    void SetSpriteFolder(std::string folder);
    float FontSize() const { return fontSize; }
    void SetFontSize(float size);
    /// With a limit the text first shrinks and then ends in an ellipsis. 0 is no limit.
    void SetMaxLines(int count);
    /// Where there is room it is drawn as large as `largest`, and where there is not it shrinks down to `smallest`,
    /// whatever its font size; the font size is what it asks room for.
    void SetSizeRange(float smallest, float largest);
    float SmallestSize() const;
    float LargestSize() const { return largestSize.value_or(fontSize); }
    const TextSpacing& Spacing() const { return block.Source().spacing; }
    void SetSpacing(const TextSpacing& spacing);

    Color GetColor() const { return paint.color; }
    void SetColor(Color color) { paint.color = color; }
    void SetMotion(TextMotion motion) { paint.motion = motion; }

    /// Lays the canvas out for the present text now.
    void ForceMeshUpdate() { GetElement().UpdateLayout(); }

    /// As last laid out: where the letters are in the element's space, and whether they all have room.
    Rect InkRect() const;
    bool Fits() const { return fits; }

    Widths MeasureWidths() const override;
    float MeasureHeight(float width) const override;
    void Arrange(const Rect& content) override;
    void Draw(Painter& painter, const Rect& area, const Rect& content) override;

private:
    TextSource& Edit();
    void Assign(std::string text, bool isLiteral);
    bool FitsAt(float size, Vec2 room, float lineCut) const;

    TextBlock block;
    float fontSize = Theme::TextSize;
    int maxLines = 0;
    std::optional<float> smallestSize;
    std::optional<float> largestSize;
    Rect place;
    bool fits = true;
};

} // namespace gleanwick

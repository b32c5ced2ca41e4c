#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

namespace gleanwick {

/// A bold, outlined text among the world's sprites, centred on its object. It is never shown mirrored. For a text on a
/// plate, or anything with a layout, use a `WorldCanvas`.
class WorldText : public Renderer {
public:
    /// The font size and the outline width of `paint` are in world units.
    float fontSize = 0.5f;
    float maxWidth = Infinity;
    TextPaint paint{.outlineWidth = 0.07f, .align = TextAlign::Center};

    explicit WorldText(std::string text = "");

    const std::string& GetText() const { return block.Source().text; }
    void SetText(std::string text);
    void SetFont(Font font);
    Vec2 Size() const { return block.Measure(fontSize, maxWidth); }

protected:
    void Draw(DrawList& list) override;

private:
    TextSource& Edit();

    TextBlock block;
    Vec2 arrangedFor;
};

} // namespace gleanwick

/*
 * Draws a text block centred on its object, arranging it again only after an edit or a change of
 * font size or width.
 */
#include "engine/text/world_text.h"

#include "engine/render/draw_list.h"

namespace gleanwick {

WorldText::WorldText(std::string text) {
    Edit().bold = true;
    SetText(std::move(text));
}

TextSource& WorldText::Edit() {
    arrangedFor = {};
    return block.EditSource();
}

void WorldText::SetText(std::string text) {
    Edit().text = std::move(text);
}

void WorldText::SetFont(Font font) {
    Edit().font = font;
}

void WorldText::Draw(DrawList& list) {
    if (arrangedFor != Vec2{fontSize, maxWidth}) {
        arrangedFor = {fontSize, maxWidth};
        block.Arrange(fontSize, maxWidth);
    }
    Affine transform = list.GetTransform();
    // A negative determinant means a mirrored transform; turning the x axis round makes the text
    // readable again.
    if (transform.Determinant() < 0) transform.xAxis = -transform.xAxis;
    list.SetTransform(transform);
    block.Draw(list, Rect::Around({}, block.ArrangedSize()), paint);
}

} // namespace gleanwick

/*
 * Paints a plate as a darker lip with the face over it, and reads hover and press from the
 * element's control, if it has one. The lip is also a content inset, so it takes part in layout as
 * well as in drawing.
 */
#include "engine/canvas/plate.h"

#include "engine/canvas/selectable.h"
#include "engine/render/draw_list.h"

namespace gleanwick {
namespace {

constexpr float HoverLift = 2;
constexpr float HoverLight = 0.4f;
constexpr float PressShade = 0.1f;

} // namespace

PlateShape& Plate::EditShape() {
    MarkLayoutDirty();
    return shape;
}

void Plate::Draw(Painter& painter, const Rect& area, const Rect& /*content*/) {
    if (fillAmount <= 0) return;
    Rect face = Insets(0, 0, 0, shape.lip).Shrink(area);
    // The radius is limited to half the face, so a pill's 1000 gives half circles at its ends.
    const float radius = std::min({shape.radius, face.Width() / 2, shape.isOpenBelow ? Infinity : face.Height() / 2});
    // The painted part is never narrower than its two rounded corners: a width of 100 with radius
    // 10, half filled, shows 20 + 80 / 2 = 60.
    face.max.x = Lerp(face.min.x + 2 * radius, face.max.x, fillAmount);

    Color fill = color;
    Color outline = outlineColor;
    float lift = 0;
    if (const Selectable* control = GetElement().Control()) {
        fill = Lerp(fill, Color::White().WithAlpha(fill.a), control->Hover() * HoverLight);
        fill = Palette::Darker(fill, control->Press() * PressShade);
        outline = Lerp(outline, Palette::Ink, control->Hover());
        // A full press overrides the hover lift: with a lip of 6 the face sinks by 5.
        lift = Lerp(control->Hover() * HoverLift, -std::max(shape.lip - 1, 1.0f), control->Press());
    }

    // The lip comes before the move, so it stays in place while the face rises or sinks over it.
    if (shape.lip > 0) DrawLip(painter, {area.min, {face.max.x, face.max.y + lift}}, radius);
    if (shape.isOpenBelow) {
        painter.list.PushClip(painter.transform.Bounds(painter.Snap(Insets(1, 2 * HoverLift, 1, 0).Grow(area))));
        // The rounded bottom and its outline are pushed below the clip, which leaves the sides
        // running straight down to the edge.
        face.min.y -= radius + 2 * HoverLift;
    }
    painter.Move({0, lift});
    painter.Box(face, radius, fill, shape.outline, outline);
    if (shape.isOpenBelow) painter.list.PopClip();
}

void Plate::DrawLip(const Painter& painter, const Rect& area, float radius) const {
    // Only the strip that shows below the face is painted.
    const float top = std::min(area.max.y - shape.lip, area.min.y + 2 * radius + 2 * shape.lip);
    painter.Box({area.min, {area.max.x, std::max(top, area.min.y + 2 * radius)}}, radius, Palette::Darker(color, 0.36f),
                shape.outline, outlineColor);
}

} // namespace gleanwick

/*
 * Measures, places and draws a sprite according to its fit. `ShownPart` says which part of the
 * page counts; measuring takes the proportions from it, and `PlaceIn` scales and centres the whole
 * page by it. `Draw` then uncovers the picture by `fillAmount`, with a clip or, for the clockwise
 * fill, with a pie.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/painter.h"
#include "engine/render/draw_list.h"

#include <array>

namespace gleanwick {
namespace {

/// A pie is drawn by quarters, since each polygon has to be convex.
void AddPie(DrawList& list, const Sprite& sprite, const Rect& area, float amount, Color tint,
            const Material& material) {
    // The full diagonal, so that even the straight edge of a quarter slice, at 0.71 of it from the
    // centre, passes outside the corners, which are at 0.5.
    const float reach = area.Size().Length();
    // Zero turns is straight up and 0.25 is to the right.
    const auto rim = [&](float turns) {
        return area.Center() + Vec2{std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi)} * reach;
    };
    // An amount of 0.6 gives three slices: two full quarters and one from 0.5 to 0.6.
    for (int quarter = 0; static_cast<float>(quarter) < amount * 4; ++quarter) {
        const float from = static_cast<float>(quarter) / 4;
        const std::array slice{area.Center(), rim(std::min(amount, from + 0.25f)), rim(from)};
        list.AddSpritePart(sprite, area, slice, tint, material);
    }
}

} // namespace

void Image::SetSprite(Sprite value) {
    if (value == sprite) return;
    sprite = std::move(value);
    const Layout& layout = GetElement().GetLayout();
    // With both width and height fixed, the picture has no say in the element's size.
    if (!layout.width || !layout.height) MarkLayoutDirty();
}

void Image::SetSprite(Sprite value, Material newMaterial) {
    SetSprite(std::move(value));
    material = std::move(newMaterial);
}

/// In pixels of the art, from the page's bottom left.
Rect Image::ShownPart() const {
    if (!sprite) return {};
    if (fit != ImageFit::Painted) return {{}, sprite.Size()};
    const Rect page = sprite.Bounds();
    const Rect painted = sprite.PaintedBounds();
    // Pixels per unit of the bounds: a page from -2 to 2 that is 400 pixels wide gives 100, so
    // paint from -1 to 1 becomes 100 to 300.
    const Vec2 scale = sprite.Size() / page.Size();
    return {(painted.min - page.min) * scale, (painted.max - page.min) * scale};
}

Graphic::Widths Image::MeasureWidths() const {
    const Vec2 size = ShownPart().Size();
    if (size.y <= 0 || (fit != ImageFit::Contain && fit != ImageFit::Painted)) return {};
    // A 200 by 100 picture in an element with a fixed height of 50 asks for a width of 100.
    const float width = size.x * GetElement().GetLayout().height.value_or(size.y) / size.y;
    return {width, width};
}

float Image::MeasureHeight(float width) const {
    const Vec2 size = ShownPart().Size();
    if (size.x <= 0 || (fit != ImageFit::Contain && fit != ImageFit::Painted)) return 0;
    // Only a fixed width enlarges the picture: given 400, a 200 by 100 one becomes 200 high with
    // it and stays 100 without.
    return size.y * (GetElement().GetLayout().width ? width : std::min(width, size.x)) / size.x;
}

/// Where the whole page goes.
Rect Image::PlaceIn(const Rect& room) const {
    if (fit == ImageFit::Stretch || fit == ImageFit::NineSlice) return room;
    const Rect part = ShownPart();
    // Divides by the part's size, so `Draw` turns an empty part away beforehand.
    const Vec2 ratio = room.Size() / part.Size();
    const float scale = fit == ImageFit::Cover ? std::max(ratio.x, ratio.y) : std::min({ratio.x, ratio.y, maxScale});
    // Centres the part, not the page, which may therefore reach beyond the room: paint of 50 by 50
    // around (40, 40), in a room of 100 by 100, doubles and puts the page's corner at (-30, -30).
    return Rect::FromSize(room.Center() - part.Center() * scale, sprite.Size() * scale);
}

void Image::Draw(Painter& painter, const Rect& area, const Rect& content) {
    if (ShownPart().IsEmpty() || color.a <= 0 || fillAmount <= 0) return;
    // These two fill the whole element and ignore its padding; the others stay within the content.
    const bool isGround = fit == ImageFit::NineSlice || fit == ImageFit::Cover;
    const Rect place = PlaceIn(isGround ? area : content);
    const Color tint = color.WithAlpha(color.a * painter.ContentAlpha());
    const Material toned = painter.Tone(material);
    DrawList& list = painter.List();
    if (fill == ImageFill::Clockwise && fillAmount < 1) return AddPie(list, sprite, place, fillAmount, tint, toned);

    Rect shown = fit == ImageFit::Cover ? area : place;
    const float amount = std::min(fillAmount, 1.0f);
    // A partial fill narrows the clip and not the place, so the picture is cut rather than
    // squeezed: 0.25 of a width of 200 shows the left 50.
    shown.max = shown.min + shown.Size() * (fill == ImageFill::BottomToTop ? Vec2{1, amount} : Vec2{amount, 1});
    const bool isCut = amount < 1 || fit == ImageFit::Cover;
    if (isCut) list.PushClip(painter.transform.Bounds(shown));
    if (fit == ImageFit::NineSlice) {
        list.AddNineSlice(sprite, place, 1, tint, toned);
    } else {
        list.AddSprite(sprite, place, tint, toned);
    }
    if (isCut) list.PopClip();
}

} // namespace gleanwick

/*
 * Turns shapes given in an element's space into entries of the draw list, with colours faded and
 * greyed on the way. List sets the list's transform anew before each use, because Stroke leaves a
 * transform of its own behind. Glide holds a value that moves only when Follow is called.
 */
#include "engine/canvas/painter.h"

#include "engine/base/time.h"
#include "engine/canvas/theme.h"
#include "engine/render/draw_list.h"

namespace gleanwick {
namespace {

constexpr float DimmedShare = 0.6f;
constexpr double GlideRate = 24;

} // namespace

void Painter::ScaleAbout(Vec2 point, float factor) {
    transform = transform * Affine::From(point * (1 - factor), 0, {factor, factor});
}

Color Painter::Tone(Color color) const {
    return Lerp(color, Theme::Disabled, dimness * DimmedShare).WithAlpha(color.a * alpha);
}

Material Painter::Tone(Material material) const {
    if (dimness > 0) material.saturation = 1 - DimmedShare;
    return material;
}

DrawList& Painter::List() const {
    list.SetTransform(transform);
    return list;
}

Rect Painter::Snap(const Rect& area) const {
    // A turned area has no edges along the pixels, and a flattened one would divide by zero below.
    if (transform.xAxis.y != 0 || transform.Determinant() == 0) return area;
    const auto snap = [this](Vec2 point) {
        // The rounding is done in pixels and brought back by the scale: at scale 2, 10.3 lies on
        // pixel 20.6, which rounds to 21 and gives 10.5.
        const Vec2 pixel = transform.Point(point);
        return point +
               (Vec2{std::round(pixel.x), std::round(pixel.y)} - pixel) / Vec2{transform.xAxis.x, transform.yAxis.y};
    };
    return {snap(area.min), snap(area.max)};
}

float Painter::Snap(float thickness) const {
    const float scale = transform.xAxis.Length();
    return thickness > 0 && scale > 0 ? std::max(1.0f, std::round(thickness * scale)) / scale : 0;
}

void Painter::Box(const Rect& area, float radius, Color fill, float outlineWidth, Color outline) const {
    if (area.IsEmpty()) return;
    if (radius <= 0 && outlineWidth <= 0) return List().AddRect(Snap(area), Tone(fill));
    List().AddRoundedRect(Snap(area), radius, Tone(fill), Snap(outlineWidth), Tone(outline));
}

void Painter::Stroke(std::initializer_list<Vec2> points, float width, Color color) const {
    for (const Vec2* from = points.begin(); from + 1 < points.end(); ++from) {
        const Vec2 step = from[1] - from[0];
        // Two equal points have no direction. Any will do, as the empty rectangle grown by half
        // the width becomes a round dot.
        const Vec2 along = step == Vec2{} ? Vec2{1, 0} : step.Normalized();
        list.SetTransform(transform * Affine{along, {-along.y, along.x}, *from});
        list.AddRoundedRect(Rect{{}, {step.Length(), 0}}.Grown(width / 2), width / 2, Tone(color));
    }
}

void Painter::Picture(const Sprite& sprite, const Rect& area, Color tint, const Material& material) const {
    List().AddSprite(sprite, area, tint.WithAlpha(tint.a * ContentAlpha()), Tone(material));
}

float Glide::Follow(float target) {
    const double now = Time::SinceStart();
    // What remains depends on the time passed and not on the number of frames: after 1/24 of a
    // second it is 1/e, about 37%. The first call lands on the target at once.
    const auto remaining = lastTime < 0 ? 0.0f : static_cast<float>(std::exp((lastTime - now) * GlideRate));
    lastTime = now;
    value = Lerp(target, value, remaining);
    if (std::abs(value - target) < 0.01f) value = target;
    return value;
}

} // namespace gleanwick

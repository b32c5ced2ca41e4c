#pragma once

#include "engine/base/math.h"

#include <initializer_list>

namespace gleanwick {

class DrawList;
class Sprite;
struct Material;

/// Draws in an element's own space, faded and greyed as its ancestors ask, with straight edges on whole pixels.
struct Painter {
    DrawList& list;
    Affine transform;
    float alpha = 1;
    /// 1 inside a disabled control.
    float dimness = 0;
    bool isClipped = false;

    void Move(Vec2 offset) { transform.origin = transform.Point(offset); }
    void ScaleAbout(Vec2 point, float factor);

    /// A colour as it shows here.
    Color Tone(Color color) const;
    Material Tone(Material material) const;
    /// The opacity of what cannot be greyed: text and pictures.
    float ContentAlpha() const { return alpha * (1 - dimness / 2); }
    /// The list, set up for drawing in this space.
    DrawList& List() const;

    Rect Snap(const Rect& area) const;
    /// A thickness as a whole number of pixels, at least one.
    float Snap(float thickness) const;

    void Box(const Rect& area, float radius, Color fill, float outlineWidth = 0, Color outline = {}) const;
    /// A line with round ends and joins.
    void Stroke(std::initializer_list<Vec2> points, float width, Color color) const;
    void Picture(const Sprite& sprite, const Rect& area, Color tint, const Material& material) const;
};

/// A value that glides after its target while it is being drawn, so idle controls need no per-frame update.
class Glide {
public:
    float Follow(float target);
    float Value() const { return value; }

private:
    float value = 0;
    double lastTime = -1;
};

} // namespace gleanwick

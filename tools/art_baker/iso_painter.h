#pragma once

#include "engine/base/math.h"

#include <span>
#include <string>
#include <vector>

namespace gleanwick {

/// Which way a surface looks, and so how the light falls on it.
enum class Facing { Viewer, Top, Left, Right };

struct IsoStyle {
    std::string color;
    float outline = 2;
    float alpha = 1;
    bool isShaded = true;
};

/// Writes outlined, shaded shapes as SVG. Points are in pixels from the pivot, with y downwards.
class IsoPainter {
public:
    void Polygon(std::span<const Vec2> points, const IsoStyle& style, Facing facing);
    /// The solid between two level rings of as many points.
    void Prism(std::span<const Vec2> bottom, std::span<const Vec2> top, const IsoStyle& style, const std::string& lid,
               bool isCircle);
    void Ball(Vec2 centre, float radius, const IsoStyle& style);
    /// An outlined bar, or with no outline a plain line.
    void Stroke(std::span<const Vec2> points, float width, const IsoStyle& style);
    void Shadow(std::span<const Vec2> points);
    void BeginClip(std::span<const Vec2> points);
    void BeginTransform(const Affine& transform);
    void End() { svg += "</g>\n"; }
    void Raw(const std::string& text) { svg += text + "\n"; }

    std::string TakeSvg();
    /// Holds everything painted so far, with room to spare for hand-written SVG.
    Rect Page() const;

private:
    std::string Points(std::span<const Vec2> points);
    void Fill(std::span<const Vec2> points, const IsoStyle& style, Facing facing);
    void Tint(std::span<const Vec2> points, Facing facing, float alpha);
    void Outline(std::span<const Vec2> points, const IsoStyle& style);

    std::string svg;
    Rect extent;
    int clipCount = 0;
};

/// The corners of a rectangle, rounded by that radius; with the largest radius a square gives a circle.
std::vector<Vec2> RoundedRectangle(const Rect& rect, float radius);

} // namespace gleanwick

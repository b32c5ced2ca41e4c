/*
 * Writes shapes as SVG text, in pixels that run downwards, and shades them by the side they face.
 * Coordinates of shapes pass through Points, which widens the extent as it formats them, and Page
 * later derives the picture's page from that. The text can be taken layer by layer while the
 * extent and the clip count go on, so layers share a page and their clip names stay distinct when
 * they are joined.
 */
#include "iso_painter.h"

#include <fmt/format.h>

#include <utility>

namespace gleanwick {

namespace {

constexpr std::string_view Ink = "#4a3340";
constexpr std::string_view Cream = "#fff6e5";
constexpr std::string_view Plum = "#7b5477";
constexpr float RoomForRawSvg = 160;
constexpr int StepsPerCorner = 10;

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    // On a grid, points that nearly coincide do so exactly and cannot fool the test for a turn.
    for (Vec2& point : points)
        point = Vec2{std::round(point.x * 16), std::round(point.y * 16)} / 16;
    std::ranges::sort(points, {}, [](Vec2 p) { return std::pair(p.x, p.y); });
    std::vector<Vec2> hull;
    // One pass along the sorted points builds one side of the hull, and the second runs back along
    // the other. Points on a straight edge are dropped. The test for emptiness guards the pop_back
    // below.
    for (int pass = 0; pass < 2 && !points.empty(); ++pass) {
        const std::size_t start = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= start + 2 &&
                   Affine{hull.back() - hull.end()[-2], point - hull.back()}.Determinant() <= 0) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The last point of a pass is the first of the next.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

// The part of a ring's front that faces right: from its nearest corner on, or the right third of a round one.
void AddRightSide(std::span<const Vec2> ring, bool isCircle, std::vector<Vec2>& side) {
    const Vec2 nearest = std::ranges::max(ring, {}, &Vec2::y);
    const Vec2 rightmost = std::ranges::max(ring, {}, &Vec2::x);
    const float from = isCircle ? Lerp(nearest.x, rightmost.x, 0.3f) : nearest.x;
    for (const Vec2 point : ring) {
        // For a box with corners at (0, 0), (32, -16), (0, -32) and (-32, -16), this keeps the
        // first two: the near corner and the right one.
        if (point.x >= from - 0.001f && point.y >= rightmost.y - 0.001f) side.push_back(point);
    }
}

} // namespace

void IsoPainter::Polygon(std::span<const Vec2> points, const IsoStyle& style, Facing facing) {
    Fill(points, style, facing);
    Outline(points, style);
}

void IsoPainter::Prism(std::span<const Vec2> bottom, std::span<const Vec2> top, const IsoStyle& style,
                       const std::string& lid, bool isCircle) {
    std::vector<Vec2> all(bottom.begin(), bottom.end());
    all.insert(all.end(), top.begin(), top.end());
    // The hull around both rings is the outline of the whole body, also when it narrows towards
    // the top.
    const std::vector<Vec2> body = ConvexHull(all);
    std::vector<Vec2> right;
    AddRightSide(bottom, isCircle, right);
    AddRightSide(top, isCircle, right);

    Fill(body, style, Facing::Left);
    // The left shade of 0.08 already covers the body. A further 0.27 * 0.76 on top comes to about
    // 0.27 in all, the strength of a right side alone.
    if (style.isShaded) Tint(ConvexHull(right), Facing::Right, style.alpha * 0.76f); // on top of the left's shade
    IsoStyle edge = style;
    edge.outline = std::min(style.outline, 1.4f);
    const float width = std::ranges::max(top, {}, &Vec2::x).x - std::ranges::min(top, {}, &Vec2::x).x;
    // Only a box with sharp corners has four points. The line joins the nearest corners of both
    // rings, and narrow boxes go without it.
    if (bottom.size() == 4 && width > 16) {
        Outline(std::array{std::ranges::max(bottom, {}, &Vec2::y), std::ranges::max(top, {}, &Vec2::y)}, edge);
    }
    edge.color = lid;
    // The lid must come after the body, whose fill covers it, and the body's thicker outline after
    // the lid.
    Polygon(top, edge, Facing::Top);
    Outline(body, style);
}

void IsoPainter::Ball(Vec2 centre, float radius, const IsoStyle& style) {
    const std::vector<Vec2> disc = RoundedRectangle(Rect::Around(centre, Vec2{2, 2} * radius), radius);
    Fill(disc, style, Facing::Right);
    // The unshaded disc reaches 0.17 + 0.82 = 0.99 radii from the centre, so it stays inside and
    // leaves the shade as a crescent at the lower right.
    Fill(RoundedRectangle(Rect::Around(centre - Vec2{0.12f, 0.12f} * radius, Vec2{1.64f, 1.64f} * radius), radius),
         style, Facing::Viewer);
    Fill(RoundedRectangle(Rect::Around(centre - Vec2{0.35f, 0.38f} * radius, Vec2{0.45f, 0.45f} * radius), radius),
         {std::string(Cream), 0, 0.6f}, Facing::Viewer);
    Outline(disc, style);
}

void IsoPainter::Stroke(std::span<const Vec2> points, float width, const IsoStyle& style) {
    const auto line = [&](std::string_view color, float lineWidth) {
        svg += fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="{}" stroke-opacity="{}"/>)"
                           "\n",
                           Points(points), color, lineWidth, style.alpha);
    };
    // Lies under the coloured line and shows on both sides: a width of 3 with an outline of 2
    // gives 6.4 of ink, 1.7 on each side.
    if (style.outline > 0) line(Ink, width + style.outline * 1.7f);
    line(style.color, width);
}

void IsoPainter::Shadow(std::span<const Vec2> points) {
    // `opacity` fades fill and stroke as one, so they do not darken where they overlap.
    svg += fmt::format(R"(<polygon points="{0}" fill="{1}" stroke="{1}" stroke-width="9" opacity=".09"/>)"
                       R"(<polygon points="{0}" fill="{1}" stroke="{1}" opacity=".16"/>)"
                       "\n",
                       Points(points), Plum);
}

void IsoPainter::BeginClip(std::span<const Vec2> points) {
    // Opens a group that the caller has to close with End.
    svg +=
        fmt::format(R"svg(<clipPath id="clip{0}"><polygon points="{1}"/></clipPath><g clip-path="url(#clip{0})">)svg",
                    ++clipCount, Points(points));
}

void IsoPainter::BeginTransform(const Affine& t) {
    // Just the origin is measured where it lands. The rest of the group relies on the room that
    // Page adds.
    extent = extent.Union({t.origin, t.origin});
    svg += fmt::format(R"svg(<g transform="matrix({} {} {} {} {} {})">)svg", t.xAxis.x, t.xAxis.y, t.yAxis.x, t.yAxis.y,
                       t.origin.x, t.origin.y);
}

std::string IsoPainter::TakeSvg() {
    return std::exchange(svg, "");
}

Rect IsoPainter::Page() const {
    const Rect roomy = extent.Grown(RoomForRawSvg);
    // To multiples of 8, so 163 becomes 160.
    const auto snap = [](Vec2 point) { return Vec2{std::round(point.x / 8), std::round(point.y / 8)} * 8; };
    return {snap(roomy.min), snap(roomy.max)};
}

std::string IsoPainter::Points(std::span<const Vec2> points) {
    std::string text;
    for (const Vec2 point : points) {
        extent = extent.Union({point, point});
        text += fmt::format("{:.2f},{:.2f} ", point.x, point.y);
    }
    return text;
}

void IsoPainter::Fill(std::span<const Vec2> points, const IsoStyle& style, Facing facing) {
    if (style.color == "none") return;
    svg += fmt::format(R"(<polygon points="{}" fill="{}" fill-opacity="{}" stroke="none"/>)"
                       "\n",
                       Points(points), style.color, style.alpha);
    if (style.isShaded) Tint(points, facing, style.alpha);
}

// Light is laid over a colour rather than mixed into it, so that it stays right when the colour is replaced.
void IsoPainter::Tint(std::span<const Vec2> points, Facing facing, float alpha) {
    // Also ends the recursion, as the Fill below passes Viewer.
    if (facing == Facing::Viewer) return;
    const float strength = facing == Facing::Top ? 0.2f : facing == Facing::Left ? 0.08f : 0.27f;
    Fill(points, {std::string(facing == Facing::Top ? Cream : Plum), 0, strength * alpha}, Facing::Viewer);
}

void IsoPainter::Outline(std::span<const Vec2> points, const IsoStyle& style) {
    if (style.outline <= 0) return;
    // Names no stroke colour, so the line takes the one set on the document.
    svg += fmt::format(R"(<polygon points="{}" fill="none" stroke-width="{}"/>)"
                       "\n",
                       Points(points), style.outline);
}

std::vector<Vec2> RoundedRectangle(const Rect& rect, float radius) {
    // A radius too large shrinks to half the shorter side: a 4 by 2 rectangle with radius 5 gets 1
    // and round ends.
    radius = std::max(std::min({radius, rect.Width() / 2, rect.Height() / 2}), 0.0f);
    const Rect inner = rect.Grown(-radius);
    const std::array centres{inner.max, Vec2{inner.min.x, inner.max.y}, inner.min, Vec2{inner.max.x, inner.min.y}};
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        // Without a radius each corner gives a single point, and Prism knows a sharp box by these
        // four. Otherwise there are 11 per corner, 44 in all.
        for (int step = 0; step <= (radius > 0 ? StepsPerCorner : 0); ++step) {
            const float angle = (static_cast<float>(corner) + static_cast<float>(step) / StepsPerCorner) * Pi / 2;
            points.push_back(centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    return points;
}

} // namespace gleanwick

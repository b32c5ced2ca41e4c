/*
 * Interpolates between points with cubic segments, whose end slopes TangentAt derives from the
 * neighbouring segments.
 */
#include "engine/base/curve.h"

namespace gleanwick {
namespace {

float Slope(Vec2 from, Vec2 to) {
    // Points that share an x count as level, which avoids dividing by zero.
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

// The harmonic mean of the neighbouring slopes keeps each segment between its two points.
float TangentAt(const std::vector<Vec2>& points, std::size_t i) {
    if (i == 0) return Slope(points[0], points[1]);
    const float before = Slope(points[i - 1], points[i]);
    if (i + 1 == points.size()) return before;
    const float after = Slope(points[i], points[i + 1]);
    // Slopes of 1 and 3 give 6 / 4 = 1.5; where the direction turns, the tangent is level and the
    // peak stays at its point.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

float Curve::Evaluate(float x) const {
    if (points.empty()) return 0;
    // The negated test catches NaN too. A single point never gets past these two checks, so the
    // search below has at least two.
    if (!(x > points.front().x)) return points.front().y;
    if (x >= points.back().x) return points.back().y;

    std::size_t next = 1;
    while (points[next].x < x) {
        ++next;
    }
    const Vec2 from = points[next - 1];
    const Vec2 to = points[next];
    const float t = InverseLerp(from.x, to.x, x);
    // This term vanishes at both ends of the segment, so it shapes the slope without moving the
    // points.
    const float bend = (1 - t) * TangentAt(points, next - 1) - t * TangentAt(points, next);
    return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + (to.x - from.x) * t * (1 - t) * bend;
}

} // namespace gleanwick

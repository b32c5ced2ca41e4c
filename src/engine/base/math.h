/*
 * Supplies small value types for 2D points, integer cells, rectangles, affine maps and colours,
 * with the scalar helpers they rest on. Clamp sits at the bottom: the conversions to int, the
 * integer vector arithmetic and the conversion of colour channels to bytes go through it, so
 * numbers out of range saturate there instead of overflowing. Plain float arithmetic has no such
 * limit. The types are passed and returned by value and share no state.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

namespace gleanwick {

inline constexpr float Pi = 3.14159265f;
inline constexpr float DegreesToRadians = Pi / 180.0f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Unlike std::clamp, safe for crossed bounds (the lower one is tested first). NaN gives the lower bound.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    // The negated test is what catches NaN, since any comparison with it is false. With crossed
    // bounds, Clamp(5, 10, 0) stops at the first test and gives 10.
    return !(value >= low) ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// 0 to 1 as 0 to 255, to the nearest.
constexpr std::uint8_t ToByte(float fraction) {
    return static_cast<std::uint8_t>(Clamp01(fraction) * 255 + 0.5f); // NOLINT(bugprone-incorrect-roundings): never < 0
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    // At t = 1 float rounding can leave the result slightly off `to`, so don't compare it for
    // equality.
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, in 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero, hence the early 0. Descending ends work too: from 10 to 0,
    // the value 7.5 gives -2.5 / -10 = 0.25.
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    // Clamping the difference prevents overshooting: from 2 to 10 by 3 gives 5, while from 9 to 10
    // by 3 gives 10. Expects maxStep not to be negative.
    return from + Clamp(to - from, -maxStep, maxStep);
}

// Conversions to int saturate, and NaN gives 0, so no number from a file can make them undefined.

constexpr int TruncToInt(double value) {
    // The clamp has to come before the cast, because casting a double outside the range of int is
    // undefined. Both limits are exact as doubles.
    return value != value ? 0 : static_cast<int>(Clamp(value, double{INT32_MIN}, double{INT32_MAX}));
}

/// Ties go to the even neighbour.
inline int RoundToInt(double value) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return TruncToInt(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return TruncToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return TruncToInt(std::ceil(value));
}

constexpr int SaturateToInt(std::int64_t value) {
    return static_cast<int>(Clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

constexpr int SaturatingAdd(int a, int b) {
    // Widening one operand first makes the sum 64 bits wide, so it cannot overflow before it is
    // saturated: INT32_MAX + 1 stays INT32_MAX.
    return SaturateToInt(std::int64_t{a} + b);
}

constexpr int SaturatingSubtract(int a, int b) {
    return SaturateToInt(std::int64_t{a} - b);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Multiplies component by component; Dot gives the scalar product.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

struct Vec2i {
    int x = 0;
    int y = 0;

    // Orders by x, then by y, so vectors can serve as keys in sorted containers.
    constexpr auto operator<=>(const Vec2i&) const = default;
    // Goes through the saturating subtraction, since negating INT32_MIN directly would overflow;
    // here it gives INT32_MAX.
    constexpr Vec2i operator-() const { return Vec2i{} - *this; }
    constexpr Vec2i operator+(Vec2i other) const { return {SaturatingAdd(x, other.x), SaturatingAdd(y, other.y)}; }
    constexpr Vec2i operator-(Vec2i other) const {
        return {SaturatingSubtract(x, other.x), SaturatingSubtract(y, other.y)};
    }
    constexpr Vec2i operator*(int factor) const {
        return {SaturateToInt(std::int64_t{x} * factor), SaturateToInt(std::int64_t{y} * factor)};
    }
    constexpr Vec2i& operator+=(Vec2i other) { return *this = *this + other; }
    constexpr Vec2i& operator-=(Vec2i other) { return *this = *this - other; }

    constexpr Vec2i Swapped() const { return {y, x}; }
    constexpr Vec2 ToVec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

/// The world is flat; this is for stored values that carry a third number.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 ToVec2() const { return {x, y}; }
};

/// An upright rectangle from its lower left to its upper right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // The lower and left edges belong to the rectangle, the upper and right ones do not, so a
    // point on the edge shared by two neighbours lies in just one of them.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    // Rectangles that merely touch do not overlap, as their intersection has no width or no
    // height.
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    constexpr Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
    constexpr Rect Intersection(const Rect& other) const {
        // Disjoint rectangles give crossed corners: x ranges 0..2 and 5..6 become 5..2. IsEmpty
        // recognises that, but Width is then negative.
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr Rect Union(const Rect& other) const {
        // Empty rectangles are not skipped: a default Rect is a point at the origin and stretches
        // the union to reach it. Start from a real rectangle when gathering bounds.
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
};

/// A 2D affine map: where the two unit vectors and the origin go.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr bool operator==(const Affine&) const = default;

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        // Without a turn the axes are known exactly, so the trigonometry is skipped.
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float sine = std::sin(degrees * DegreesToRadians);
        const float cosine = std::cos(degrees * DegreesToRadians);
        // The axes are the turned unit vectors, each scaled by its own factor. With 90 degrees,
        // scale (2, 3) and position (5, 0), the point (1, 0) lands at about (5, 2).
        return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
    }

    // Leaves out the origin, so it suits offsets and sizes, while Point suits positions.
    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    // The signed factor by which areas grow: negative when the map mirrors, 0 when it flattens the
    // plane.
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    constexpr Affine operator*(const Affine& inner) const {
        // The right-hand map applies first: (a * b).Point(p) matches a.Point(b.Point(p)), apart
        // from rounding. Swapping the operands generally changes the result.
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    /// A map that collapses the plane has no inverse; its answer sends everything to the origin.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        // Needs the inverted axes, so it comes after them. For scale 2 and origin (6, 0) the axes
        // become 0.5 long and the origin (-3, 0), which takes (6, 0) back to (0, 0).
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const {
        // Each side adds up what both axes contribute. Absolute values keep a mirrored or turned
        // map from yielding negative sizes: a 4 by 2 rectangle turned by 90 degrees measures about
        // 2 by 4.
        const Vec2 size{std::abs(xAxis.x * rect.Width()) + std::abs(yAxis.x * rect.Height()),
                        std::abs(xAxis.y * rect.Width()) + std::abs(yAxis.y * rect.Height())};
        return Rect::Around(Point(rect.Center()), size);
    }
};

/// A colour of four bytes, as stored and as used for picking.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Color32&) const = default;
    // Red ends up in the highest byte and alpha in the lowest, so r, g, b, a of 0x11, 0x22, 0x33,
    // 0x44 give 0x11223344.
    constexpr std::uint32_t Packed() const { return std::uint32_t{r} << 24 | g << 16 | b << 8 | a; }
};

/// A colour with channels in 0..1, not premultiplied. White unless said otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Hex(std::uint32_t rgb) {
        // Bits above the lower 24 are masked away and alpha is 1: 0xFF8000 gives red 1, green 128
        // / 255 and blue 0.
        return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
    }
    static constexpr Color From(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

    constexpr bool operator==(const Color&) const = default;
    // Arithmetic covers alpha as well and may leave 0..1; ToColor32 clamps each channel at the
    // end.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color32 ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }
};

} // namespace gleanwick

template <>
struct std::hash<gleanwick::Vec2i> {
    std::size_t operator()(gleanwick::Vec2i v) const noexcept {
        // The casts to unsigned keep negative coordinates from being sign-extended. Multiplying x
        // alone makes the order count, so (1, 2) and (2, 1) hash differently.
        return std::size_t{static_cast<std::uint32_t>(v.x)} * 0x9e3779b1u + static_cast<std::uint32_t>(v.y);
    }
};

template <>
struct std::hash<gleanwick::Color32> {
    std::size_t operator()(gleanwick::Color32 c) const noexcept { return c.Packed(); }
};

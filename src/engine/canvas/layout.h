#pragma once

#include "engine/base/math.h"

#include <optional>

namespace gleanwick {

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float topAndBottom) : Insets(sides, topAndBottom, sides, topAndBottom) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    constexpr Insets operator+(Insets o) const {
        return {left + o.left, top + o.top, right + o.right, bottom + o.bottom};
    }
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    constexpr Rect Shrink(const Rect& rect) const {
        return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}};
    }
    constexpr Rect Grow(const Rect& rect) const { return {rect.min - Vec2{left, bottom}, rect.max + Vec2{right, top}}; }
};

/// Start is left or top. Along a row or column, Stretch shares the spare room among the children.
enum class Align { Start, Center, End, Stretch };

enum class Flow {
    Stack,  ///< On top of each other.
    Row,    ///< Left to right.
    Column, ///< Top to bottom.
    Wrap,   ///< A row that goes on below when it is full.
    Grid,   ///< Equal cells, row by row.
};

/// Points of a rectangle as fractions from its bottom left, for anchors and pivots.
namespace Anchors {

inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};

} // namespace Anchors

/// How large an element wants to be, where it goes and how it arranges its children. Canvas units, y up.
struct Layout {
    /// Without them the element fits its content.
    std::optional<float> width;
    std::optional<float> height;
    Vec2 minSize;
    Vec2 maxSize{Infinity, Infinity};
    /// Its share of the spare room in a row or column.
    float grow = 0;
    /// Replaces the parent's alignment across its flow.
    std::optional<Align> alignSelf;

    /// An anchored element leaves its parent's flow and adds nothing to its size.
    /// Its pivot stands at `anchoredPosition` from the anchor; along an axis on which the two anchors differ it spans
    /// them, less `margin`.
    bool isAnchored = false;
    Vec2 anchorMin = Anchors::Center;
    Vec2 anchorMax = Anchors::Center;
    Vec2 anchoredPosition;
    Insets margin;
    /// Also the point about which the object is scaled and turned.
    Vec2 pivot = Anchors::Center;

    Flow flow = Flow::Stack;
    Align alignX = Align::Stretch;
    Align alignY = Align::Stretch;
    Insets padding;
    Vec2 gap;
    int columns = 1;
    /// Along a scrolling axis the children get all the room that they want, and the element gives way instead.
    bool scrollsX = false;
    bool scrollsY = false;
};

} // namespace gleanwick

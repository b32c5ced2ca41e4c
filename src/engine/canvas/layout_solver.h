#pragma once

#include "engine/canvas/element.h"

namespace gleanwick {

/// Measures elements from the leaves up, widths before heights because text wraps, and places them from the root down.
/// Subtrees that have not changed and keep their size are skipped.
class LayoutSolver {
public:
    /// `room` is the canvas's size, or zero for one without bounds.
    static void Solve(Element& root, Vec2 room);
    /// Lays out what is inside an element and leaves its own rectangle as it is.
    static void SolveInPlace(Element& element);

private:
    using Elements = std::vector<Element*>;

    explicit LayoutSolver(Vec2 limit) : limit(limit) {}

    static Elements InFlow(const Element& parent);
    static Insets InsetsOf(const Element& element);
    static const Element::Measures& Measure(Element& element);
    static void MeasureChildren(Element& parent);
    static float HeightAt(Element& element, float width);
    static float ChildrenHeight(Element& parent, float width);
    static float FitWidth(Element& child, float room, Align align);
    static float FitHeight(Element& child, float width, float room, Align align);
    static std::vector<float> RowWidths(const Layout& layout, const Elements& row, float room);
    static std::vector<float> ColumnHeights(const Layout& layout, const Elements& column, Vec2 room);
    static std::vector<Elements> WrapLines(const Layout& layout, const Elements& all, float room);
    static float LineHeight(const Elements& line, float room);
    static Vec2 CellSize(const Layout& layout, const Elements& cells, float room);

    void Place(Element& element, const Rect& frame);
    void PlaceAnchored(Element& element, Vec2 parentSize);
    void PlaceIn(Element& child, const Rect& slot, Align alignX, Align alignY);
    void PlaceChildren(Element& parent, Rect room);
    void PlaceRow(const Layout& layout, const Elements& row, const Rect& room);
    void PlaceColumn(const Layout& layout, const Elements& column, const Rect& room);
    void PlaceWrap(const Layout& layout, const Elements& all, const Rect& room);
    void PlaceGrid(const Layout& layout, const Elements& cells, const Rect& room);

    /// No anchored element grows beyond this by itself.
    Vec2 limit;
};

} // namespace gleanwick

/*
 * Solves the layout in two phases that share the cached `measures` of each element. Measure
 * gathers minimum and preferred widths from the leaves up, and HeightAt then finds the height for
 * a given width. Place sets the frames from the root down, and the Place functions for each flow
 * call the same RowWidths, WrapLines and CellSize as ChildrenHeight, so that what was measured
 * agrees with what is placed. Frames are relative to the parent's bottom left corner, while the
 * flows fill from the top, so y counts downwards from `max.y`.
 */
#include "engine/canvas/layout_solver.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"

#include <numeric>

namespace gleanwick {
namespace {

using Sizes = std::vector<float>;

// Differences below this are taken for rounding, so that they neither squeeze a line, break it nor
// lay out a subtree again.
constexpr float Slack = 0.01f;
// A scroll bar that appears changes the room for the content, which takes one more pass.
constexpr int MostPasses = 3;

float Sum(const Sizes& sizes) {
    return std::accumulate(sizes.begin(), sizes.end(), 0.0f);
}

// The check for `count` also keeps `count - 1` from wrapping around when there are no children.
float Gaps(float gap, size_t count) {
    return count > 1 ? gap * static_cast<float>(count - 1) : 0;
}

size_t ColumnCount(const Layout& layout) {
    return static_cast<size_t>(std::max(layout.columns, 1));
}

// Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
size_t RowCount(const Layout& layout, size_t cells) {
    return (cells + ColumnCount(layout) - 1) / ColumnCount(layout);
}

Vec2 LimitFor(Vec2 room) {
    return room == Vec2{} ? Vec2{Infinity, Infinity} : room - Insets(Theme::ScreenMargin).Total();
}

/// The part of the spare room that goes before the content.
float Lead(Align align, float spare) {
    // Stretch counts as Center here, so a child that its maximum size keeps from filling its slot
    // stands in the middle. With 10 to spare, Start gives 0, Center and Stretch 5, End 10.
    return align == Align::Start ? 0 : align == Align::End ? spare : spare / 2;
}

/// Raises the sizes to one common level, times their shares, until they fill the room; none gets smaller.
void Spread(Sizes& sizes, Sizes shares, float room) {
    // A size already above its level drops out and the level is worked out again for the rest.
    // Sizes 50, 10, 10 with equal shares in 90 give a level of 30; the 50 drops out, the other two
    // share 40 and the result is 50, 20, 20. Each unsettled round clears at least one share, so
    // the loop ends. If the sizes already overfill the room, all shares drop out and nothing
    // changes.
    for (bool settled = false; !settled && Sum(shares) > 0;) {
        float free = room;
        for (size_t i = 0; i < sizes.size(); ++i)
            free -= shares[i] > 0 ? 0 : sizes[i];
        const float level = free / Sum(shares);
        settled = true;
        for (size_t i = 0; i < sizes.size(); ++i) {
            if (shares[i] > 0 && sizes[i] > level * shares[i]) {
                shares[i] = 0;
                settled = false;
            }
        }
        for (size_t i = 0; settled && i < sizes.size(); ++i)
            sizes[i] = std::max(sizes[i], level * shares[i]);
    }
}

/// Lowers the sizes towards `floorOf(i)`, each in proportion to what it can give, until they fit the room.
template <class Floor>
void Squeeze(Sizes& sizes, float room, Floor floorOf) {
    // Sizes 100 and 50 with floors 40 and 30 in a room of 110 have an excess of 40 and can give 60
    // and 20, so each gives half of that: 70 and 40. A floor of Infinity makes a size give
    // nothing. If all that can be given is too little, the sizes stop at their floors and still
    // overflow.
    const float excess = Sum(sizes) - room;
    if (excess <= Slack) return;
    Sizes give(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i)
        give[i] = std::max(0.0f, sizes[i] - floorOf(i));
    const float total = Sum(give);
    for (size_t i = 0; total > 0 && i < sizes.size(); ++i)
        sizes[i] -= give[i] * std::min(1.0f, excess / total);
}

Sizes Shares(const std::vector<Element*>& line, Align align, std::optional<float> Layout::* fixedSize) {
    Sizes shares;
    for (const Element* child : line)
        shares.push_back(child->GetLayout().grow);
    // Without any `grow`, Stretch shares equally among the children that have no fixed size. A
    // single child with `grow` turns this off, and the others then get no share.
    if (align == Align::Stretch && Sum(shares) == 0) {
        for (size_t i = 0; i < line.size(); ++i)
            shares[i] = line[i]->GetLayout().*fixedSize ? 0 : 1;
    }
    return shares;
}

} // namespace

void LayoutSolver::Solve(Element& root, Vec2 room) {
    const bool isBounded = room != Vec2{};
    LayoutSolver solver(LimitFor(room));
    // Place clears `needsArranging` before it goes on to the children and graphics, so finding it
    // set after a pass means that something changed on the way. The limit on passes ends a layout
    // that would never settle.
    for (int pass = 0; pass < MostPasses && (pass == 0 || root.needsArranging); ++pass) {
        if (root.layout.isAnchored || !isBounded) {
            solver.PlaceAnchored(root, room);
        } else {
            solver.PlaceIn(root, {{}, room}, Align::Stretch, Align::Stretch);
        }
    }
}

// Handing in the element's own frame keeps its size, so Place does nothing unless `needsArranging`
// is set.
void LayoutSolver::SolveInPlace(Element& element) {
    LayoutSolver(LimitFor(element.Root() ? element.Root()->Room() : Vec2{})).Place(element, element.frame);
}

LayoutSolver::Elements LayoutSolver::InFlow(const Element& parent) {
    Elements flow;
    for (const auto& child : parent.children) {
        if (child && !child->layout.isAnchored) flow.push_back(child.Get());
    }
    return flow;
}

Insets LayoutSolver::InsetsOf(const Element& element) {
    Insets insets = element.layout.padding;
    for (const auto& graphic : element.graphics)
        insets = insets + graphic->ContentInsets();
    return insets;
}

// Measuring.

const Element::Measures& LayoutSolver::Measure(Element& element) {
    Element::Measures& measures = element.measures;
    // The result holds until `isValid` is cleared. Measuring anew replaces the whole struct, and
    // with it the height cached by HeightAt.
    if (measures.isValid) return measures;
    measures = {.isValid = true};
    element.CollectParts();

    // This assigns the widths rather than raising them, so it has to come before the graphics.
    MeasureChildren(element);
    for (const auto& graphic : element.graphics) {
        const Graphic::Widths widths = graphic->MeasureWidths();
        measures.minWidth = std::max(measures.minWidth, widths.min);
        measures.preferredWidth = std::max(measures.preferredWidth, widths.preferred);
    }

    const Layout& layout = element.layout;
    // What scrolls sideways can be squeezed down to its insets, whatever its content needs.
    if (layout.scrollsX) measures.minWidth = 0;
    const float sides = InsetsOf(element).Total().x;
    // A fixed width replaces both values and is not clamped. Otherwise the insets are added before
    // clamping: content of 80 with sides of 20 and a maximum of 90 gives 90.
    for (float* width : {&measures.minWidth, &measures.preferredWidth}) {
        *width = layout.width.value_or(Clamp(*width + sides, layout.minSize.x, layout.maxSize.x));
    }
    // Something that scrolls passes this on to its ancestors through the flow, up to the first one
    // with a fixed height.
    measures.givesWayInHeight = !layout.height && (layout.scrollsY || measures.givesWayInHeight);
    return measures;
}

void LayoutSolver::MeasureChildren(Element& parent) {
    const Layout& layout = parent.layout;
    const Elements flow = InFlow(parent);
    Graphic::Widths widest;
    Graphic::Widths inLine{Gaps(layout.gap.x, flow.size()), Gaps(layout.gap.x, flow.size())};
    for (Element* child : flow) {
        const Element::Measures& own = Measure(*child);
        widest = {std::max(widest.min, own.minWidth), std::max(widest.preferred, own.preferredWidth)};
        inLine = {inLine.min + own.minWidth, inLine.preferred + own.preferredWidth};
        parent.measures.givesWayInHeight |= own.givesWayInHeight;
    }

    Graphic::Widths widths = widest;
    if (layout.flow == Flow::Row) {
        widths = inLine;
    } else if (layout.flow == Flow::Wrap) {
        // A wrapping row would like to stand on one line, but its minimum stays that of its widest
        // child.
        widths.preferred = inLine.preferred;
    } else if (layout.flow == Flow::Grid) {
        const auto columns = static_cast<float>(ColumnCount(layout));
        const float gaps = Gaps(layout.gap.x, ColumnCount(layout));
        // Every column is as wide as the widest child: 3 columns of 40 with gaps of 5 want 130.
        widths = {widest.min * columns + gaps, widest.preferred * columns + gaps};
    }
    parent.measures.minWidth = widths.min;
    parent.measures.preferredWidth = widths.preferred;
}

float LayoutSolver::HeightAt(Element& element, float width) {
    const Layout& layout = element.layout;
    if (layout.height) return *layout.height;
    // Only the height for the last width is kept. Measure has to run before the comparison, since
    // it throws out a height from before a change.
    if (Measure(element).heightWasFor == width) return element.measures.height;

    const Vec2 insets = InsetsOf(element).Total();
    const float room = std::max(0.0f, width - insets.x);
    // Sideways scrolling gives the children endless width, while the element's own graphics still
    // have to do with the real room.
    float height = ChildrenHeight(element, layout.scrollsX ? Infinity : room);
    for (const auto& graphic : element.graphics)
        height = std::max(height, graphic->MeasureHeight(room));
    element.measures.heightWasFor = width;
    return element.measures.height = Clamp(height + insets.y, layout.minSize.y, layout.maxSize.y);
}

float LayoutSolver::ChildrenHeight(Element& parent, float width) {
    const Layout& layout = parent.layout;
    const Elements flow = InFlow(parent);
    const auto heightOf = [&](Element* child) {
        // Nothing can stretch to an endless width, so the children take their preferred one.
        const Align align = width == Infinity ? Align::Start : child->layout.alignSelf.value_or(layout.alignX);
        return HeightAt(*child, FitWidth(*child, width, align));
    };
    float height = 0;
    switch (layout.flow) {
    case Flow::Stack:
        for (Element* child : flow)
            height = std::max(height, heightOf(child));
        return height;
    case Flow::Column:
        for (Element* child : flow)
            height += heightOf(child);
        return height + Gaps(layout.gap.y, flow.size());
    case Flow::Row: {
        const Sizes widths = RowWidths(layout, flow, width);
        for (size_t i = 0; i < flow.size(); ++i) {
            // The height follows from the width that the child really gets in the row, since a
            // squeezed text takes more lines.
            height = std::max(height, HeightAt(*flow[i], FitWidth(*flow[i], widths[i], Align::Stretch)));
        }
        return height;
    }
    case Flow::Wrap: {
        const std::vector<Elements> lines = WrapLines(layout, flow, width);
        for (const Elements& line : lines)
            height += LineHeight(line, width);
        return height + Gaps(layout.gap.y, lines.size());
    }
    case Flow::Grid: {
        const size_t rows = RowCount(layout, flow.size());
        return CellSize(layout, flow, width).y * static_cast<float>(rows) + Gaps(layout.gap.y, rows);
    }
    }
    return height;
}

float LayoutSolver::FitWidth(Element& child, float room, Align align) {
    const Layout& layout = child.layout;
    // The clamp comes last, so a minimum size wins over the room: a child with a minimum of 50 in
    // a room of 30 is 50 wide and overhangs.
    const float wanted = align == Align::Stretch ? room : std::min(Measure(child).preferredWidth, room);
    return layout.width.value_or(Clamp(wanted, layout.minSize.x, layout.maxSize.x));
}

float LayoutSolver::FitHeight(Element& child, float width, float room, Align align) {
    const Layout& layout = child.layout;
    const float wanted = align == Align::Stretch ? room : std::min(HeightAt(child, width), room);
    return layout.height.value_or(Clamp(wanted, layout.minSize.y, layout.maxSize.y));
}

// Spreads spare room first, then takes back what is too much in three steps, each starting only
// where the one before fell short. Take two children that prefer 100 in a room of 120, one growing
// with a minimum of 60, the other not growing with a minimum of 50. The first step takes the
// growing one down to 60, the second takes the other down to 60, and the third has nothing left to
// do.
Sizes LayoutSolver::RowWidths(const Layout& layout, const Elements& row, float room) {
    room -= Gaps(layout.gap.x, row.size());
    Sizes widths;
    for (Element* child : row)
        widths.push_back(Measure(*child).preferredWidth);
    // Endless room has to return here, or Spread would make the widths endless too.
    if (room == Infinity) return widths;
    Spread(widths, Shares(row, layout.alignX, &Layout::width), room);

    // Those that grow give way first, then the others wrap, and only then does text have to shrink.
    Squeeze(widths, room, [&](size_t i) { return row[i]->layout.grow > 0 ? row[i]->measures.minWidth : Infinity; });
    Squeeze(widths, room, [&](size_t i) { return row[i]->measures.minWidth; });
    // The last step goes below the measured minimum, down to a fixed width or `minSize.x`.
    Squeeze(widths, room, [&](size_t i) { return row[i]->layout.width.value_or(row[i]->layout.minSize.x); });
    return widths;
}

Sizes LayoutSolver::ColumnHeights(const Layout& layout, const Elements& column, Vec2 room) {
    room.y -= Gaps(layout.gap.y, column.size());
    Sizes heights;
    for (Element* child : column) {
        heights.push_back(HeightAt(*child, FitWidth(*child, room.x, child->layout.alignSelf.value_or(layout.alignX))));
    }
    Spread(heights, Shares(column, layout.alignY, &Layout::height), room.y);
    // Only children that scroll, or have something scrolling in their flow, lose height here. The
    // others keep theirs, even if the column then overflows.
    Squeeze(heights, room.y,
            [&](size_t i) { return Measure(*column[i]).givesWayInHeight ? column[i]->layout.minSize.y : Infinity; });
    return heights;
}

std::vector<LayoutSolver::Elements> LayoutSolver::WrapLines(const Layout& layout, const Elements& all, float room) {
    std::vector<Elements> lines;
    float used = 0;
    for (Element* child : all) {
        const float width = FitWidth(*child, room, Align::Start);
        // `used` already includes the gap after the last child. In a room of 100 with widths of 40
        // and a gap of 10, the second child ends at 90 and fits, and the third would end at 140
        // and starts a new line. A child wider than the room gets a line of its own, and endless
        // room gives a single line.
        if (lines.empty() || used + width > room + Slack) {
            lines.emplace_back();
            used = 0;
        }
        lines.back().push_back(child);
        used += width + layout.gap.x;
    }
    return lines;
}

float LayoutSolver::LineHeight(const Elements& line, float room) {
    float height = 0;
    for (Element* child : line)
        height = std::max(height, HeightAt(*child, FitWidth(*child, room, Align::Start)));
    return height;
}

// All cells share one size. The width is settled first, because the heights are measured at it. A
// room of 320 with 3 columns and gaps of 10 leaves a share of 100 each; with Stretch the cells are
// at least that wide, and a child with a larger minimum widens them all.
Vec2 LayoutSolver::CellSize(const Layout& layout, const Elements& cells, float room) {
    const float share = (room - Gaps(layout.gap.x, ColumnCount(layout))) / static_cast<float>(ColumnCount(layout));
    Vec2 size;
    for (Element* cell : cells)
        size.x = std::max(size.x, FitWidth(*cell, share, Align::Start));
    if (layout.alignX == Align::Stretch && room != Infinity) size.x = std::max(size.x, share);
    for (Element* cell : cells)
        size.y = std::max(size.y, HeightAt(*cell, FitWidth(*cell, size.x, Align::Stretch)));
    return size;
}

// Placing.

void LayoutSolver::Place(Element& element, const Rect& frame) {
    // Has to be compared before the frame is overwritten. An element that only moved needs no more
    // than its new frame, because its children are placed relative to it.
    const bool keepsSize = (frame.Size() - element.frame.Size()).SqrLength() < Slack * Slack;
    element.frame = frame;
    if (keepsSize && !element.needsArranging) return;
    Measure(element);
    element.needsArranging = false;
    element.contentRect = InsetsOf(element).Shrink({{}, frame.Size()});
    // Insets larger than the frame would turn the rectangle inside out, so it is held at zero size
    // instead.
    element.contentRect.max = {std::max(element.contentRect.max.x, element.contentRect.min.x),
                               std::max(element.contentRect.max.y, element.contentRect.min.y)};

    PlaceChildren(element, element.contentRect);
    for (const auto& child : element.children) {
        // Anchors refer to the whole frame, so the parent's padding does not move these children.
        if (child->layout.isAnchored) PlaceAnchored(*child, frame.Size());
    }
    for (const auto& graphic : element.graphics)
        graphic->Arrange(element.contentRect);
}

void LayoutSolver::PlaceAnchored(Element& element, Vec2 parentSize) {
    const Layout& layout = element.layout;
    // With a parent 200 wide, anchors at 0 and 1 and margins of 10, the span runs from 10 to 190.
    const Rect span = layout.margin.Shrink({layout.anchorMin * parentSize, layout.anchorMax * parentSize});
    const bool spansX = layout.anchorMin.x != layout.anchorMax.x;
    const bool spansY = layout.anchorMin.y != layout.anchorMax.y;
    Vec2 size;
    size.x = spansX ? FitWidth(element, span.Width(), Align::Stretch) : FitWidth(element, limit.x, Align::Start);
    // An axis without a span takes the size that the content wants. The height is held to `limit`
    // only if something inside can scroll; anything else keeps its full height.
    size.y = spansY ? FitHeight(element, size.x, span.Height(), Align::Stretch)
                    : FitHeight(element, size.x, Measure(element).givesWayInHeight ? limit.y : Infinity, Align::Start);
    // With both anchors at 0.5 in a parent 200 wide, and no margin or offset, the pivot stands at
    // 100. A size of 40 then covers 100 to 140 with a pivot of 0, and 80 to 120 with one of 0.5.
    const Vec2 pivot = span.min + span.Size() * layout.pivot + layout.anchoredPosition;
    Place(element, Rect::FromSize(pivot - size * layout.pivot, size));
}

void LayoutSolver::PlaceIn(Element& child, const Rect& slot, Align alignX, Align alignY) {
    const float width = FitWidth(child, slot.Width(), alignX);
    const float height = FitHeight(child, width, slot.Height(), alignY);
    const float left = slot.min.x + Lead(alignX, slot.Width() - width);
    // With y up, the room before the content is taken off the top edge.
    const float top = slot.max.y - Lead(alignY, slot.Height() - height);
    Place(child, Rect::FromSize({left, top - height}, {width, height}));
}

void LayoutSolver::PlaceChildren(Element& parent, Rect room) {
    const Layout& layout = parent.layout;
    const Elements flow = InFlow(parent);
    parent.overflow = {};
    if (layout.scrollsX) {
        for (Element* child : flow) {
            parent.overflow.x = std::max(parent.overflow.x, Measure(*child).preferredWidth - room.Width());
        }
        room.max.x += parent.overflow.x;
    }
    // Comes after the x axis, because the children's height depends on the widened room. The room
    // grows to the right and downwards, which keeps the start of the content at the top left.
    if (layout.scrollsY) {
        parent.overflow.y = std::max(0.0f, ChildrenHeight(parent, room.Width()) - room.Height());
        room.min.y -= parent.overflow.y;
    }

    switch (layout.flow) {
    case Flow::Stack:
        for (Element* child : flow) {
            // In a stack no axis runs along the flow, so `alignSelf` replaces both alignments.
            const auto own = child->layout.alignSelf;
            PlaceIn(*child, room, own.value_or(layout.alignX), own.value_or(layout.alignY));
        }
        break;
    case Flow::Row: PlaceRow(layout, flow, room); break;
    case Flow::Column: PlaceColumn(layout, flow, room); break;
    case Flow::Wrap: PlaceWrap(layout, flow, room); break;
    case Flow::Grid: PlaceGrid(layout, flow, room); break;
    }
}

void LayoutSolver::PlaceRow(const Layout& layout, const Elements& row, const Rect& room) {
    const Sizes widths = RowWidths(layout, row, room.Width());
    // If every child has a fixed width, Stretch has nobody to give the spare room to, and Lead
    // centres the row.
    float x = room.min.x + Lead(layout.alignX, room.Width() - Sum(widths) - Gaps(layout.gap.x, row.size()));
    for (size_t i = 0; i < row.size(); ++i) {
        // The width is already settled, so the child stretches over its slot, and only the
        // alignment across the row is left to choose.
        PlaceIn(*row[i], {{x, room.min.y}, {x + widths[i], room.max.y}}, Align::Stretch,
                row[i]->layout.alignSelf.value_or(layout.alignY));
        x += widths[i] + layout.gap.x;
    }
}

void LayoutSolver::PlaceColumn(const Layout& layout, const Elements& column, const Rect& room) {
    const Sizes heights = ColumnHeights(layout, column, room.Size());
    float y = room.max.y - Lead(layout.alignY, room.Height() - Sum(heights) - Gaps(layout.gap.y, column.size()));
    for (size_t i = 0; i < column.size(); ++i) {
        PlaceIn(*column[i], {{room.min.x, y - heights[i]}, {room.max.x, y}},
                column[i]->layout.alignSelf.value_or(layout.alignX), Align::Stretch);
        y -= heights[i] + layout.gap.y;
    }
}

void LayoutSolver::PlaceWrap(const Layout& layout, const Elements& all, const Rect& room) {
    float y = room.max.y;
    // Each line is placed as a row of its own, so spare room is shared within a line and not
    // between lines.
    for (const Elements& line : WrapLines(layout, all, room.Width())) {
        const float height = LineHeight(line, room.Width());
        PlaceRow(layout, line, {{room.min.x, y - height}, {room.max.x, y}});
        y -= height + layout.gap.y;
    }
}

void LayoutSolver::PlaceGrid(const Layout& layout, const Elements& cells, const Rect& room) {
    const Vec2 size = CellSize(layout, cells, room.Width());
    const Vec2 step = size + layout.gap;
    const size_t columns = ColumnCount(layout);
    // Each step includes a gap, so the one after the last cell is taken off again: 3 columns of 40
    // with gaps of 10 make 3 * 50 - 10 = 140.
    const Vec2 whole =
        step * Vec2{static_cast<float>(columns), static_cast<float>(RowCount(layout, cells.size()))} - layout.gap;
    // This is the bottom left corner of the top left cell, hence the cell's height taken off at
    // the end.
    const Vec2 firstCell{room.min.x + Lead(layout.alignX, room.Width() - whole.x),
                         room.max.y - Lead(layout.alignY, room.Height() - whole.y) - size.y};
    for (size_t i = 0; i < cells.size(); ++i) {
        const size_t row = i / columns;
        // In 3 columns, cell 5 lands in row 1, column 2. The row is cast before it is negated,
        // because negating a `size_t` would wrap around.
        const Vec2 corner = firstCell + step * Vec2{static_cast<float>(i % columns), -static_cast<float>(row)};
        PlaceIn(*cells[i], Rect::FromSize(corner, size), Align::Stretch, Align::Stretch);
    }
}

} // namespace gleanwick

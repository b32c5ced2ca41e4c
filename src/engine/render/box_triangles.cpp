#include "engine/render/box_triangles.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace gleanwick {

namespace {

// A box is looked at in strips of so many rows for the parts that a cover hides; smaller boxes and covers, and cuts
// narrower than a strip, are not worth it.
constexpr int StripRows = 16;
constexpr int SmallestHiddenBox = 2'000; // pixels
constexpr float SmallestCover = 4'000;   // pixels
// Boxes are looked up by cells of the screen so many pixels wide and high.
constexpr int CellSize = 32;

// Of the corners of the rectangle, numbered x + 2y, the one that a triangle on three of them leaves out; -1 when its
// corners are not three of the rectangle's.
int LeftOutCorner(const DrawnTriangle& triangle, const Rect& rect) {
    unsigned on = 0;
    for (const DrawnTriangle::Corner& corner : triangle.corners) {
        const Vec2 at = corner.position;
        const int x = at.x == rect.min.x ? 0 : at.x == rect.max.x ? 1 : -1;
        const int y = at.y == rect.min.y ? 0 : at.y == rect.max.y ? 1 : -1;
        if (x < 0 || y < 0) return -1;
        on |= 1u << (x + 2 * y);
    }
    return std::popcount(on) == 3 ? std::countr_zero(~on & 15u) : -1;
}

// Bit for bit, and a triangle whose texels were painted over is new.
bool IsIdentical(const DrawnTriangle& a, const DrawnTriangle& b) {
    return a.mode == b.mode && (b.mode & DrawnTriangle::Repainted) == 0 &&
           std::memcmp(a.corners.data(), b.corners.data(), sizeof(a.corners)) == 0;
}

bool Reaches(const Rect& bounds, const Rect& region) {
    return bounds.min.x <= region.max.x && bounds.max.x >= region.min.x && bounds.min.y <= region.max.y &&
           bounds.max.y >= region.min.y;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Whether the triangle may draw a pixel of the box: its bounds overlap the box's, and no edge of it has all the box on
// its outer side. A pixel's centre lies half a pixel inside the box, so the rasteriser's rounding cannot reach it
// from outside.
bool Reaches(const DrawnTriangle& triangle, const Rect& bounds, const PixelBox& box) {
    const Rect area{box.min.ToVec2(), box.max.ToVec2()};
    if (!Reaches(bounds, area)) return false;
    if (area.Union(bounds) == area) return true;
    const auto& [a, b, c] = triangle.corners;
    const float turn = Cross(b.position - a.position, c.position - a.position);
    if (turn == 0) return true;
    for (int i = 0; i < 3; ++i) {
        const Vec2 from = triangle.corners[i].position;
        const Vec2 along = triangle.corners[(i + 1) % 3].position - from;
        const auto isOutside = [&](Vec2 corner) { return Cross(along, corner - from) * turn < 0; };
        if (isOutside(area.min) && isOutside(area.max) && isOutside({area.min.x, area.max.y}) &&
            isOutside({area.max.x, area.min.y})) {
            return false;
        }
    }
    return true;
}

// The convex quadrilateral of two triangles that share an edge, its corners in order around it.
std::optional<std::array<Vec2, 4>> QuadOf(const DrawnTriangle& a, const DrawnTriangle& b) {
    std::array<bool, 3> isShared{};
    int onlyInB = -1;
    for (int j = 0; j < 3; ++j) {
        bool isInA = false;
        for (int i = 0; i < 3; ++i) {
            if (a.corners[i].position != b.corners[j].position) continue;
            isShared[i] = true;
            isInA = true;
        }
        if (isInA) continue;
        if (onlyInB >= 0) return std::nullopt;
        onlyInB = j;
    }
    if (onlyInB < 0 || std::ranges::count(isShared, true) != 2) return std::nullopt;
    const int onlyInA = static_cast<int>(std::ranges::find(isShared, false) - isShared.begin());
    const std::array quad{a.corners[onlyInA].position, a.corners[(onlyInA + 1) % 3].position,
                          b.corners[onlyInB].position, a.corners[(onlyInA + 2) % 3].position};
    // Each turn the same way round.
    int turns = 0;
    for (int i = 0; i < 4; ++i) {
        const float turn = Cross(quad[(i + 1) % 4] - quad[i], quad[(i + 2) % 4] - quad[(i + 1) % 4]);
        turns += turn > 0 ? 1 : turn < 0 ? -1 : 0;
    }
    if (std::abs(turns) != 4) return std::nullopt;
    return quad;
}

// The columns of the rows from `low` to `high` whose pixels' centres all lie inside the quadrilateral, where it draws
// them: from `first` to `end`, none when `end` is not past `first`. Of a convex shape, what lies within it on each row
// between two rows lies within it on those two.
std::pair<int, int> ColumnsInside(const std::array<Vec2, 4>& quad, int low, int high) {
    const auto span = [&quad](float y) {
        float left = std::numeric_limits<float>::infinity();
        float right = -left;
        for (int i = 0; i < 4; ++i) {
            const Vec2 from = quad[i];
            const Vec2 to = quad[(i + 1) % 4];
            if (y < std::min(from.y, to.y) || y > std::max(from.y, to.y)) continue;
            const float x = from.y == to.y ? from.x : from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y);
            left = std::min({left, x, from.y == to.y ? to.x : x});
            right = std::max({right, x, from.y == to.y ? to.x : x});
        }
        return std::pair{left, right};
    };
    const auto [lowLeft, lowRight] = span(static_cast<float>(low) + 0.5f);
    const auto [highLeft, highRight] = span(static_cast<float>(high) - 0.5f);
    // A centre on the edge itself may fall to the shape beside it.
    constexpr float Margin = 1e-3f;
    const float left = std::max(lowLeft, highLeft) - 0.5f + Margin;
    const float right = std::min(lowRight, highRight) - 0.5f - Margin;
    if (!(left <= right)) return {0, 0};
    return {static_cast<int>(std::ceil(left)), static_cast<int>(std::floor(right)) + 1};
}

} // namespace

// Of each box, the triangles that reach into it, in their order, found in one pass over them: the screen is cut into
// cells, each with a bit for every box that overlaps it, and a triangle looks only at the boxes of the cells that its
// bounds overlap. One that passes by a box's corner without touching it is left out.
void ReachingTriangles::Find(std::span<const DrawnTriangle> triangles, std::span<const Rect> triangleBounds,
                             std::span<const PixelBox> boxes, Vec2i size) {
    const int columns = (size.x + CellSize - 1) / CellSize + 1;
    const int rows = (size.y + CellSize - 1) / CellSize + 1;
    const std::size_t words = (boxes.size() + 63) / 64;
    cellBoxes.assign(static_cast<std::size_t>(columns * rows) * words, 0);
    const auto cellOf = [](float at, int cells) {
        return std::clamp(static_cast<int>(std::clamp(at, -1.0f, 1e6f)) / CellSize, 0, cells - 1);
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const PixelBox& box = boxes[i];
        // The cells of its edges too, which a triangle that only touches the box lies in.
        for (int row = cellOf(static_cast<float>(box.min.y), rows); row <= cellOf(static_cast<float>(box.max.y), rows);
             ++row) {
            for (int column = cellOf(static_cast<float>(box.min.x), columns);
                 column <= cellOf(static_cast<float>(box.max.x), columns); ++column) {
                cellBoxes[static_cast<std::size_t>(row * columns + column) * words + i / 64] |= std::uint64_t{1}
                                                                                                << (i % 64);
            }
        }
    }
    reaching.resize(boxes.size());
    for (std::vector<std::uint32_t>& each : reaching)
        each.clear();
    for (std::uint32_t i = 0; i < triangles.size(); ++i) {
        const Rect& bounds = triangleBounds[i];
        // Of one with a corner that is not a number, no pixels are known.
        if (!(bounds.min.x <= bounds.max.x && bounds.min.y <= bounds.max.y)) continue;
        const int firstRow = cellOf(bounds.min.y, rows);
        const int endRow = cellOf(bounds.max.y, rows) + 1;
        const int firstColumn = cellOf(bounds.min.x, columns);
        const int endColumn = cellOf(bounds.max.x, columns) + 1;
        // A large shape, such as a floor, is sooner held against every box than looked up in all its cells.
        if ((endRow - firstRow) * (endColumn - firstColumn) > std::ssize(boxes)) {
            for (std::size_t box = 0; box < boxes.size(); ++box) {
                if (Reaches(triangles[i], bounds, boxes[box])) reaching[box].push_back(i);
            }
            continue;
        }
        for (std::size_t word = 0; word < words; ++word) {
            std::uint64_t bits = 0;
            for (int row = firstRow; row < endRow; ++row) {
                for (int column = firstColumn; column < endColumn; ++column)
                    bits |= cellBoxes[static_cast<std::size_t>(row * columns + column) * words + word];
            }
            for (; bits != 0; bits &= bits - 1) {
                const std::size_t box = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                if (Reaches(triangles[i], bounds, boxes[box])) reaching[box].push_back(i);
            }
        }
    }
}

// Two triangles on its corners that leave out opposite ones fill it between them.
void FindOpaqueCover(std::span<const DrawnTriangle> first, std::vector<Rect>& cover) {
    cover.clear();
    for (std::size_t i = 0; i + 2 <= first.size(); i += 2) {
        const Rect bounds = first[i].Bounds().Union(first[i + 1].Bounds());
        const int a = LeftOutCorner(first[i], bounds);
        const int b = LeftOutCorner(first[i + 1], bounds);
        if (a >= 0 && b >= 0 && (a ^ b) == 3) cover.push_back(bounds);
    }
}

// Whether the rectangles together cover all of the box: strip by strip between their edges, their spans must leave no
// gap. Where two of them meet on an edge, each pixel's centre lies in one of them, so none is left out.
bool CoversBox(std::span<const Rect> rects, const PixelBox& box) {
    const Rect area{box.min.ToVec2(), box.max.ToVec2()};
    std::vector<float> edges{area.min.y, area.max.y};
    for (const Rect& rect : rects) {
        for (const float y : {rect.min.y, rect.max.y}) {
            if (y > area.min.y && y < area.max.y) edges.push_back(y);
        }
    }
    std::ranges::sort(edges);
    std::vector<std::pair<float, float>> spans;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        if (edges[i + 1] <= edges[i]) continue;
        spans.clear();
        for (const Rect& rect : rects) {
            if (rect.min.y <= edges[i] && rect.max.y >= edges[i + 1]) spans.emplace_back(rect.min.x, rect.max.x);
        }
        std::ranges::sort(spans);
        float reached = area.min.x;
        for (const auto& [from, to] : spans) {
            if (from > reached) break;
            reached = std::max(reached, to);
        }
        if (reached < area.max.x) return false;
    }
    return true;
}

void UnchangedCovers::FindCovers(const std::vector<bool>& hidesUnder) {
    covers.clear();
    const auto isOpaque = [](const DrawnTriangle& triangle) {
        return std::ranges::all_of(triangle.corners,
                                   [](const DrawnTriangle::Corner& corner) { return corner.color.a == 255; });
    };
    for (std::uint32_t i = 0; i + 1 < triangles.size(); ++i) {
        const DrawnTriangle& first = triangles[i];
        const DrawnTriangle& second = triangles[i + 1];
        if (!hidesUnder[i] || !hidesUnder[i + 1] || !isOpaque(first) || !isOpaque(second)) continue;
        const Rect bounds = triangleBounds[i].Union(triangleBounds[i + 1]);
        if (bounds.Width() * bounds.Height() < SmallestCover) continue;
        if (const auto quad = QuadOf(first, second)) covers.push_back({i++, *quad, bounds});
    }
}

bool UnchangedCovers::IsSameOver(const Cover& cover, std::uint32_t keptFirst, const Rect& region) const {
    const std::span<const DrawnTriangle> before = kept;
    std::size_t i = cover.first + 2;
    std::size_t j = keptFirst + 2;
    while (true) {
        while (i < triangles.size() && !Reaches(triangleBounds[i], region))
            ++i;
        while (j < before.size() && !Reaches(keptBounds[j], region))
            ++j;
        if (i == triangles.size() || j == before.size()) return i == triangles.size() && j == before.size();
        if (!IsIdentical(before[j++], triangles[i++])) return false;
    }
}

// Under a cover that the kept picture shows as the new one would, with the same over it, no change shows. Such parts
// are cut off the boxes strip by strip.
std::vector<PixelBox> UnchangedCovers::LeaveOutHidden(std::span<const PixelBox> boxes,
                                                      std::span<const DrawnTriangle> now, std::span<const Rect> bounds,
                                                      const std::vector<bool>& hidesUnder,
                                                      std::span<const DrawnTriangle> before) {
    triangles = now;
    triangleBounds = bounds;
    kept = before;
    std::vector<PixelBox> shown;
    FindCovers(hidesUnder);
    keptBounds.clear();
    for (const DrawnTriangle& triangle : kept)
        keptBounds.push_back(triangle.Bounds());
    constexpr std::uint32_t Unknown = std::numeric_limits<std::uint32_t>::max();
    constexpr std::uint32_t Nowhere = Unknown - 1;
    std::vector<std::uint32_t> keptAt(covers.size(), Unknown);
    const auto findKept = [&](std::size_t index) {
        if (keptAt[index] != Unknown) return keptAt[index];
        const std::uint32_t first = covers[index].first;
        const auto isAt = [&](std::uint32_t j) {
            return j + 1 < kept.size() && IsIdentical(kept[j], triangles[first]) &&
                   IsIdentical(kept[j + 1], triangles[first + 1]);
        };
        // Mostly it stands where it stood.
        if (isAt(first)) return keptAt[index] = first;
        for (std::uint32_t j = 0; j + 1 < kept.size(); ++j) {
            if (isAt(j)) return keptAt[index] = j;
        }
        return keptAt[index] = Nowhere;
    };
    std::vector<std::size_t> hiding;
    std::vector<std::pair<int, int>> spans;
    for (const PixelBox& box : boxes) {
        const Rect area{box.min.ToVec2(), box.max.ToVec2()};
        hiding.clear();
        for (std::size_t i = 0; i < covers.size() && box.Area() >= SmallestHiddenBox; ++i) {
            if (!covers[i].bounds.Overlaps(area)) continue;
            const std::uint32_t before = findKept(i);
            if (before != Nowhere && IsSameOver(covers[i], before, area.Intersection(covers[i].bounds))) {
                hiding.push_back(i);
            }
        }
        if (hiding.empty()) {
            shown.push_back(box);
            continue;
        }
        const std::size_t firstOfBox = shown.size();
        // A part goes on from the one of the strip before where it has the same columns.
        const auto add = [&](const PixelBox& part) {
            if (part.max.x <= part.min.x) return;
            for (std::size_t i = shown.size(); i-- > firstOfBox;) {
                PixelBox& above = shown[i];
                if (above.max.y == part.min.y && above.min.x == part.min.x && above.max.x == part.max.x) {
                    above.max.y = part.max.y;
                    return;
                }
            }
            shown.push_back(part);
        };
        for (int low = box.min.y; low < box.max.y; low += StripRows) {
            const int high = std::min(low + StripRows, box.max.y);
            // The widest run of columns that covers side by side hide.
            spans.clear();
            for (const std::size_t i : hiding) {
                const auto [first, end] = ColumnsInside(covers[i].corners, low, high);
                const int left = std::max(first, box.min.x);
                const int right = std::min(end, box.max.x);
                if (right > left) spans.emplace_back(left, right);
            }
            std::ranges::sort(spans);
            int from = 0;
            int to = 0;
            for (std::size_t i = 0; i < spans.size();) {
                auto [first, end] = spans[i];
                for (++i; i < spans.size() && spans[i].first <= end; ++i)
                    end = std::max(end, spans[i].second);
                if (end - first > to - from) {
                    from = first;
                    to = end;
                }
            }
            if (to - from < StripRows) {
                add({{box.min.x, low}, {box.max.x, high}});
            } else {
                add({{box.min.x, low}, {from, high}});
                add({{to, low}, {box.max.x, high}});
            }
        }
    }
    return shown;
}

} // namespace gleanwick

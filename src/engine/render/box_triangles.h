#pragma once

#include "engine/render/damage.h"

#include <span>
#include <vector>

namespace gleanwick {

// Of a picture redrawn in boxes, which of its triangles each box needs. None of it asks the device.

/// Of each box, the triangles that reach into it, in their order.
class ReachingTriangles {
public:
    /// `bounds`: of each triangle, around its corners. `size`: of the picture.
    void Find(std::span<const DrawnTriangle> triangles, std::span<const Rect> bounds, std::span<const PixelBox> boxes,
              Vec2i size);
    std::span<const std::uint32_t> Of(std::size_t box) const { return reaching[box]; }

private:
    std::vector<std::vector<std::uint32_t>> reaching; // of each box, the triangles that reach into it
    std::vector<std::uint64_t> cellBoxes;             // of each cell of the screen, a bit for each box that overlaps it
};

/// The rectangles of pairs of triangles that `first`, drawn without blending before anything else, fills.
void FindOpaqueCover(std::span<const DrawnTriangle> first, std::vector<Rect>& cover);
/// Whether the rectangles together cover all of the box.
bool CoversBox(std::span<const Rect> rects, const PixelBox& box);

/// Where an opaque quad, such as a wall, is in the kept triangles as it is in the new ones, with the same drawn over
/// it, no change under it shows.
class UnchangedCovers {
public:
    /// The boxes less what shows the same in the kept picture as it will. `hidesUnder`: of each triangle, whether its
    /// paint hides what lies under it.
    std::vector<PixelBox> LeaveOutHidden(std::span<const PixelBox> boxes, std::span<const DrawnTriangle> triangles,
                                         std::span<const Rect> bounds, const std::vector<bool>& hidesUnder,
                                         std::span<const DrawnTriangle> kept);

private:
    /// Two triangles of a paint that hides what lies under it, which make a convex quadrilateral between them, such
    /// as a wall's.
    struct Cover {
        std::uint32_t first = 0;     // the first of the two triangles
        std::array<Vec2, 4> corners; // in order around it
        Rect bounds;
    };

    void FindCovers(const std::vector<bool>& hidesUnder);
    /// Whether what is drawn over a cover in a region is the same in the kept triangles and the new ones.
    bool IsSameOver(const Cover& cover, std::uint32_t keptFirst, const Rect& region) const;

    std::span<const DrawnTriangle> triangles;
    std::span<const Rect> triangleBounds;
    std::span<const DrawnTriangle> kept;
    std::vector<Cover> covers;
    std::vector<Rect> keptBounds;
};

} // namespace gleanwick

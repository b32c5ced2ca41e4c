#pragma once

#include "engine/base/math.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace gleanwick {

/// One triangle as the device draws it: its corners in pixels, where they lie in the atlas and their colours, and how
/// it is drawn.
struct DrawnTriangle {
    struct Corner {
        Vec2 position;
        Vec3 texture;
        Color32 color;
    };

    /// Set on a triangle whose texels were painted over since the last frame: it looks new where it lies.
    static constexpr std::uint32_t Repainted = 1u << 31;
    /// Set on one of slow motion in the background, which moves on the frames' beat alone and never waits.
    static constexpr std::uint32_t Ambient = 1u << 30;
    /// Set on one that hides what lies under it: a plain colour or a seamless opaque pattern, with opaque corners.
    static constexpr std::uint32_t Opaque = 1u << 29;

    std::array<Corner, 3> corners;
    std::uint32_t mode = 0;

    /// Around its corners, which a box must overlap for the triangle to reach into it.
    Rect Bounds() const;
};

/// Whole pixels from the bottom left; `max` lies just outside.
struct PixelBox {
    Vec2i min;
    Vec2i max;

    bool operator==(const PixelBox&) const = default;
    int Area() const { return (max.x - min.x) * (max.y - min.y); }
    PixelBox Union(const PixelBox& other) const;
};

/// Where pixels have to be drawn anew: boxes, each merged with those that cost less drawn with it than apart, or the
/// whole picture once too much would be.
class DamagedArea {
public:
    DamagedArea(Vec2i size, float wholeShare);

    void Add(const PixelBox& box);
    void AddWhole() { isWhole = true; }
    bool IsWhole() const { return isWhole; }
    bool IsEmpty() const { return boxes.empty() && !isWhole; }
    /// Empty when whole.
    const std::vector<PixelBox>& Boxes() const { return boxes; }

private:
    void MergeCheapestPair();

    float wholeArea;
    bool isWhole = false;
    std::vector<PixelBox> boxes;
    std::int64_t covered = 0; // the boxes' areas together
};

/// How a new list of triangles differs from the kept one, keeping the order of those in both. A change counts in full
/// when a triangle came, went, or shows other texels; outside its boxes the same triangles then cover every pixel in
/// the same order in both, with the same atlas, so the kept pixels are right there. A triangle that only drifted by a
/// fraction of a pixel, or changed its colours by a step or so, is a move: it may wait for a later picture, and the
/// kept picture then still shows it as it was. A triangle repainted since the last frame, or with a corner that is not
/// a finite number, is always a change in full. Moves of ambient triangles are counted apart: such motion comes on the
/// frames' beat alone, and never waits, however small.
struct Changes {
    struct Move {
        std::uint32_t kept = 0;
        std::uint32_t next = 0;
        PixelBox pixels; // where it lay and lies
    };
    /// Moves of consecutive triangles, such as those of one sprite, which are drawn or wait together.
    struct Group {
        std::uint32_t firstMove = 0;
        std::uint32_t endMove = 0;
        /// How far it has come towards being worth a picture of its own: 1 or more wants one now.
        float urgency = 0;
        bool isAmbient = false;
        std::int64_t area = 0; // in pixels, roughly, which many large moves take past what an int holds
    };

    explicit Changes(Vec2i size, float wholeShare = 0.85f) : changed(size, wholeShare) {}

    bool IsNone() const { return changed.IsEmpty() && groups.empty(); }
    /// Whether a picture is due now: ambient moves make one, however small.
    bool IsDue() const { return urgency >= 1 || ambientUrgency > 0; }

    DamagedArea changed;
    std::vector<Move> moves;
    std::vector<Group> groups;
    /// The most of any change's but the ambient moves', and the most of those.
    float urgency = 0;
    float ambientUrgency = 0;
};

/// Drawn motion of less than this, in pixels, can wait for a later picture.
constexpr float MotionPerPicture = 1;
/// And so can a change of colour of less than this, in steps of 1/255.
constexpr float ColorStepsPerPicture = 2;

Changes FindChanges(std::span<const DrawnTriangle> kept, std::span<const DrawnTriangle> next, Vec2i size);

/// Where a box is drawn, what lies under opaque shapes cannot show: a sky behind the shop's floor, or anything under
/// a panel. Of the triangles that reach a box, in the order that they are drawn, this finds the first from which on
/// opaque ones cover every pixel of the box. Those before it need not be drawn there, and the box need not be cleared.
class HiddenLayers {
public:
    /// 0 when the opaque triangles leave some pixel uncovered. `reaching` holds numbers of triangles.
    std::size_t FirstShown(std::span<const DrawnTriangle> triangles, std::span<const std::uint32_t> reaching,
                           const PixelBox& box);

private:
    struct Edge {
        Vec2 from;
        Vec2 to;
        bool operator==(const Edge&) const = default;
    };
    struct Added {
        const DrawnTriangle* triangle = nullptr;
        std::uint8_t sharedEdges = 0; // a bit for each edge that meets another opaque triangle's
    };
    /// Of an edge met before in this box, the triangle in `added` that it belongs to, and which of its edges it is.
    struct Met {
        Edge edge;
        std::uint32_t slot = 0;
        std::uint8_t corner = 0;
        std::uint32_t box = 0; // `boxes` when it was met: the others are of earlier boxes
    };

    static std::size_t HashOf(const Edge& edge);
    /// The one met before with that edge, or else a new one.
    std::pair<Met*, bool> Meet(const Edge& edge, std::uint32_t slot, std::uint8_t corner);
    void Cover(const Added& added, const PixelBox& box);

    std::vector<std::uint64_t> bits; // a row of the box after another
    std::vector<int> rowCovered;     // of each row, how many of its pixels are covered
    std::size_t wordsPerRow = 0;
    std::int64_t covered = 0;
    std::vector<Added> added;
    // Open addressing, as a busy picture has thousands of opaque triangles in its boxes, and no entry is ever taken
    // out but all of them at once, for the next box.
    std::vector<Met> met;
    std::size_t metCount = 0;
    std::uint32_t boxes = 0;
};

} // namespace gleanwick

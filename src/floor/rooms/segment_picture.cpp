/*
 * Draws a floor or wall as flat planes skewed along the grid's axes. Attaching builds the
 * paintable surface, then the fittings, a wall's shade on the floor, and last the cut edges with
 * their outlines. Each plane passes through AddPlane, which picks its parent object and records it
 * in `parts`, so that SetAlpha can fade the segment as a whole. The surface starts without a
 * sprite; RoomStyleChanger supplies it.
 */
#include "floor/rooms/segment_picture.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "floor/grid/grid_settings.h"

namespace gleanwick {

// Where a plane sorts. On the floor layer, 0 and 1 are cut edges, 2 the surface, 3 fittings and
// wall shade, and 4 the outline.
struct SegmentPicture::Depth {
    SortingLayer layer;
    int order;
};

namespace {

constexpr float WallThickness = 0.3f;
// How far the cut edge hangs below the floor.
constexpr Vec2 Slab{0, -0.6f};
constexpr Vec2 Up{0, 1};

constexpr Color CapColor = Color::Hex(0xfff6e5);
constexpr Color LeftPostColor = Color::Hex(0xe8c7a3);
constexpr Color RightPostColor = Color::Hex(0xd2ab90);
constexpr Color LeftSlabColor = Color::Hex(0xc4856f);
constexpr Color RightSlabColor = Color::Hex(0xab7169);
constexpr Color RightWallShade{0.92f, 0.9f, 0.93f, 1};

Vec2 AlongX() {
    return GridSettings::Furniture().Cell2World(Vec2i{1, 0});
}

Vec2 AlongY() {
    return GridSettings::Furniture().Cell2World(Vec2i{0, 1});
}

} // namespace

void SegmentPicture::OnAttach() {
    Object().SetLocalPosition(GridSettings::Furniture().Cell2World(layout.at));
    const bool isFloor = layout.gridType == GridType::Ground;
    const bool isRightWall = layout.gridType == GridType::RightWall;
    const SortingLayer layer = isFloor ? SortingLayer::Floor : SortingLayer::Walls;
    const Vec2 size = layout.size.ToVec2();

    // A right wall is drawn from its far end, so that its pictures read from left to right.
    const Vec2 start = isRightWall ? AlongY() * size.x : Vec2{};
    // With a length of 4, a right wall starts four cells along y and runs back to the segment's
    // origin.
    const Vec2 axisX = isRightWall ? -AlongY() : AlongX();
    const Vec2 axisY = isFloor ? AlongY() : Up;
    surface = AddPlane({}, start, axisX, axisY, size, {layer, 2});
    // Neighbouring rooms continue each other's pattern.
    const Vec2 at = layout.at.ToVec2();
    // A right wall's pattern runs backwards, so its offset is negative. One at y 3 with length 4
    // spans -7 to -3, and its neighbour at y 7 with length 2 spans -9 to -7, so they meet at -7.
    const Vec2 offset = isFloor ? at : Vec2{isRightWall ? -at.y - size.x : at.x, 0};
    surface->SetPlane({axisX, axisY, size, offset});

    for (const FittingLayout& fitting : layout.fittings) {
        const Vec2 extent = fitting.picture.Bounds().Size();
        if (fitting.onFloor) {
            // Floor pictures use the grid's axes even when they belong to a wall, so `at` counts
            // cells here.
            const Vec2 corner = GridSettings::Furniture().Cell2World(fitting.at);
            AddPlane(fitting.picture, corner, AlongX(), AlongY(), extent, {SortingLayer::Floor, 3});
        } else {
            // On a right wall `at.x` counts from the far end: with length 4, an x of 1 lies three
            // cells along y.
            const Vec2 corner = start + axisX * fitting.at.x + axisY * fitting.at.y;
            AddPlane(fitting.picture, corner, axisX, axisY, extent, {layer, 3});
        }
    }
    if (isRightWall) surface->SetColor(RightWallShade);
    if (!isFloor) AddWallShade(start, axisX * size.x, isRightWall ? -AlongX() : -AlongY());
    // Cut edges lie beneath all floors and sort as one, so a room that is added in front covers them.
    cutEdges = Object().AddChild("CutEdges");
    // Floor edges sort above wall edges. The group must exist before the edges are built, because
    // AddPlane hangs them on `cutEdges`.
    cutEdges->Add<SortingGroup>(isFloor ? 1 : 0, SortingLayer::Floor);
    isFloor ? BuildFloorEdges() : BuildWallEdges();
}

void SegmentPicture::BuildFloorEdges() {
    const Vec2 right = AlongX() * layout.size.ToVec2().x;
    const Vec2 left = AlongY() * layout.size.ToVec2().y;
    // The origin is the front corner, and the two slab faces hang from the edges that meet there.
    AddFace({}, left, Slab, LeftSlabColor, {SortingLayer::Floor, 0});
    AddFace({}, right, Slab, RightSlabColor, {SortingLayer::Floor, 0});
    AddLines({left, left + Slab, Slab, right + Slab, right}, {SortingLayer::Floor, 1});
    AddLines({{}, Slab}, {SortingLayer::Floor, 1});
    // The outline is no cut edge: order 4 puts it over the surface and the fittings.
    AddLines({{}, left, left + right, right, {}}, {SortingLayer::Floor, 4});
}

void SegmentPicture::BuildWallEdges() {
    const bool isLeft = layout.gridType == GridType::LeftWall;
    const Vec2 direction = isLeft ? AlongX() : AlongY();
    const Vec2 length = direction * layout.size.ToVec2().x;
    // In a corner the cap runs on by the wall's thickness to fill the gap: length 4 becomes 4.3.
    const Vec2 outerLength = length + direction * (isInCorner ? WallThickness : 0);
    const Vec2 thickness = (isLeft ? AlongY() : AlongX()) * WallThickness;
    const Vec2 top = Up * layout.size.ToVec2().y;

    // The post at the wall's near end starts at the slab's foot, so a wall 3 high gets a post of
    // 3.6.
    AddFace(Slab, thickness, top - Slab, isLeft ? LeftPostColor : RightPostColor, {SortingLayer::Floor, 0});
    AddLines({{}, Slab, Slab + thickness, top + thickness}, {SortingLayer::Floor, 1});
    AddFace(top, outerLength, thickness, CapColor, {SortingLayer::Walls, 4});
    AddLines({top, {}, length, length + top, top, top + thickness, top + thickness + outerLength},
             {SortingLayer::Walls, 5});
}

SpriteRenderer& SegmentPicture::AddPlane(Sprite sprite, Vec2 corner, Vec2 axisX, Vec2 axisY, Vec2 size,
                                         const Depth& depth) {
    // Floor orders below 2 go to the cut edges' group. Planes added before that group exists must
    // therefore use other depths.
    const bool isCutEdge = depth.layer == SortingLayer::Floor && depth.order < 2;
    SceneObject& object = (isCutEdge ? *cutEdges : Object()).AddChild("Plane");
    object.SetLocalPosition(corner);
    auto& renderer = object.Add<SpriteRenderer>(std::move(sprite), depth.order, depth.layer);
    renderer.SetPlane({axisX, axisY, size, {}});
    parts.emplace_back(renderer);
    return renderer;
}

void SegmentPicture::AddWallShade(Vec2 corner, Vec2 along, Vec2 intoRoom) {
    const Sprite shade("rooms/wall_shade");
    const Vec2 tile = shade.Bounds().Size();
    // Only the length is stretched: a tile 2 wide on a wall of 6 gets an axis three times as long.
    // Into the room it keeps its own depth.
    AddPlane(shade, corner, along / tile.x, intoRoom, tile, {SortingLayer::Floor, 3});
}

void SegmentPicture::AddFace(Vec2 corner, Vec2 across, Vec2 up, Color color, const Depth& depth) {
    const Sprite face("rooms/face");
    const Vec2 tile = face.Bounds().Size();
    // Dividing by the tile's size makes the face span exactly `across` and `up`, whatever the
    // sprite measures.
    AddPlane(face, corner, across / tile.x, up / tile.y, tile, depth).SetColor(color);
}

// A stretched strip with clear margins, so the lines are smooth and also hide the planes' hard edges.
void SegmentPicture::AddLines(std::initializer_list<Vec2> points, const Depth& depth) {
    const Sprite strip("rooms/ink_line");
    const Vec2 tile = strip.Bounds().Size();
    // Five points give four strips. The list needs at least one point, or the end test would step
    // past it.
    for (const Vec2* from = points.begin(); from + 1 != points.end(); ++from) {
        const Vec2 run = from[1] - from[0];
        const Vec2 direction = run.Normalized();
        const Vec2 side{-direction.y, direction.x};
        // Half a pixel at both ends makes neighbouring strips overlap where they meet.
        const Vec2 overhang = direction / PixelsPerUnit / 2;
        // Moving the corner back by half the strip's height centres the line on its points.
        AddPlane(strip, *from - overhang - side * tile.y / 2, (run + overhang * 2) / tile.x, side, tile, depth);
    }
}

void SegmentPicture::SetAlpha(float value) {
    alpha = value;
    for (const Handle<SpriteRenderer>& part : parts) {
        part->SetAlpha(alpha);
        // Fully faded parts are hidden as well, not just drawn with zero alpha.
        part->SetVisible(alpha > 0);
    }
}

} // namespace gleanwick

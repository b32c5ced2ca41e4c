/*
 * Turns sprites, tiled planes, rounded boxes and triangles into the corners, indices and runs of
 * equal paint that make up one picture. A shape is laid out in local units in one scratch polygon,
 * which `AddPolygon` moves into pixels, cuts to the current clip and appends. `Reset` begins a
 * picture and keeps the one before, from which `TryReplay` takes recorded stretches instead of
 * having them built again. Replays that follow each other are at first only noted as followers, so
 * whatever appends to the lists must copy them in first, or the drawing order breaks.
 */
#include "engine/render/draw_list.h"

#include "engine/assets/picture.h"
#include "engine/assets/texture.h"

#include <atomic>
#include <utility>

namespace gleanwick {

namespace {

using Kind = DrawList::Paint::Kind;

// Bilinear filtering stays smooth up to about two texels per pixel, and is crispest there.
constexpr float MaxTexelsPerPixel = 2.25f;
// Each level stands for half the texels both ways, so the last has 1/32 of the width and height.
constexpr int MaxLevel = 5;
// In texels. A larger ring is drawn from one of this size, stretched.
constexpr int MaxRingRadius = 256;
constexpr float MaxOutlineTexels = 64;

// Where a sprite's stored texels lie on its page, and how many there are.
struct Stored {
    // In the sprite's units, with y upwards, while texels count downwards from the top left.
    Rect onPage;
    Vec2 texels;

    explicit Stored(const Sprite& sprite) {
        const Picture* picture = sprite.GetPicture();
        onPage = picture ? picture->painted : Rect{{}, sprite.Size()};
        texels = picture ? picture->size.ToVec2() : sprite.Size();
    }

    // With 40 by 80 texels lying from (10, 20) to (30, 60) on the page, the point (20, 40) is 10
    // from the left and 20 from the top, which gives texel (20, 40).
    Vec2 TexelAt(Vec2 point) const {
        return Vec2{point.x - onPage.min.x, onPage.max.y - point.y} * texels / onPage.Size();
    }

    // The part's top left corner becomes the smaller texel corner, because y runs the other way
    // there.
    Rect TexelsOf(const Rect& part) const {
        return {TexelAt({part.min.x, part.max.y}), TexelAt({part.max.x, part.min.y})};
    }
};

// `from` must have a width and a height, as both divide. A point outside it lands outside `to` by
// the same share, which outlines rely on to reach past the page.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
    return to.min + (point - from.min) * to.Size() / from.Size();
}

Rect Remap(const Rect& part, const Rect& from, const Rect& to) {
    return {Remap(part.min, from, to), Remap(part.max, from, to)};
}

// Equal colours skip the way through floats, so cutting a shape of one colour leaves its bytes as
// they were.
DrawList::Vertex Between(const DrawList::Vertex& a, const DrawList::Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.texel, b.texel, t),
            a.color == b.color ? a.color : Lerp(Color::From(a.color), Color::From(b.color), t).ToColor32()};
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// The four cuts along one side of a nine-slice; the two rims shrink together when they do not fit.
std::array<float, 4> Cuts(float from, float to, float lowRim, float highRim) {
    // Rims of 8 and 12 in a side from 0 to 10 give a fit of 0.5 and cuts at 0, 4, 4 and 10: the
    // middle slice is then empty and is dropped later. Without rims nothing is divided by their
    // sum of 0.
    const float fit = lowRim + highRim > to - from ? (to - from) / (lowRim + highRim) : 1;
    return {from, from + lowRim * fit, to - highRim * fit, to};
}

Rect Slice(const std::array<float, 4>& xs, const std::array<float, 4>& ys, int column, int row) {
    return {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
}

} // namespace

void DrawList::Reset(Vec2i targetSize, Color backgroundColor) {
    size = targetSize;
    background = backgroundColor;
    transform = {};
    isAmbient = false;
    clips.assign(1, Rect{{}, size.ToVec2()});
    // Waiting followers are numbered by the lists in `previous`, so they have to be copied before
    // the swaps replace those.
    TakeOverFollowers();
    vertices.swap(previous.vertices);
    indices.swap(previous.indices);
    runs.swap(previous.runs);
    resources.swap(previous.resources);
    // What the swaps brought back is two pictures old. Clearing it lets go of its resources but
    // keeps the memory for the new shapes.
    vertices.clear();
    indices.clear();
    runs.clear();
    resources.clear();
    firstUnsharedResource = 0;
    // Counted across all lists, so no two pictures share a number and an old recording cannot be
    // taken for one of the last picture.
    static std::atomic<uint64_t> pictures = 0;
    previousPicture = std::exchange(picture, ++pictures);
}

float DrawList::PixelsPerLocalUnit() const {
    // The determinant is the scale of areas, so a scale of 2 by 8 counts as 4.
    return std::sqrt(std::abs(transform.Determinant()));
}

void DrawList::PushClip(const Rect& pixels) {
    // In pixels of the target, not moved by `transform`. Cutting it with the clip around it means
    // that a nested clip can never show more than its parent.
    clips.push_back(clips.back().Intersection(pixels));
}

void DrawList::PopClip() {
    // The first clip is the whole target and stays, since `clips.back()` is read without a check.
    if (clips.size() > 1) clips.pop_back();
}

bool DrawList::IsVisible(const Rect& area) const {
    // Tests the box around the transformed area, so a turned shape near a corner of the clip may
    // pass although none of it shows.
    return clips.back().Overlaps(transform.Bounds(area));
}

void DrawList::AddSprite(const Sprite& sprite, Color tint, const Material& material) {
    AddSprite(sprite, sprite.Bounds(), tint, material);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, Color tint, const Material& material) {
    if (!sprite || area.IsEmpty()) return;
    // Comes first so that it lies under the sprite, and before the checks below because an outline
    // shows even around a fully transparent sprite and reaches beyond `area`.
    if (material.HasOutline()) AddStretchedSilhouette(sprite, area, material.outlineColor, material.outlineWidth);
    if (tint.a <= 0 || !IsVisible(area)) return;

    const Paint paint = PaintFor(sprite, material, area.Size());
    const Rect page{{}, sprite.Size()};
    const Picture* picture = sprite.GetPicture();
    if (!picture || picture->hull.empty()) {
        AddStretched(sprite, area, page, paint, tint.ToColor32());
        return;
    }
    const Rect painted = Remap(picture->painted, page, area);
    // The texels count from the top; the same remapping for every corner.
    const Vec2 scale = painted.Size() / Vec2{static_cast<float>(picture->size.x), -static_cast<float>(picture->size.y)};
    // A picture of 40 by 80 texels painted from (0, 0) to (20, 40) has a scale of (0.5, -0.5) and
    // its origin at (0, 40), so texel (10, 20) lands at (5, 30).
    const Vec2 origin{painted.min.x, painted.max.y};
    const Color32 color = tint.ToColor32();
    polygon.resize(picture->hull.size());
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 texel = picture->hull[i];
        polygon[i] = {origin + texel * scale, texel, color};
    }
    // The fan and the cuts in there need the hull to be convex.
    AddPolygon(paint);
}

void DrawList::AddNineSlice(const Sprite& sprite, const Rect& area, float borderScale, Color tint,
                            const Material& material) {
    if (!sprite || tint.a <= 0 || area.IsEmpty() || !IsVisible(area)) return;
    const SpriteBorder rim = sprite.Border();
    // The level follows from the sprite's size at `borderScale`, not from the stretched area, and
    // all nine slices share the one paint, so they can go into one run.
    const Paint paint = PaintFor(sprite, material, sprite.Size() * borderScale);
    const auto pageXs = Cuts(0, sprite.Size().x, rim.left, rim.right);
    const auto pageYs = Cuts(0, sprite.Size().y, rim.bottom, rim.top);
    // The same cuts as on the page, but with the rims scaled: corners keep their shape while the
    // slices between them stretch.
    const auto xs = Cuts(area.min.x, area.max.x, rim.left * borderScale, rim.right * borderScale);
    const auto ys = Cuts(area.min.y, area.max.y, rim.bottom * borderScale, rim.top * borderScale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddStretched(sprite, Slice(xs, ys, column, row), Slice(pageXs, pageYs, column, row), paint,
                         tint.ToColor32());
        }
    }
}

void DrawList::AddSpritePart(const Sprite& sprite, const Rect& area, std::span<const Vec2> part, Color tint,
                             const Material& material) {
    if (!sprite || tint.a <= 0 || area.IsEmpty() || part.size() < 3) return;
    // Adds up to twice the signed area of the part: positive when its corners run
    // counterclockwise. The part (0, 0), (2, 0), (0, 2) gives 4.
    float winding = 0;
    for (std::size_t i = 0; i < part.size(); ++i)
        winding += Affine{part[i], part[(i + 1) % part.size()]}.Determinant();
    // A part without area has no inner side to keep.
    if (winding == 0) return;

    const Stored stored(sprite);
    // Starts from the whole painted box and cuts it along each edge of the part, so the part has
    // to be convex and in the same units as `area`.
    SetPolygon(Remap(stored.onPage, {{}, sprite.Size()}, area), {{}, stored.texels}, tint.ToColor32());
    for (std::size_t i = 0; i < part.size(); ++i) {
        const Vec2 edge = part[(i + 1) % part.size()] - part[i];
        // Turning an edge to its left points inward when the corners run counterclockwise; the
        // sign of the winding flips it for the others. The edge (2, 0) above gives (0, 2),
        // upwards.
        CutPolygon(part[i], Vec2{-edge.y, edge.x} * std::copysign(1.0f, winding));
    }
    AddPolygon(PaintFor(sprite, material, area.Size()));
}

void DrawList::AddSilhouette(const Sprite& sprite, Color color, float width) {
    AddStretchedSilhouette(sprite, sprite.Bounds(), color, width);
}

void DrawList::AddPlane(const Sprite& sprite, const Plane& plane, Color tint, const Material& material) {
    const Vec2 tile = sprite.Bounds().Size();
    // Tiles without a size would divide by zero below, and the loops would never reach the far
    // side.
    if (tile.x <= 0 || tile.y <= 0) return;
    const Affine outer = transform;
    // From here on coordinates are the plane's own, from (0, 0) to its size. This has to come
    // before `PaintFor`, which picks the level by the current transform.
    transform = outer * Affine{plane.axisX, plane.axisY, {}};
    const Rect whole{{}, plane.size};
    if (IsVisible(whole)) {
        Paint paint = PaintFor(sprite, material, tile);
        if (paint.kind == Kind::Picture) paint.kind = Kind::Pattern;
        const Rect page{{}, sprite.Size()};
        // The last tile that begins at or before the plane's corner. With tiles of 10 and an
        // offset of 25 that is number 2, which begins at -5; a plane 30 wide then takes the tiles
        // at -5, 5, 15 and 25.
        const Vec2i first{FloorToInt(plane.offset.x / tile.x), FloorToInt(plane.offset.y / tile.y)};
        // Worked out from the tile's number rather than by adding up steps, so neighbours get
        // exactly the same edge and no gap opens between them.
        const auto corner = [&](int column, int row) { return Vec2i{column, row}.ToVec2() * tile - plane.offset; };
        for (int row = first.y; corner(0, row).y < plane.size.y; ++row) {
            for (int column = first.x; corner(column, 0).x < plane.size.x; ++column) {
                const Rect cell{corner(column, row), corner(column + 1, row + 1)};
                const Rect shown = cell.Intersection(whole);
                if (material.HasOutline()) {
                    AddStretchedSilhouette(sprite, cell, material.outlineColor, material.outlineWidth);
                }
                // Border tiles are cut to the plane, and the page is cut by the same share so that
                // the pattern is not squeezed.
                if (tint.a > 0) AddStretched(sprite, shown, Remap(shown, cell, page), paint, tint.ToColor32());
            }
        }
    }
    transform = outer;
}

void DrawList::AddRect(const Rect& area, Color color) {
    if (color.a > 0) AddQuad({}, area, {}, color.ToColor32());
}

void DrawList::AddGradient(const Rect& area, Color bottom, Color top) {
    SetPolygon(area, {}, bottom.ToColor32());
    // Corners 2 and 3 are the upper ones in the order that `SetPolygon` lays down.
    polygon[2].color = polygon[3].color = top.ToColor32();
    AddPolygon({});
}

void DrawList::AddRoundedRect(const Rect& area, float radius, Color fill, float outlineWidth, Color outline) {
    if (area.IsEmpty() || !IsVisible(area)) return;
    Rect snapped = area;
    // Only for boxes that are not turned or skewed, whose edges can lie along the pixels.
    if (transform.xAxis.y == 0 && transform.yAxis.x == 0) {
        // Straight edges on whole pixels are what makes a panel look crisp.
        const Rect pixels = transform.Bounds(area);
        // Position and size are rounded apart, so a moving panel keeps its size. From 10.6 to 13.3
        // it becomes 11 to 14, still 3 wide; rounding both edges would make it 2.
        const Vec2 corner{std::round(pixels.min.x), std::round(pixels.min.y)};
        const Vec2 extent{std::max(std::round(pixels.Width()), 1.0f), std::max(std::round(pixels.Height()), 1.0f)};
        snapped = transform.Inverse().Bounds(Rect::FromSize(corner, extent));
    }
    const bool hasOutline = outlineWidth > 0 && outline.a > 0;
    const float underOutline = hasOutline ? outlineWidth / 2 : 0;
    // The fill ends in the middle of the outline that is drawn over it, so its own edge does not
    // show outside. The smaller radius keeps both curves around the same centre.
    AddRing(snapped.Grown(-underOutline), radius - underOutline, 0, fill);
    if (hasOutline) AddRing(snapped, radius, outlineWidth, outline);
}

void DrawList::AddTexture(const std::shared_ptr<const Texture>& texture, const Rect& area, const Rect& texels,
                          Color tint) {
    if (texture && tint.a > 0)
        AddQuad({.kind = Kind::Texture, .texture = Keep(texture)}, area, texels, tint.ToColor32());
}

void DrawList::AddTriangles(const std::shared_ptr<const Texture>& texture, std::span<const Vertex> corners,
                            std::span<const uint16_t> triangles) {
    const Paint paint = texture ? Paint{.kind = Kind::Texture, .texture = Keep(texture)} : Paint{};
    // An incomplete last triangle is left out. Each is copied into the scratch polygon and cut by
    // itself, so `corners` stays as it was.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        polygon.assign({corners[triangles[i]], corners[triangles[i + 1]], corners[triangles[i + 2]]});
        AddPolygon(paint);
    }
}

DrawList::Paint DrawList::PaintFor(const Sprite& sprite, const Material& material, Vec2 localSize) {
    Paint paint{.saturation = ToByte(material.saturation), .whiteness = ToByte(material.whiteness)};
    Vec2 texels = sprite.Size();
    if (const Picture* picture = sprite.GetPicture()) {
        paint.kind = Kind::Picture;
        paint.picture = picture;
        // A picture without keys leaves the swap out of its paint, so sprites that differ only in
        // that can still share a run.
        paint.colorSwap = picture->keys.empty() ? nullptr : Keep(material.colorSwap);
        texels *= picture->scale;
    } else {
        paint.kind = Kind::Texture;
        paint.texture = Keep(sprite.GetTexture());
    }
    // Compared as areas, which needs no root and suits skewed planes too.
    float pixelArea = std::abs(transform.Determinant() * localSize.x * localSize.y);
    // With 1000 by 1000 texels on 100 by 100 pixels, the left side is 50625, then 202500, then
    // 810000, all below a million, and the loop stops at level 3: 125 texels across 100 pixels.
    while (paint.level < MaxLevel && pixelArea * MaxTexelsPerPixel * MaxTexelsPerPixel < texels.x * texels.y) {
        ++paint.level;
        pixelArea *= 4;
    }
    return paint;
}

void DrawList::AddStretched(const Sprite& sprite, const Rect& area, const Rect& page, const Paint& paint,
                            Color32 tint) {
    const Stored stored(sprite);
    // Only the painted part of the page has texels, so the area shrinks by the same share. A slice
    // that holds only clear margin adds nothing.
    const Rect shown = page.Intersection(stored.onPage);
    if (!shown.IsEmpty()) AddQuad(paint, Remap(shown, page, area), stored.TexelsOf(shown), tint);
}

void DrawList::AddStretchedSilhouette(const Sprite& sprite, const Rect& area, Color color, float width) {
    const Picture* picture = sprite.GetPicture();
    if (!picture || color.a <= 0) return;
    Paint paint = PaintFor(sprite, {}, area.Size());
    paint.kind = Kind::Silhouette;
    // From sprite units into whole texels, at least one so that a thin outline does not vanish.
    paint.radius = static_cast<uint16_t>(RoundToInt(Clamp(width * picture->scale, 1.0f, MaxOutlineTexels)));
    const float margin = paint.radius;
    // A width of 3 at 2 texels per unit gives a margin of 6 texels: a picture of 40 by 80 becomes
    // a silhouette of 52 by 92, and its box grows by 3 units on each side.
    AddQuad(paint, Remap(picture->painted.Grown(margin / picture->scale), {{}, picture->pageSize}, area),
            Rect{{}, picture->size.ToVec2() + Vec2{margin, margin} * 2}, color.ToColor32());
}

// Nine slices of a circle that the atlas draws at just this size; it has one clear texel all around, and two texels
// of straight edge between its quarters.
void DrawList::AddRing(const Rect& area, float radius, float thickness, Color color) {
    if (color.a <= 0 || area.IsEmpty()) return;
    const float pixel = 1 / PixelsPerLocalUnit();
    // At least as large as the outline is thick, but never more than half the box, where the
    // corners meet.
    radius = std::min({std::max({radius, thickness, pixel}), area.Width() / 2, area.Height() / 2});
    // The small addition keeps a radius of 8 pixels that came out as 7.9999 from dropping to 7.
    const int texelRadius = Clamp(FloorToInt(radius / pixel + 0.01f), 1, MaxRingRadius);
    // One texel per pixel up to the largest ring; beyond it the texels grow, so that a radius of
    // 512 pixels is drawn with texels of 2 pixels.
    const float texel = texelRadius < MaxRingRadius ? std::min(pixel, radius) : radius / MaxRingRadius;
    // The thickness in quarters of a texel: 1.5 pixels become 6. It is at least 1 for an outline,
    // since 0 stands for a filled circle.
    const int quarters = thickness > 0 ? Clamp(RoundToInt(thickness / texel * 4), 1, 4 * texelRadius) : 0;
    const Paint paint{
        .kind = Kind::Ring, .radius = static_cast<uint16_t>(texelRadius), .thickness = static_cast<uint16_t>(quarters)};

    const float rim = static_cast<float>(texelRadius + 1);
    // Puts the clear texel around the circle outside the box, so the circle itself touches the
    // box's edges.
    const Rect outer = area.Grown(texel);
    const auto xs = Cuts(outer.min.x, outer.max.x, rim * texel, rim * texel);
    const auto ys = Cuts(outer.min.y, outer.max.y, rim * texel, rim * texel);
    // For a radius of 8 the rim is 9 and the spans are 0 to 9, 10 to 10 and 11 to 20. The middle
    // one has no width, so a side repeats one line of texels along its whole length.
    const std::array<std::array<float, 2>, 3> spans{{{0, rim}, {rim + 1, rim + 1}, {rim + 2, rim * 2 + 2}}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1) continue;
            // Rows count from the bottom and texels from the top, hence `2 - row`.
            const Rect texels{{spans[column][0], spans[2 - row][0]}, {spans[column][1], spans[2 - row][1]}};
            AddQuad(paint, Slice(xs, ys, column, row), texels, color.ToColor32());
        }
    }
    // A filled box needs no texels in its centre, and the centre of an outline stays open.
    if (quarters == 0) AddRect(Slice(xs, ys, 1, 1), color);
}

void DrawList::AddQuad(const Paint& paint, const Rect& area, const Rect& texels, Color32 color) {
    if (area.IsEmpty()) return;
    SetPolygon(area, texels, color);
    AddPolygon(paint);
}

// Counterclockwise from the bottom left, with the texels upside down to match.
void DrawList::SetPolygon(const Rect& area, const Rect& texels, Color32 color) {
    polygon.resize(4);
    polygon[0] = {area.min, {texels.min.x, texels.max.y}, color};
    polygon[1] = {{area.max.x, area.min.y}, texels.max, color};
    polygon[2] = {area.max, {texels.max.x, texels.min.y}, color};
    polygon[3] = {{area.min.x, area.max.y}, texels.min, color};
}

// Adds the scratch polygon. Clipping it here, not with the device's scissor, keeps the frame in one batch.
void DrawList::AddPolygon(const Paint& paint) {
    // Replays still waiting were asked for earlier, so they have to come before this shape.
    TakeOverFollowers();
    Rect bounds{{Infinity, Infinity}, {-Infinity, -Infinity}};
    for (Vertex& corner : polygon) {
        const Vec2 point = transform.Point(corner.position);
        // Changes the scratch polygon in place, so it must be filled anew for the next shape.
        corner.position = point;
        bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
        bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
    }
    const Rect& clip = clips.back();
    if (!clip.Overlaps(bounds)) return;
    // With only the target's own clip, a shape that sticks out is added whole. Cutting is left to
    // nested clips that the shape really crosses.
    if (clips.size() > 1 && !Encloses(clip, bounds)) {
        CutPolygon(clip.min, {1, 0});
        CutPolygon(clip.min, {0, 1});
        CutPolygon(clip.max, {-1, 0});
        CutPolygon(clip.max, {0, -1});
    }
    // The box around a shape may overlap the clip while the shape misses it, and then the cuts
    // leave nothing.
    if (polygon.size() < 3) return;

    const auto first = static_cast<uint32_t>(vertices.size());
    if (isAmbient) {
        // The mark is part of the paint, so ambient shapes never share a run with others.
        Paint ambient = paint;
        ambient.isAmbient = true;
        AddRun(ambient, first, static_cast<uint32_t>(indices.size()));
    } else {
        AddRun(paint, first, static_cast<uint32_t>(indices.size()));
    }
    for (const Vertex& corner : polygon)
        vertices.push_back(corner);
    // A fan from the first corner.
    for (auto corner = first + 2; corner < vertices.size(); ++corner) {
        // Four corners make the triangles 0, 1, 2 and 0, 2, 3, counted from `first`.
        indices.push_back(first);
        indices.push_back(corner - 1);
        indices.push_back(corner);
    }
}

// Keeps the part of the scratch polygon that lies on the inward side of a line through `point`.
void DrawList::CutPolygon(Vec2 point, Vec2 inward) {
    clipped.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        // Only the sign and the ratio of the depths count, so `inward` may have any length but
        // zero.
        const float fromDepth = Dot(from.position - point, inward);
        const float toDepth = Dot(to.position - point, inward);
        if (fromDepth >= 0) clipped.push_back(from);
        // Depths of 3 and -1 put the new corner 3/4 of the way along. The ends lie on different
        // sides here, so the divisor is never 0; a corner right on the line counts as inside.
        if ((fromDepth >= 0) != (toDepth >= 0)) clipped.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    polygon.swap(clipped);
}

DrawList::RecordingStart DrawList::StartRecording() {
    // The sizes below are only true positions once the waiting shapes are in the lists.
    TakeOverFollowers();
    // Makes `Keep` store a resource again even if the one just before the recording is the same,
    // since a replay copies only the recording's own range.
    firstUnsharedResource = resources.size();
    return {static_cast<uint32_t>(vertices.size()), static_cast<uint32_t>(indices.size()),
            static_cast<uint32_t>(runs.size()), static_cast<uint32_t>(resources.size())};
}

void DrawList::FinishRecording(const RecordingStart& start, Recording& recording) const {
    const auto count = [](const auto& list, uint32_t from) { return static_cast<uint32_t>(list.size()) - from; };
    recording = {.list = this,
                 .picture = picture,
                 .firstVertex = start.vertex,
                 .vertexCount = count(vertices, start.vertex),
                 .firstIndex = start.index,
                 .indexCount = count(indices, start.index),
                 .firstRun = start.run,
                 .runCount = count(runs, start.run),
                 .firstResource = start.resource,
                 .resourceCount = count(resources, start.resource)};
    // The first shapes may have gone on with the run before.
    recording.goesOn =
        recording.indexCount > 0 && (recording.runCount == 0 || runs[start.run].firstIndex != start.index);
}

bool DrawList::TryReplay(Recording& recording) {
    // Only the last picture of this same list is still there to copy from. On false nothing has
    // changed, and the caller has to draw the shapes again.
    if (recording.picture != previousPicture || recording.list != this) return false;
    // A copy, as `recording` is overwritten with its new place, ready for a replay in the next
    // picture.
    const Recording before = recording;
    const RecordingStart from{before.firstVertex, before.firstIndex, before.firstRun, before.firstResource};
    const RecordingStart end{from.vertex + before.vertexCount, from.index + before.indexCount,
                             from.run + before.runCount, from.resource + before.resourceCount};
    if (ContinuesFollowers(before)) {
        Followers& next = *followers;
        recording.picture = picture;
        // Where the shapes will lie once copied: with 100 vertices in the list and followers from
        // 40 to 60, the next one begins at 120.
        recording.firstVertex = static_cast<uint32_t>(vertices.size()) + next.end.vertex - next.from.vertex;
        recording.firstIndex = static_cast<uint32_t>(indices.size()) + next.end.index - next.from.index;
        recording.firstRun = static_cast<uint32_t>(runs.size()) + next.end.run - next.from.run;
        recording.firstResource = static_cast<uint32_t>(resources.size()) + next.end.resource - next.from.resource;
        // Nothing is copied yet; the stretch only grows, and one copy later takes all of it.
        next.end = end;
        return true;
    }

    // The first of a stretch is copied at once, so that it knows where its shapes begin a run.
    const RecordingStart start = StartRecording();
    // The recording's range does not include the run that its first shapes had joined, so that
    // paint has to be opened again before they are copied.
    if (before.goesOn) AddRun(previous.runs[before.firstRun - 1].paint, start.vertex, start.index);
    followers = Followers{from, end};
    TakeOverFollowers();
    FinishRecording(start, recording);
    // What lay right after it may follow.
    followers = Followers{end, end};
    return true;
}

// A replay that lay right after the followers in the picture before, within the same run as there, goes with them.
bool DrawList::ContinuesFollowers(const Recording& recording) const {
    if (!followers) return false;
    const RecordingStart& end = followers->end;
    // All four lists must go on without a gap, because the whole stretch is copied as one range of
    // each.
    if (recording.firstVertex != end.vertex || recording.firstIndex != end.index || recording.firstRun != end.run ||
        recording.firstResource != end.resource) {
        return false;
    }
    // Without shapes there is nothing to join a run, and once the stretch has begun a run of its
    // own, that is the open one here as it was there.
    if (recording.indexCount == 0 || end.run > followers->from.run) return true;
    // The shapes would join whatever run is open now, which must be the one that they joined before.
    const Paint* before = end.run > 0 ? &previous.runs[end.run - 1].paint : nullptr;
    const Paint* now = runs.empty() ? nullptr : &runs.back().paint;
    // Two nulls also match: no run was open then, and none is now.
    return before && now ? *before == *now : before == now;
}

// A run that begins where the open one has the same paint goes on in it, as shapes drawn anew would.
void DrawList::AddRun(const Paint& paint, uint32_t firstVertex, uint32_t firstIndex) const {
    // The index must be the end of the list: during a copy, later runs begin past it, where the
    // shapes before them are not in yet.
    if (firstIndex == indices.size() && !runs.empty() && runs.back().paint == paint) return;
    runs.push_back({paint, firstVertex, firstIndex});
}

void DrawList::TakeOverFollowers() const {
    if (!followers) return;
    // Cleared as it is read, so a second call copies nothing.
    const auto [from, end] = *std::exchange(followers, std::nullopt);
    // May wrap around when the list is now shorter, and still comes out right: from 100 to 60 it
    // is 40 below zero, and adding it to 100 gives 60.
    const auto vertexShift = static_cast<uint32_t>(vertices.size()) - from.vertex;
    const auto indexShift = static_cast<uint32_t>(indices.size()) - from.index;
    const auto range = [](const auto& list, uint32_t first, uint32_t last) {
        return std::span(list).subspan(first, last - first);
    };
    const auto kept = range(previous.resources, from.resource, end.resource);
    resources.insert(resources.end(), kept.begin(), kept.end());
    // Before the indices are appended, since `AddRun` compares with their count to let the first
    // run go on in the open one.
    for (const Run& run : range(previous.runs, from.run, end.run)) {
        AddRun(run.paint, run.firstVertex + vertexShift, run.firstIndex + indexShift);
    }
    const auto shapes = range(previous.vertices, from.vertex, end.vertex);
    vertices.insert(vertices.end(), shapes.begin(), shapes.end());
    // Only the indices added here are shifted; those before it already fit.
    const std::size_t firstIndex = indices.size();
    const auto corners = range(previous.indices, from.index, end.index);
    indices.insert(indices.end(), corners.begin(), corners.end());
    // Mostly nothing before has changed, and the shapes lie where they lay.
    if (vertexShift != 0) {
        for (uint32_t& index : std::span(indices).subspan(firstIndex))
            index += vertexShift;
    }
}

template <class T>
const T* DrawList::Keep(const std::shared_ptr<const T>& resource) {
    // Resources of waiting replays go first, so that each recording's resources stay one unbroken
    // range.
    TakeOverFollowers();
    // Compares with the last one only, so A, A, B, A is kept as A, B, A. Null is not stored and
    // comes back as null.
    if (resource && (resources.size() <= firstUnsharedResource || resources.back().get() != resource.get())) {
        resources.push_back(resource);
    }
    return resource.get();
}

} // namespace gleanwick

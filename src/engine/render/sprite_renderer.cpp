/*
 * Draws a sprite, once or repeated over a plane, and tests world points against the same picture.
 * `Draw` records what it adds to the list and replays that while transform, clip and settings stay
 * equal, so a setter that alters the drawing must raise `settings`. Drawing and hit tests apply
 * the flip separately and have to agree on it.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/scene_object.h"

namespace gleanwick {

namespace {

constexpr Affine Mirror{{-1, 0}, {0, 1}, {}};

} // namespace

SpriteRenderer::SpriteRenderer(Sprite shown, int order, SortingLayer onLayer) : sprite(std::move(shown)) {
    SetSortingOrder(order);
    SetSortingLayer(onLayer);
}

void SpriteRenderer::SetOutline(Color outline, float width) {
    material.outlineColor = outline;
    material.outlineWidth = width;
    ++settings;
}

// Leaves `settings` alone: picking is no part of the recorded drawing.
void SpriteRenderer::SetPick(Color32 id, LayerMask pickOn) {
    pickColor = id;
    pickLayer = pickOn;
}

Rect SpriteRenderer::WorldBounds() const {
    return PictureToWorld().Bounds(plane ? Rect{{}, plane->size} : sprite.PaintedBounds());
}

bool SpriteRenderer::Covers(Vec2 worldPoint) const {
    const Affine toWorld = PictureToWorld();
    // A transform squashed to no area has no inverse to bring the point back with.
    if (!sprite || toWorld.Determinant() == 0) return false;
    const Vec2 point = toWorld.Inverse().Point(worldPoint);
    if (!plane) return sprite.Covers(point);
    if (!Rect{{}, plane->size}.Contains(point)) return false;

    const Rect tile = sprite.Bounds();
    const Vec2 tiles = (point + plane->offset) / tile.Size();
    // Only the fraction of a tile counts. With tiles 2 wide from -1, a point at 5 without offset
    // is 2.5 tiles in and lands at -1 + 0.5 * 2 = 0. `floor` keeps the fraction positive for
    // negative offsets too.
    return sprite.Covers(tile.min + (tiles - Vec2{std::floor(tiles.x), std::floor(tiles.y)}) * tile.Size());
}

void SpriteRenderer::Draw(DrawList& list) {
    ApplyFlip(list);
    // A run-time picture may be painted over; the art is not.
    if (!sprite.GetPicture()) return DrawSprite(list);
    // Taken after the flip, so the transform compared is the one drawn with.
    const DrawnWith now{list.GetTransform(), list.Clip(), list.IsClipped(), settings};
    if (now == drawnWith && list.TryReplay(drawn)) return;
    const DrawList::RecordingStart start = list.StartRecording();
    DrawSprite(list);
    list.FinishRecording(start, drawn);
    drawnWith = now;
}

void SpriteRenderer::DrawSprite(DrawList& list) const {
    if (plane) {
        list.AddPlane(sprite, *plane, color, material);
    } else {
        list.AddSprite(sprite, color, material);
    }
}

void SpriteRenderer::DrawSilhouette(DrawList& list, Color outline, float width) {
    if (!inGroupOutline || plane) return;
    ApplyFlip(list);
    list.AddSilhouette(sprite, outline, width);
}

std::optional<Color32> SpriteRenderer::PickAt(Vec2 worldPoint, LayerMask mask) const {
    return (pickLayer & mask) != 0 && Covers(worldPoint) ? std::optional(pickColor) : std::nullopt;
}

void SpriteRenderer::ApplyFlip(DrawList& list) const {
    // Multiplied on the right, the mirror acts in the object's own space, about its origin, before
    // the object is turned or moved.
    if (flipX) list.SetTransform(list.GetTransform() * Mirror);
}

Affine SpriteRenderer::PictureToWorld() const {
    const Affine& object = Object().WorldTransform();
    const Affine flipped = flipX ? object * Mirror : object;
    // A point passes through the plane's axes first, then the mirror, then the object.
    return plane ? flipped * Affine{plane->axisX, plane->axisY, {}} : flipped;
}

} // namespace gleanwick

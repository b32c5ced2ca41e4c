#pragma once

#include "engine/scene/component.h"
#include "floor/rooms/room_layout.h"

namespace gleanwick {

class SpriteRenderer;

/// Draws a wall or a floor as part of a diorama: the painted surface, its fittings, its cut edges and their ink lines.
class SegmentPicture : public Component {
public:
    /// `meetsCorner` is for a wall whose far end joins the room's other wall.
    SegmentPicture(SegmentLayout segment, bool meetsCorner) : layout(std::move(segment)), isInCorner(meetsCorner) {}

    /// The part that takes paint.
    SpriteRenderer& Surface() const { return *surface; }
    float Alpha() const { return alpha; }
    /// At 0 it is hidden.
    void SetAlpha(float value);

protected:
    void OnAttach() override;

private:
    struct Depth;

    void BuildFloorEdges();
    void BuildWallEdges();
    SpriteRenderer& AddPlane(Sprite sprite, Vec2 corner, Vec2 axisX, Vec2 axisY, Vec2 size, const Depth& depth);
    void AddWallShade(Vec2 corner, Vec2 along, Vec2 intoRoom);
    void AddFace(Vec2 corner, Vec2 across, Vec2 up, Color color, const Depth& depth);
    void AddLines(std::initializer_list<Vec2> points, const Depth& depth);

    SegmentLayout layout;
    bool isInCorner;
    float alpha = 1;
    Handle<SpriteRenderer> surface;
    Handle<SceneObject> cutEdges;
    std::vector<Handle<SpriteRenderer>> parts;
};

} // namespace gleanwick

#pragma once

#include "engine/scene/component.h"
#include "floor/rooms/room_data.h"
#include "floor/rooms/room_layout.h"

namespace gleanwick {

class SegmentPicture;

/// One paintable wall or floor. A floor also gives its cells the paint's ground type.
class RoomStyleChanger : public Component {
public:
    RoomStyleChanger(const SegmentLayout& layout, SegmentPicture& shown);

    void Deserialize(const SerializedRoomStyleData& data);
    SerializedRoomStyleData Serialize() const { return {currentStyle, currentStyleColor}; }
    void RenderStyle();

    /// Follows the room: shown when it is unlocked.
    void SetState(bool active);
    /// Fades the see-through preview of a locked room in or out.
    void SetTransparent(bool active);

    bool CanChange(const RoomStyle* style) const;
    void SetStyle(RoomStyle* style, int colorIndex);
    /// Uses up one of that paint and returns the present one to the inventory.
    void SetAmount(RoomStyle* style, int colorIndex);

    // Paint mode
    void SetCollisionColor(Color32 id) { collisionColor = id; }
    /// False also ends paint mode.
    void InitPaintMode(bool canBePainted);
    /// Previews the carried paint.
    void MouseEnter();
    void MouseExit() { Show(); }

    RoomStyle* currentStyle;
    int currentStyleColor;

private:
    void Show();
    Routine FadeTransparency(float target, float duration);

    Handle<SegmentPicture> picture;
    RoomStyle* defaultStyle;
    bool ownsCells;
    Vec2i cellStart;
    Vec2i size;
    Color32 collisionColor;
    bool roomIsUnlocked = false;
    bool paintModeActive = false;
};

} // namespace gleanwick

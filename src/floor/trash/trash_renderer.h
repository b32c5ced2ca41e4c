#pragma once

#include "engine/audio/sound_event.h"
#include "engine/base/run_local.h"
#include "engine/scene/component.h"
#include "floor/trash/serialized_trash.h"
#include "input/selection/clickable.h"

namespace gleanwick {

class SpriteRenderer;

/// A piece of trash on the floor. Picking it up earns a community point.
class TrashRenderer : public Component, public IClickable {
public:
    /// Set by the tutorial until it has explained trash: none is dropped, and none can be picked up.
    static inline RunLocal<bool> tutorialBlocked;

    /// Without a kind it takes a random one.
    void Setup(Vec2i onCell, TrashData* kind = nullptr);
    void SetByTwitchUser(const TwitchUser& user);
    void SetSortingOrder(int order);
    SerializedTrash Serialize() const;

    /// Starts the pick-up, if that is possible now. A can pays the points itself.
    bool TryCollect(bool byTrashCan);

    void Click(Vec2 /*clickPos*/) override { TryCollect(false); }
    void RightClick(Vec2 /*clickPos*/) override {}
    void MouseEnter() override;
    void MouseExit() override;

    Vec2i cell;
    TrashData* data = nullptr;
    std::optional<TwitchUser> twitchUser;
    bool isBeingCollected = false;

protected:
    void OnAttach() override;
    void OnDestroy() override;

private:
    Routine Pickup(bool byTrashCan);
    void Poof();

    Handle<SpriteRenderer> spriteRenderer;
    Handle<SpriteRenderer> collisionRenderer;
    Handle<SceneObject> twitchUI;
    SoundEvent pickupSfx = "trash/pickup";
    Color32 colorID;
};

} // namespace gleanwick

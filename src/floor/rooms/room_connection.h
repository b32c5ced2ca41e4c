#pragma once

#include "engine/scene/component.h"
#include "input/selection/clickable.h"

namespace gleanwick {

class Animator;
class Room;
class SpriteRenderer;
class Text;

/// The button on a locked room's border that offers it for sale.
class RoomConnection : public Component, public IClickable {
public:
    explicit RoomConnection(Room& neighbor);

    void Setup(Room& owner);
    /// Always hides the price.
    void SetActive(bool active);
    bool IsShown() const;
    void SetPrice(int costs, bool canAfford, Color priceColor);

    void Click(Vec2 clickPos) override;
    void RightClick(Vec2 /*clickPos*/) override {}
    void MouseEnter() override;
    void MouseExit() override;

    /// On the other side of the border.
    Handle<Room> room;

protected:
    void OnAttach() override;
    void OnDestroy() override;

private:
    Handle<Room> parent;
    Color32 colorID;
    Handle<Animator> animator;
    Handle<SpriteRenderer> unlockButtonRenderer;
    Handle<SceneObject> pricePopup;
    Handle<Text> priceText;
};

} // namespace gleanwick

#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

class BrindlewoodButton;
class GameEvent;
class Image;
struct PointerEvent;

/// The picture that follows the pointer while an event is dragged to a day.
class DragEventIcon : public Component {
public:
    /// Takes over the drag that a press on a card may become.
    void Show(GameEvent& event, PointerEvent& pointer);
    void Hide();

    GameEvent* gameEvent = nullptr;

private:
    void OnAttach() override;
    void Update() override;
    void Move(PointerEvent& pointer);

    Handle<Image> icon;
    bool initializingPotentialDrag = false;
};

/// An event above the calendar, with how many of its rewards the player has. A locked one keeps its name to itself.
class EventCard : public Component {
public:
    EventCard(GameEvent& event, DragEventIcon& dragIcon) : gameEvent(event), dragEventIcon(dragIcon) {}

    void UpdateEventNew();

    GameEvent& gameEvent;
    Handle<BrindlewoodButton> button;

private:
    void OnAttach() override;

    Handle<DragEventIcon> dragEventIcon;
    Handle<SceneObject> newMarker;
};

} // namespace gleanwick

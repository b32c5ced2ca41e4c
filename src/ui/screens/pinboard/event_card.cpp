/*
 * Builds the event cards and the one drag picture that they share. A press on an unlocked card
 * hands its event and the pointer to that picture, which becomes the dragged element, follows the
 * pointer and hides when the drag ends. Clicks on a card are left to the page that made it.
 */
#include "ui/screens/pinboard/event_card.h"

#include "customers/events/game_event.h"
#include "floor/rooms/progression_data.h"
#include "input/actions/brin_input.h"
#include "ui/screens/pinboard/pinboard_parts.h"

namespace gleanwick {
namespace {

constexpr float lockedAlpha = 0.4f;

// Furniture and room style entries count alike. An unlocked level with 2 and 1 and a locked one
// with 3 and 0 give "3/6", and no levels at all give "0/0".
std::string RewardCount(const ProgressionData& rewards) {
    std::size_t unlocked = 0;
    std::size_t total = 0;
    for (const ProgressionDataLevel& level : rewards.levels) {
        const std::size_t entries = level.furnitures.size() + level.roomStyleEntries.size();
        total += entries;
        if (level.IsUnlocked()) unlocked += entries;
    }
    return fmt::format("{}/{}", unlocked, total);
}

} // namespace

void DragEventIcon::OnAttach() {
    Icon({}, 120).As(icon).At(Anchors::Center).Rotated(-8).MayOverlap().IgnoresPointer().Hidden().BuildInto(Object());
    ElementEvents& events = Element::Of(Object()).Events();
    events.onBeginDrag.Add(this, [this](PointerEvent&) { initializingPotentialDrag = false; });
    events.onDrag.Add(this, &DragEventIcon::Move);
    events.onEndDrag.Add(this, [this](PointerEvent&) { Hide(); });
}

void DragEventIcon::Show(GameEvent& event, PointerEvent& pointer) {
    gameEvent = &event;
    icon->SetSprite(event.icon);
    initializingPotentialDrag = true;
    Object().SetActive(true);
    // From here on the drag belongs to this picture, so its own listeners from OnAttach run and
    // not the card's.
    pointer.dragged = Element::Of(Object());
    Move(pointer);
}

void DragEventIcon::Hide() {
    initializingPotentialDrag = false;
    Object().SetActive(false);
}

void DragEventIcon::Move(PointerEvent& pointer) {
    Element::Of(Object()).MoveToScreenPoint(pointer.position);
}

// A press that is let go before it became a drag brings no end of drag, so the picture is hidden
// here. Once the drag begins the flag is false, and hiding is up to onEndDrag.
void DragEventIcon::Update() {
    if (initializingPotentialDrag && !BrinInput::KeyPressed("Interface/Click")) Hide();
}

// The lock is read once, while building, so a card must be built anew to show a later unlock.
void EventCard::OnAttach() {
    const bool unlocked = gameEvent.IsUnlocked();
    Widget rewards = Row().Named("Rewards").Gap(Theme::SmallGap).Centered().Height(32);
    if (gameEvent.unlockableFurniture) {
        rewards.With(Icon("ui/gift", 30)).With(Caption().Showing(RewardCount(*gameEvent.unlockableFurniture)));
    }
    Button(
        "Card",
        Column(
            Icon(std::string(gameEvent.icon.Name()), 84).AlignSelf(Align::Center),
            Label(unlocked ? gameEvent.LocaID() : "General/EventNameNotUnlocked").FontSize(25).Centered().MaxLines(1),
            rewards)
            .Gap(4))
        .Width(238)
        .Padding(12)
        .OnPlate(Palette::Cream, unlocked ? PlateShape::Control() : PlateShape::Well())
        .Alpha(unlocked ? 1 : lockedAlpha)
        .Silent()
        .As(button)
        .With(Badge().Named("New").As(newMarker))
        .BuildInto(Object());
    UpdateEventNew();
    // A locked card cannot be dragged, but its button still takes clicks.
    if (!unlocked) return;

    ElementEvents& events = Element::Of(Object()).Events();
    // Only what listens to the drag hears of the press that may start one.
    events.onDrag.Add(this, [](PointerEvent&) {});
    events.onPotentialDrag.Add(this, [this](PointerEvent& pointer) {
        dragEventIcon->Show(gameEvent, pointer);
        PinboardUISounds::StartDragOfEvent();
    });
}

void EventCard::UpdateEventNew() {
    newMarker->SetActive(gameEvent.IsNew());
}

} // namespace gleanwick

/*
 * Runs the page on which events are planned, by keeping one chosen event and one selected day and
 * acting when both are there. Open rebuilds the days and the cards and then the navigation, which
 * is gathered from both. Choosing a card sets the event, selecting a day shows a preview of it,
 * and confirming the day places it and drops the choice. Close marks the events as seen and clears
 * the selection. A refused day swaps the hint for a reason until a timer or the next update of a
 * day brings the hint back.
 */
#include "ui/screens/pinboard/event_view.h"

#include "core/lifecycle/game_manager.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_instance.h"
#include "input/navigation/navigation_group.h"
#include "localisation/terms/locale.h"
#include "ui/screens/pinboard/event_calendar.h"
#include "ui/screens/pinboard/event_card.h"
#include "ui/screens/pinboard/pinboard_parts.h"
#include "ui/tutorial/tutorial_manager.h"

namespace gleanwick {
namespace {

/// Long enough to read the reason twice.
constexpr float RefusalSeconds = 5;

/// The unlocked events, last first, and then the locked ones.
std::vector<GameEvent*> EventsInCardOrder() {
    // Inserting at the front reverses the unlocked events, while locked ones keep their order at
    // the back. With A and C unlocked and B and D locked, A, B, C, D becomes C, A, B, D.
    std::vector<GameEvent*> events;
    for (GameEvent* event : GameEvent::All()) {
        if (event->tutorialEvent && !Game().tutorialManager->ShouldShowTutorialEvent()) continue;
        events.insert(event->IsUnlocked() ? events.begin() : events.end(), event);
    }
    return events;
}

} // namespace

void EventView::OnAttach() {
    Column(Row(PageBackButton().OnClick(this, [this] { OnBackButtonPressed.Raise(); }),
               PageTitle("ui/pinboard/calendar", "Game/PinboardCalendar"), Spacer(),
               Chip("Game/CalendarHint", Palette::Cream).Named("Hint").As(hint),
               Row(Icon("ui/lock", 36), Label().Bold().MaxLines(1).As(refusalText))
                   .Named("Refusal")
                   .Gap(10)
                   .AlignY(Align::Center)
                   .OnPlate(Palette::Rose, PlateShape::Pill())
                   .Padding({14, 6, 22, 6})
                   .MaxWidth(900)
                   .Appears()
                   .As(refusal)
                   .Hidden()),
           ScrollSideways(Row().Named("Events").Gap(20).Padding(16).As(cardContainer)),
           PinnedNote(Widget("Calendar").Add<EventCalendar>().As(eventCalendar)).Grow(),
           Widget("DragIcon").Add<DragEventIcon>().As(dragEventIcon))
        .Gap(18)
        .Appears(Entrance::Fade)
        .Navigable()
        .As(navigationGroup)
        .OnBack(this, &EventView::HandleBackButton)
        .BuildInto(Object());
}

void EventView::Open() {
    Object().SetActive(true);
    ShowHint();
    SetUpDays();
    SetUpCards();
    UpdateNavigation();
}

// PinboardUI calls this even when the page was not showing. The test for an active page keeps
// events marked as new until their cards have really been on screen.
void EventView::Close() {
    // The cards have shown which events are new, and so the marks on the way here go out.
    if (Object().IsActiveSelf()) {
        for (const Handle<EventCard>& card : cards) {
            if (card->gameEvent.IsNew()) card->gameEvent.instance->isNew = false;
        }
    }
    // Comes after the flags are cleared, because it also updates the marks on the cards.
    ClearEventSelection();
    dragEventIcon->Hide();
    Object().SetActive(false);
}

void EventView::SetUpDays() {
    eventCalendar->Setup();
    for (const Handle<EventCalendarDay>& day : eventCalendar->eventCalendarDays) {
        day->onSelected.Add(this, &EventView::SelectDay);
        day->OnEventUpdated.Add(this, &EventView::UpdateEventScrollView);
        // A day planned or cleared answers the click that was refused before it, whose reason is then old news.
        day->OnEventUpdated.Add(this, &EventView::ShowHint);
        // The pointer selects nothing by itself, so it takes the chosen event along here.
        const auto follow = [this, day] {
            if (selectedEvent) day->selectable->Select();
        };
        Element::Of(day->Object()).Events().onEnter.Add(this, follow);
        // Added ahead of TryPlaceEvent, which does nothing unless the day is already selected.
        day->onConfirmed.Add(this, follow);
        day->onConfirmed.Add(this, &EventView::TryPlaceEvent);
        day->onRefused.Add(this, &EventView::SayWhyNot);
    }
}

void EventView::SetUpCards() {
    cardContainer->DestroyChildren();
    cards.clear();
    for (GameEvent* event : EventsInCardOrder()) {
        cards.emplace_back(cardContainer->AddChild(event->name).Add<EventCard>(*event, *dragEventIcon));
        cards.back()->button->onClick.Add(this, [this, event] { SelectEvent(*event); });
    }
}

// Needs the days and cards of this opening, so it runs last in Open. Cards go before days, and the
// focus starts on a card.
void EventView::UpdateNavigation() {
    std::vector<Selectable*> controls = cardContainer->GetAllInChildren<Selectable>();
    for (const auto& day : eventCalendar->eventCalendarDays) {
        controls.push_back(day->selectable.Get());
    }
    navigationGroup->UpdateDynamicButtons(controls);
    navigationGroup->SelectFirstFrom(*cardContainer);
}

// Clicking a locked card still drops the earlier choice. The event is stored before the calendar
// picks a day, since SelectDay shows a preview only when an event is chosen.
void EventView::SelectEvent(GameEvent& event) {
    PinboardUISounds::StartDragOfEvent();
    ClearEventSelection();
    if (!event.IsUnlocked()) return;
    selectedEvent = &event;
    UpdateEventScrollView();
    eventCalendar->SelectFirstDayAvailableForEvent();
}

void EventView::SelectDay(EventCalendarDay& day) {
    selectedDay = day;
    if (selectedEvent && day.CanPlanEvents()) day.ShowEventPreview(*selectedEvent);
}

void EventView::ClearEventSelection() {
    selectedEvent = nullptr;
    // The day may still show a preview, hence the refresh. The member is emptied first, so
    // whatever Refresh sets off finds no selected day.
    if (const Handle<EventCalendarDay> day = std::exchange(selectedDay, nullptr)) day->Refresh();
    UpdateEventScrollView();
}

void EventView::TryPlaceEvent() {
    if (!selectedEvent || !selectedDay || !selectedDay->IsSelected()) return;
    selectedDay->TryUpdateEvent(*selectedEvent);
    // The choice ends with each attempt, so the next placement needs a card to be chosen again.
    ClearEventSelection();
}

// Back works in two steps: the first press drops a chosen event, the next one leaves. The button
// drawn on the page skips the first step and leaves at once.
void EventView::HandleBackButton() {
    selectedEvent ? ClearEventSelection() : OnBackButtonPressed.Raise();
}

void EventView::SayWhyNot(EventCalendarDay& day) {
    refusalText->SetTerm(day.RefusalTerm());
    hint->SetActive(false);
    refusal->SetActive(true);
    // Each refusal gets its full time. After refusals at 0 and 3 seconds the second stays until 8;
    // with the first timer still running it would vanish at 5.
    hintReturns.Stop();
    hintReturns = StartRoutine(ShowHintLater());
}

Routine EventView::ShowHintLater() {
    co_await WaitForSeconds(RefusalSeconds);
    refusal->SetActive(false);
    hint->SetActive(true);
}

// Open calls this too, because the page may have been closed while a reason was showing.
void EventView::ShowHint() {
    hintReturns.Stop();
    refusal->SetActive(false);
    hint->SetActive(true);
}

void EventView::UpdateEventScrollView() {
    for (const auto& card : cards) {
        card->UpdateEventNew();
        card->button->SetChosen(&card->gameEvent == selectedEvent);
    }
}

} // namespace gleanwick

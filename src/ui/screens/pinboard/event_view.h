#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <vector>

namespace gleanwick {

class DragEventIcon;
class EventCalendar;
class EventCalendarDay;
class EventCard;
class GameEvent;
class Locale;
class NavigationGroup;

/// The pinboard's page for planning events: drag a card onto a day, or choose the card and then the day.
class EventView : public Component {
public:
    Event<> OnBackButtonPressed;

    void Open();
    void Close();
    void HandleBackButton();
    /// Plans the chosen event on the selected day.
    void TryPlaceEvent();

private:
    void OnAttach() override;
    void SetUpDays();
    void SetUpCards();
    void UpdateNavigation();

    void SelectEvent(GameEvent& event);
    void SelectDay(EventCalendarDay& day);
    void ClearEventSelection();
    void UpdateEventScrollView();
    /// Puts the reason in place of the hint for a while.
    void SayWhyNot(EventCalendarDay& day);
    void ShowHint();
    Routine ShowHintLater();

    std::vector<Handle<EventCard>> cards;
    Handle<SceneObject> cardContainer;
    Handle<EventCalendar> eventCalendar;
    Handle<DragEventIcon> dragEventIcon;
    Handle<NavigationGroup> navigationGroup;
    Handle<SceneObject> hint;
    Handle<SceneObject> refusal;
    Handle<Locale> refusalText;
    RoutineHandle hintReturns;
    Handle<EventCalendarDay> selectedDay;
    GameEvent* selectedEvent = nullptr;
};

} // namespace gleanwick

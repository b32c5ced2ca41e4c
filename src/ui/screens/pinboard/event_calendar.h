#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace gleanwick {

class GameEvent;
class GlyphController;
class Image;
class Locale;
class Selectable;

/// One day of the calendar. It takes a dropped event, and gives it up through its delete button.
class EventCalendarDay : public Component {
public:
    explicit EventCalendarDay(int day) : day(day) {}

    /// It got the selection.
    Event<EventCalendarDay&> onSelected;
    Event<> onConfirmed;
    Event<> OnEventUpdated;
    /// An event was put on a day that takes none.
    Event<EventCalendarDay&> onRefused;

    bool CanPlanEvents() const { return canPlanEvents; }
    bool IsSelected() const { return hasSelection; }
    bool ShouldShowDeleteButton() const;
    /// Why the day takes no event; empty when it takes one.
    std::string RefusalTerm() const;

    void TryUpdateEvent(GameEvent& event);
    void DeleteEvent();
    /// Shows what is planned, in place of a preview.
    void Refresh();
    void ShowEventPreview(const GameEvent& event);

    const int day;
    Handle<Selectable> selectable;

private:
    void OnAttach() override;
    void Listen();
    void UpdateEvent(GameEvent* event);
    void ShowEvent(const GameEvent* event, float alpha);
    void UpdateDeleteControls();

    Handle<SceneObject> entry;
    Handle<Image> eventIcon;
    Handle<Locale> eventName;
    Handle<SceneObject> deleteButton;
    Handle<SceneObject> deleteHint;
    Handle<GlyphController> deleteGlyph;
    bool canPlanEvents = false;
    bool hasSelection = false;
};

/// This week and the two after it.
class EventCalendar : public Component {
public:
    static constexpr int DaysInWeek = 5;
    static constexpr int dayCount = 15;

    /// The Monday of that day's week.
    static int FirstDay(int today) { return (today - 1) / DaysInWeek * DaysInWeek + 1; }
    static std::string WeekdayTerm(int day);

    void Setup();
    void SelectFirstDayAvailableForEvent();

    std::vector<Handle<EventCalendarDay>> eventCalendarDays;

private:
    void OnAttach() override;

    Handle<SceneObject> dayContainer;
};

} // namespace gleanwick

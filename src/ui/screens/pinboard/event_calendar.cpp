/*
 * Draws three working weeks, starting with the current one, as a grid of day cells. The plan
 * itself lives in the game event manager: a cell reads its event from there and writes drops and
 * deletions back through `UpdateEvent`, then draws itself again. Cells keep just their selection
 * and whether they take events, and tell the owner of changes and refusals through events. `Setup`
 * replaces the cells, and must run before a day can be selected.
 */
#include "ui/screens/pinboard/event_calendar.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_instance.h"
#include "customers/events/game_event_manager.h"
#include "input/actions/brin_input.h"
#include "input/glyphs/glyph_controller.h"
#include "input/navigation/register_button.h"
#include "input/touch/device_layout.h"
#include "input/touch/handheld_helpers.h"
#include "localisation/terms/locale.h"
#include "ui/audio/audio_manager.h"
#include "ui/screens/pinboard/event_card.h"
#include "ui/screens/pinboard/pinboard_parts.h"
#include "ui/tutorial/tutorial_manager.h"

namespace gleanwick {
namespace {

// The hint's glyph and the registered shortcut both use this action, so the hint names the button
// that works.
constexpr const char* DeleteAction = "Interface/RightClick";
constexpr Color pastColor = Theme::Disabled;
constexpr float PreviewAlpha = 0.55f;

bool CalendarIsRestricted() {
    return Game().tutorialManager->CheckCalendarIsRestricted();
}

} // namespace

void EventCalendarDay::OnAttach() {
    const int today = Game().shopManager->day;
    // Tomorrow is open even while the calendar is restricted. If today is 7, then 8 takes events,
    // 9 and later wait for the restriction to end, and 7 and earlier take none. The answer is
    // worked out once, so a new day or a lifted restriction shows after the next `Setup`.
    canPlanEvents = day > today && (day == today + 1 || !CalendarIsRestricted());

    Widget heading = Row(Heading().Showing(std::to_string(day))).Gap(12).Height(42);
    if (day == today) heading.With(Chip("Game/CalendarToday", Palette::Gold).Named("Today").Padding({14, 3}));
    if (day < today) heading.With(Icon("ui/tick", 32).Named("Past").Alpha(0.6f));
    Tile("Day", Column(heading, Row(Icon({}, 80).As(eventIcon), Label().As(eventName).FontSize(24).MaxLines(2).Grow())
                                    .Named("Planned")
                                    .Gap(12)
                                    .As(entry))
                    .Gap(2))
        .Height(IsHandheld() ? 145 : 154)
        .Padding({14, 10})
        .Tint(canPlanEvents ? Theme::Field : pastColor)
        .As(selectable)
        .Silent()
        .OnClick(this, [this] { onConfirmed.Raise(); })
        .With(IconButton("Delete", "ui/bin", IsHandheld() ? 60 : 48)
                  .Add<SceneObjectRescaler>(Insets(Theme::Gap))
                  .At(Anchors::TopRight, {-8, -8})
                  .MayOverlap()
                  .Silent()
                  .OnClick(this, &EventCalendarDay::DeleteEvent)
                  .As(deleteButton))
        .With(Row(ActionGlyph(DeleteAction, 36).As(deleteGlyph), Icon("ui/bin", 36))
                  .Named("DeleteHint")
                  .Gap(4)
                  .At(Anchors::TopRight, {-10, -10})
                  .MayOverlap()
                  .As(deleteHint))
        .BuildInto(Object());
    // Both calls use handles that the build above fills, so they come after it.
    Listen();
    Refresh();
}

void EventCalendarDay::Listen() {
    ElementEvents& events = Element::Of(Object()).Events();
    events.onSelect.Add(this, [this] {
        // Set before the update below, which reads it to decide on the hint.
        hasSelection = true;
        UpdateDeleteControls();
        onSelected.Raise(*this);
    });
    events.onDeselect.Add(this, [this] {
        hasSelection = false;
        // A full refresh, not just the delete controls, so that a preview gives way to what is
        // planned.
        Refresh();
    });
    events.onDrop.Add(this, [this](PointerEvent& pointer) {
        // A drop with nothing dragged, or with something other than an event icon, gives null and
        // is ignored.
        const auto* carried = pointer.dragged ? pointer.dragged->Object().Get<DragEventIcon>() : nullptr;
        if (carried) TryUpdateEvent(*carried->gameEvent);
    });
    Object().Add<RegisterButtonWhenSelected>(DeleteAction).callback.Add(this, &EventCalendarDay::DeleteEvent);
    // The glyph refreshes at every change of the device, and must have done so before the hint asks it.
    deleteGlyph->OnRefreshed.Add(this, &EventCalendarDay::UpdateDeleteControls);
}

bool EventCalendarDay::ShouldShowDeleteButton() const {
    // Under the restriction tomorrow can take an event but can't be cleared.
    return canPlanEvents && Game().gameEventManager->HasEventOn(day) && !CalendarIsRestricted();
}

std::string EventCalendarDay::RefusalTerm() const {
    if (canPlanEvents) return {};
    const int today = Game().shopManager->day;
    if (day == today) return "Game/CalendarRefusedToday";
    // A day after today that takes no event can be held back by the restriction alone, so the last
    // case needs no test.
    return day < today ? "Game/CalendarRefusedPast" : "Game/CalendarRefusedTutorial";
}

void EventCalendarDay::TryUpdateEvent(GameEvent& event) {
    if (!canPlanEvents) {
        AudioManager::ImpossibleSound();
        // Passes the day along, whose `RefusalTerm` gives the reason.
        onRefused.Raise(*this);
        return;
    }
    PinboardUISounds::PlacedEventInCalendar();
    UpdateEvent(&event);
}

void EventCalendarDay::DeleteEvent() {
    // The gamepad's shortcut works on any selected day, whether or not it shows the hint.
    if (!ShouldShowDeleteButton()) return;
    UpdateEvent(nullptr);
    PinboardUISounds::RemoveEvent();
}

void EventCalendarDay::UpdateEvent(GameEvent* event) {
    // Null clears the day. Scheduling comes first because `Refresh` reads the event back from the
    // manager, and listeners are told last, when plan and cell agree.
    Game().gameEventManager->ScheduleEvent(day, event);
    Refresh();
    if (event) event->instance->isNew = false;
    OnEventUpdated.Raise();
}

void EventCalendarDay::Refresh() {
    // The selection also leaves when the game does.
    if (!GameManager::GameIsRunning) return;
    ShowEvent(Game().gameEventManager->GetEventOn(day), 1);
    UpdateDeleteControls();
}

void EventCalendarDay::ShowEventPreview(const GameEvent& event) {
    // Changes the picture and not the plan; the delete controls keep following the planned event.
    ShowEvent(&event, PreviewAlpha);
}

void EventCalendarDay::ShowEvent(const GameEvent* event, float alpha) {
    entry->SetActive(event != nullptr);
    if (!event) return;
    // Set on each call, so a planned event is opaque again after a preview.
    Element::Of(*entry).alpha = alpha;
    eventIcon->SetSprite(event->icon);
    eventName->SetTerm(event->LocaID());
}

void EventCalendarDay::UpdateDeleteControls() {
    // The button is for pointers and the hint for gamepads, so they never show together. The hint
    // also needs the selection, as the shortcut acts on the selected day.
    deleteButton->SetActive(ShouldShowDeleteButton() && !BrinInput::IsGamePad());
    deleteHint->SetActive(ShouldShowDeleteButton() && BrinInput::IsGamePad() && hasSelection &&
                          deleteGlyph->HasGlyph());
}

std::string EventCalendar::WeekdayTerm(int day) {
    static constexpr std::array Names{"Friday", "Monday", "Tuesday", "Wednesday", "Thursday"};
    // Friday comes first because day 5 leaves remainder 0; days 1 and 6 leave 1, which is Monday.
    return fmt::format("General/{}", Names.at(day % DaysInWeek));
}

void EventCalendar::OnAttach() {
    Widget weekdays = Grid(DaysInWeek).Gap(12);
    for (int day = 1; day <= DaysInWeek; ++day) {
        weekdays.With(Label(WeekdayTerm(day)).TextColor(Theme::SoftTextColor).Centered());
    }
    Column(weekdays, Grid(DaysInWeek).Named("Days").Gap(12).As(dayContainer)).Gap(Theme::SmallGap).BuildInto(Object());
}

void EventCalendar::Setup() {
    dayContainer->DestroyChildren();
    // The handles go together with the cells they point to.
    eventCalendarDays.clear();
    // If today is 8, the first day is 7 / 5 * 5 + 1 = 6 in whole numbers, and the cells run from 6
    // to 20.
    const int first = FirstDay(Game().shopManager->day);
    for (int day = first; day < first + dayCount; ++day) {
        eventCalendarDays.emplace_back(dayContainer->AddChild(fmt::format("Day{}", day)).Add<EventCalendarDay>(day));
    }
}

void EventCalendar::SelectFirstDayAvailableForEvent() {
    const auto first = std::ranges::find_if(eventCalendarDays, [](const auto& day) { return day->CanPlanEvents(); });
    // Cells are in order of days, so this is the earliest open one, which after `Setup` is
    // tomorrow or, on a Friday, next Monday. The test covers a list that is still empty.
    if (first != eventCalendarDays.end()) (*first)->selectable->Select();
}

} // namespace gleanwick

/*
 * Assembles the pinboard screen and switches between its main page, the regulars' messages and the
 * event planner, with the photo album as a dialog above them. Open and Close also push and remove
 * the game state and hide and restore the dragged object, so they have to stay paired. Each return
 * to the main page goes through ShowMainPage, which closes the other pages and refreshes the
 * upcoming event, today's points and the mark for new events. The lastWasMainPage flag decides
 * whether a switch of pages is heard.
 */
#include "ui/screens/pinboard/pinboard_ui.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_manager.h"
#include "input/touch/handheld_helpers.h"
#include "localisation/terms/brin_loca.h"
#include "ui/hud/community_points_ui.h"
#include "ui/hud/points_breakdown.h"
#include "ui/screens/pinboard/customer_messages_view.h"
#include "ui/screens/pinboard/event_calendar.h"
#include "ui/screens/pinboard/event_view.h"
#include "ui/screens/pinboard/photo_collection.h"
#include "ui/screens/pinboard/pinboard_parts.h"
#include "ui/screens/pinboard/request_overview.h"
#include "ui/tutorial/tutorial_blocker.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

constexpr const char* defaultPoster = "ui/pinboard/no_event";
constexpr Color Cork = Color::Hex(0xe3b47c);
constexpr Color StickyYellow = Color::Hex(0xfdeeb4);
constexpr std::array PolaroidTilts{3.0f, -2.0f, 2.0f, -3.5f};

Widget Corkboard(Widget pages) {
    return Stack(Stack(Art("ui/pinboard/cork").Fill(8).MayOverlap(), pages.Padding(26))
                     .OnPlate(Cork, {.radius = 14, .lip = 0}))
        .Named("Board")
        .Size(1680, 1000)
        .Padding(18)
        .OnPlate(Palette::DarkWood)
        .BlocksPointer();
}

// The lambda keeps its own copy of the picture, because a caller may pass a temporary, as
// ShowUpcomingEvent does for the default poster.
Widget Poster(const Sprite& picture) {
    return Stack(Art().Size(285, 380).Edit<Image>([picture](Image& image) { image.SetSprite(picture); }))
        .Named("Poster")
        .AlignSelf(Align::Center);
}

Widget EventDetails(const GameEvent& event, int day) {
    Widget tags = Wrap().Named("Demand");
    for (const ItemTag* tag : event.itemTags) {
        tags.With(DemandTag(*tag));
    }
    // Only the weekday is translated; the day number follows it. If the weekday reads "Friday",
    // day 12 becomes "Friday, 12". The chip gets this as finished text, with no term of its own.
    const std::string date = fmt::format("{}, {}", BrinLoca::Translate(EventCalendar::WeekdayTerm(day)), day);
    return Column(Icon(std::string(event.icon.Name()), 72).AlignSelf(Align::Start),
                  Heading(event.LocaID()).Named("EventName").MaxLines(2),
                  Chip({}, Palette::Gold).Named("Date").Showing(date).AlignSelf(Align::Start),
                  Caption("Game/PinboardDemand"), tags)
        .Gap(12);
}

// Silent, because LeaveMainPage or the album plays the sound for what the button opens.
Widget PageButton(std::string name, std::string icon, std::string term, Color color) {
    return Button(std::move(name), Column(Icon(std::move(icon), 92).AlignSelf(Align::Center),
                                          Label(std::move(term)).Centered().MaxLines(1))
                                       .Gap(Theme::SmallGap))
        .Size(228, 190)
        .Padding(10)
        .Tint(Palette::Lighter(color))
        .Silent();
}

} // namespace

void PinboardUI::OnAttach() {
    // Has to exist before the modal is described: the frames take this handle, and the photo
    // button takes the pointer from it.
    photoCollection = Object().AddChild("PhotoCollection").Add<PhotoCollection>();
    Modal("Pinboard", Corkboard(Stack(MainPage().As(mainPage),
                                      Widget("Regulars").Add<CustomerMessagesView>().As(customerMessagesView).Hidden(),
                                      Widget("EventView").Add<EventView>().As(eventView).Hidden())))
        .OnCanvas(CanvasOrder::Screens)
        .OnBack(this, &PinboardUI::HandleBackButton)
        .As(screen)
        .Hidden()
        .Build(Object());
    // The pages' handles are filled in by the build above, so subscribing can't come any earlier.
    customerMessagesView->OnBackButtonPressed.Add(this, &PinboardUI::ShowMainPage);
    eventView->OnBackButtonPressed.Add(this, &PinboardUI::ShowMainPage);
}

Widget PinboardUI::MainPage() {
    return Column(Row(PageTitle("ui/pinboard/pin", "Game/PinboardTitle"), Spacer(),
                      CloseButton()
                          .Add<FingerSized>(FingerSized::InTallWindow)
                          .Silent()
                          .OnClick(this, &PinboardUI::Close)),
                  Row(PinnedNote(Column(Heading("Game/PinboardUpcoming"), Row().Gap(24).Grow().As(upcomingEvent)))
                          .Named("Upcoming")
                          .Width(660),
                      PinnedNote(Widget("Requests").Add<RequestOverview>(), StickyYellow).Grow(),
                      PinnedNote(Column(Heading("Game/PointsTitle"), Stack().As(shopPoints)).Gap(Theme::SmallGap),
                                 Palette::Lighter(Palette::Rose, 0.75f))
                          .Named("TodaysPoints")
                          .Width(420)
                          .As(shopPointsPinboard))
                      .Gap(26)
                      .AlignY(Align::Stretch)
                      .Grow(),
                  Row(Polaroids(), Spacer(), PageButtons()))
        .Named("MainPage")
        .Gap(26)
        .Appears(Entrance::Fade);
}

Widget PinboardUI::Polaroids() {
    Widget row = Row().Named("Polaroids").Gap(24).Padding({8, 0}).MayOverlap();
    // One frame per tilt, numbered from 1: Polaroid1 leans by 3, Polaroid2 by -2, up to Polaroid4
    // by -3.5. A tilt added at the end makes a new frame, whereas one put in before the others
    // shifts the saved photos to other frames.
    for (int number = 1; const float tilt : PolaroidTilts) {
        // Saves know a frame by its name.
        row.With(Widget(fmt::format("Polaroid{}", number++)).Add<MainPolaroid>(photoCollection).Rotated(tilt));
    }
    return row;
}

Widget PinboardUI::PageButtons() {
    return Row(PageButton("Calendar", "ui/pinboard/calendar", "Game/PinboardCalendar", Palette::Gold)
                   .With(Badge().Named("New").As(newEventMarker))
                   .SelectedFirst()
                   .OnClick(this, &PinboardUI::ShowEventView),
               PageButton("Messages", "ui/pinboard/chat", "Game/PinboardRegulars", Palette::Sky)
                   .OnClick(this, &PinboardUI::ShowCustomerMessagesView),
               PageButton("Photos", "ui/pinboard/photos", "Game/PinboardPhotos", Palette::Lilac)
                   .OnClick(photoCollection.Get(), &PhotoCollection::OpenInCollectionMode))
        .Gap(20);
}

void PinboardUI::Open() {
    // A second call while open would push the game state again, though Close removes it just once.
    if (screen->IsActiveSelf() || TutorialBlocker::Blocks(Object())) return;
    // Set before ShowMainPage, which would otherwise play the sound of returning from a page if
    // the board was last closed on one.
    lastWasMainPage = true;
    ShowMainPage();
    screen->SetActive(true);
    Game().stateManager->gameState.Push(GameState::Pinboard);
    PinboardUISounds::Opened();
    Game().uiManager->ShowDraggedObjectDuringUI(false);
}

// Closes the pages as well, so none is left open for next time. If the planner was showing, this
// also marks its events as seen.
void PinboardUI::Close() {
    if (!screen->IsActiveSelf()) return;
    photoCollection->Close();
    customerMessagesView->Close();
    eventView->Close();
    screen->SetActive(false);
    Game().stateManager->gameState.Remove(GameState::Pinboard);
    PinboardUISounds::Closed();
    Game().uiManager->ShowDraggedObjectDuringUI(true);
}

// Acts only for the bare main page. The event page and the album have back handlers of their own,
// and without these tests one press could close the whole board from inside them.
void PinboardUI::HandleBackButton() {
    if (mainPage->IsActiveSelf() && !photoCollection->Object().IsActiveSelf()) Close();
}

void PinboardUI::ShowMainPage() {
    // First, so that the focus has somewhere to return to.
    mainPage->SetActive(true);
    customerMessagesView->Close();
    // Must come before CheckNewEvent, as closing the planner clears the flags that the marker is
    // drawn from.
    eventView->Close();
    ShowUpcomingEvent();
    ShowTodaysPoints();
    // Quiet when the main page was already the last one shown, as it is when the board opens.
    if (!std::exchange(lastWasMainPage, true)) PinboardUISounds::ClosePinboardMainMenuElement();
    CheckNewEvent();
}

void PinboardUI::ShowCustomerMessagesView() {
    customerMessagesView->Open();
    LeaveMainPage();
}

void PinboardUI::ShowEventView() {
    eventView->Open();
    LeaveMainPage();
}

// Called after the new page has opened, so that the focus can move there before the main page
// goes. The sound plays only when the main page was really the one being left.
void PinboardUI::LeaveMainPage() {
    mainPage->SetActive(false);
    if (std::exchange(lastWasMainPage, false)) PinboardUISounds::OpenPinboardMainMenuElement();
}

void PinboardUI::ShowUpcomingEvent() {
    upcomingEvent->DestroyChildren();
    const int today = Game().shopManager->day;
    // Starts at today, not at the calendar's first day, so past events are passed over, and the
    // earliest hit wins. With today 10, a first day of 8 and a dayCount of 7, it would look at
    // days 10 to 14.
    for (int day = today; day < EventCalendar::FirstDay(today) + EventCalendar::dayCount; ++day) {
        if (const GameEvent* event = Game().gameEventManager->GetEventOn(day)) {
            Poster(event->poster).Build(*upcomingEvent);
            EventDetails(*event, day).Grow().Build(*upcomingEvent);
            return;
        }
    }
    // Reached only when no day in that span has an event.
    Poster(Sprite(defaultPoster)).Build(*upcomingEvent);
    Paragraph("Game/PinboardNoEvent").Named("NoEvent").Centered().Grow().Build(*upcomingEvent);
}

void PinboardUI::ShowTodaysPoints() {
    const std::optional<PointsBreakdown>& today = Game().uiManager->communityPointsUI->Today();
    // Without a breakdown for today the whole note is hidden, not just its content. The old
    // content is removed in either case.
    shopPointsPinboard->SetActive(today.has_value());
    shopPoints->DestroyChildren();
    if (today) PointsBreakdownView(*today).Build(*shopPoints);
}

void PinboardUI::CheckNewEvent() {
    newEventMarker->SetActive(GameEvent::AnyIsNew());
}

} // namespace gleanwick

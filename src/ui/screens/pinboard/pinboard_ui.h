#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

class CustomerMessagesView;
class EventView;
class PhotoCollection;
class Widget;

/// The pinboard's screen. Its main page has the next event, what the regulars wait for, today's points and the pinned
/// photos, and leads to the calendar, the conversations and the photo collection.
class PinboardUI : public Component {
public:
    void Open();
    void Close();
    void HandleBackButton();

    void ShowMainPage();
    void ShowCustomerMessagesView();
    void ShowEventView();

    void ShowUpcomingEvent();
    void CheckNewEvent();

private:
    void OnAttach() override;
    Widget MainPage();
    Widget Polaroids();
    Widget PageButtons();

    void ShowTodaysPoints();
    void LeaveMainPage();

    Handle<SceneObject> screen;
    Handle<SceneObject> mainPage;
    Handle<SceneObject> upcomingEvent;
    Handle<SceneObject> shopPointsPinboard;
    Handle<SceneObject> shopPoints;
    Handle<SceneObject> newEventMarker;
    Handle<CustomerMessagesView> customerMessagesView;
    Handle<EventView> eventView;
    Handle<PhotoCollection> photoCollection;
    bool lastWasMainPage = true;
};

} // namespace gleanwick

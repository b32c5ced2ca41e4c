#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace gleanwick {

class NavigationGroup;
class ScrollView;
class StoryCharacter;
class Widget;

/// The pinboard's page of the regulars that the player has met, each with the conversations held so far.
class CustomerMessagesView : public Component {
public:
    Event<> OnBackButtonPressed;

    void Open();
    void Close();
    void ShowCustomers();
    void ShowMessages(const StoryCharacter& character);

private:
    void OnAttach() override;
    void HandleBackButton();
    Widget CustomerMessage(const StoryCharacter& character);
    void ShowHistory(const StoryCharacter& character);

    Handle<SceneObject> customersView;
    Handle<SceneObject> customersContent;
    Handle<SceneObject> noCustomers;
    Handle<SceneObject> messagesView;
    Handle<SceneObject> messagesContent;
    Handle<SceneObject> characterHeader;
    Handle<ScrollView> messagesScroll;
    Handle<NavigationGroup> customersNavigationGroup;
};

} // namespace gleanwick

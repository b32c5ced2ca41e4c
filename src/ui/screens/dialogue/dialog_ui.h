/*
 * Declares the component that steps through one conversation at a time and holds the widgets it is
 * shown in. Starting a conversation, moving to the next line and closing after the photo are open
 * to callers, while the steps between them stay private.
 */
#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

class Animator;
class Element;
class Image;
class Members;
class NavigationGroup;
class OptionTextBox;
class ScrollView;
class Selectable;
class StoryCharacter;
class StoryConversation;
class Text;
class Widget;
struct StoryLine;

/// Plays a conversation as a chat, line by line, with its choices and the photo that may come at its end.
class DialogUI : public Component {
public:
    void PlayConversation(StoryConversation& conversation);
    /// Does nothing while a choice is open.
    void TriggerNextLine();
    void CloseAfterPhoto();

    void Describe(Members& members);

    int communityPointsPerConversation = 10;
    int communityPointsPerPhoto = 50;

private:
    void OnAttach() override;
    void Update() override;
    void OnDestroy() override;
    Widget Window();
    Widget PhotoPanel();

    void Open();
    void Close();
    void PlayNextLine();
    void ShowLine(const StoryLine& line);
    void OfferChoice(const StoryLine& first, const StoryLine& second);
    // Takes the line by reference, in the form in which OptionTextBox raises onOptionSelected.
    void OnOptionSelected(const StoryLine& chosen);
    void SetNextShown(bool shown);
    bool TryShowPhoto();
    void EndConversation();
    void ScrollDownSmooth();
    Routine ScrollDown();

    Handle<SceneObject> window;
    Handle<NavigationGroup> navigationGroup;
    Handle<ScrollView> scrollRect;
    Handle<SceneObject> textBoxHolder;
    Handle<Element> emptySpace;
    Handle<Selectable> nextButton;
    Handle<OptionTextBox> currentOptionTextBox;
    Handle<SceneObject> heroPhoto;
    Handle<Image> heroPhotoImage;
    Handle<Text> heroPhotoCaption;
    Handle<Animator> heroPhotoAnimator;
    RoutineHandle scrollDownRountine;
    float scrollRange = 0;

    // A plain pointer, which does not keep the conversation alive.
    StoryConversation* currentConversation = nullptr;
    int currentConversationLine = -1;
};

} // namespace gleanwick

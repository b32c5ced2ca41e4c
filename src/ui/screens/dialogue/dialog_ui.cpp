/*
 * Plays a story conversation as a chat: PlayConversation opens the window, and PlayNextLine then
 * adds a line or a choice at each press until the lines run out. A choice hides the next button
 * and waits for OnOptionSelected, which goes on by itself. At the end a photo may be shown before
 * EndConversation closes the window and gives out points. The currentConversation pointer marks a
 * conversation in progress, and currentConversationLine is the last line that was reached. A
 * spacer above the lines shrinks as they grow, so that new ones glide in from below.
 */
#include "ui/screens/dialogue/dialog_ui.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_character.h"
#include "customers/stories/story_manager.h"
#include "engine/base/easing.h"
#include "engine/base/time.h"
#include "engine/canvas/scroll_view.h"
#include "engine/io/members.h"
#include "engine/render/animator.h"
#include "input/actions/brin_input.h"
#include "input/navigation/navigation_group.h"
#include "input/navigation/navigation_group_manager.h"
#include "input/touch/device_layout.h"
#include "platform/integration/platform_integration.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/vo_reaction.h"
#include "ui/controls/scroll_helpers.h"
#include "ui/controls/widgets.h"
#include "ui/screens/dialogue/portraits.h"
#include "ui/screens/dialogue/text_box.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

const SoundEvent sfxMessageIn = "dialogue/message_in";
const SoundEvent sfxMessageSent = "dialogue/message_sent";
const SoundEvent sfxMessageOptionPopup = "dialogue/options";
const SoundEvent sfxPhoto = "research/stamp";

constexpr float ChatHeight = 800;
constexpr float ScrollSeconds = 0.3f;
/// The chat is always this much taller than its window, so that even the first line slides in from below.
constexpr float ScrollLead = 100;

// The main character if there is one, otherwise the first of the story's characters, or null if it
// has none.
const StoryCharacter* HostOf(const CustomerStory& story) {
    return story.mainCharacter ? story.mainCharacter : story.characters.empty() ? nullptr : story.characters.front();
}

// The photo lands from 1.6 times its size and ends at a rotation of 3 instead of 0, so it stays a
// little askew.
void AddStampAnimation(SceneObject& photo) {
    photo.Add<Animator>().AddTrigger("Stamp", Clip()
                                                  .Scale(photo, {{0, {1.6f, 1.6f}}, {0.35f, {1, 1}, Tween::Overshoot}})
                                                  .Rotation(photo, {{0, -10}, {0.35f, 3, Tween::Out}}));
}

} // namespace

void DialogUI::OnAttach() {
    // The window stands to one side, and hardly dims the shop, so that whoever is talking stays in view.
    Modal("Window", Window().Pivot(Anchors::BottomRight))
        .Tint(Theme::Scrim.WithAlpha(0.15f))
        .AlignX(Align::End)
        .AlignY(Align::End)
        .As(navigationGroup)
        .As(window)
        .Hidden()
        .Build(Object());
    Modal("Photo", PhotoPanel()).OnCanvas(CanvasOrder::Popups).As(heroPhoto).Hidden().Build(Object());
}

Widget DialogUI::Window() {
    return Panel(Column(Well(Scroll(Column().Named("Lines").Padding(14).As(textBoxHolder))
                                 .Add<VerticalScrollController>()
                                 .As(scrollRect))
                            .Padding(4)
                            .Height(ChatHeight),
                        Row(Button("Next", Row(Label("Game/DialogueNext"), Icon("ui/arrow_right", 34)).Gap(10))
                                .Primary()
                                .Silent()
                                .MinWidth(260)
                                .AlignSelf(Align::Stretch)
                                .As(nextButton)
                                .OnClick(this, &DialogUI::TriggerNextLine))
                            .AlignX(Align::End)
                            .Height(IsHandheld() ? 100 : Theme::ControlHeight + 4)))
        .Width(880);
}

Widget DialogUI::PhotoPanel() {
    return Column(Pill(Heading("Game/DialoguePhoto")).Padding({36, 12}),
                  Polaroid(520).Then(AddStampAnimation).As(heroPhotoImage).As(heroPhotoCaption).As(heroPhotoAnimator),
                  Button("Keep", "Game/DialogueKeepPhoto")
                      .Primary()
                      .MinWidth(300)
                      .OnClick(this, &DialogUI::CloseAfterPhoto))
        .Gap(40)
        .AlignX(Align::Center);
}

void DialogUI::Describe(Members& members) {
    members("communityPointsPerConversation", communityPointsPerConversation);
    members("communityPointsPerPhoto", communityPointsPerPhoto);
}

void DialogUI::Update() {
    if (!currentConversation) return;
    // Another language or screen size wraps the lines anew.
    const float range = scrollRect->MaxOffset().y;
    // The exchange stores the new range even while the routine scrolls. The routine reads the
    // range itself in each frame, so a jump to the end is needed only when it isn't running.
    if (std::exchange(scrollRange, range) != range && !scrollDownRountine.IsRunning())
        scrollRect->SetOffset({0, range});

    if (currentOptionTextBox) currentOptionTextBox->DropUnseenSelection();
    // Behind the pause menu the key is not ours.
    if (Game().stateManager->CurrentGameState() != GameState::Dialogue || !BrinInput::KeyDown("Interface/NextLine")) {
        return;
    }
    // Reading on never answers: with the choices in view the key only points at one of them.
    if (currentOptionTextBox) {
        // Until the choices are fully in view the key does nothing, so a hasty press can't move a
        // selection that the player hasn't seen.
        if (currentOptionTextBox->IsShown()) currentOptionTextBox->MoveSelection();
    } else {
        TriggerNextLine();
    }
}

// Opening and closing

void DialogUI::PlayConversation(StoryConversation& conversation) {
    Open();
    if (const StoryCharacter* host = HostOf(*conversation.parent); host && !host->voiceSfx.IsNull()) {
        AudioExtensions::Play3DAs2D(host->voiceSfx, {}, "VO_Reaction", static_cast<int>(VO_Reaction::Cutscene));
    }
    PlatformIntegration::Instance().StartGameEvent("Conversation", "You talked to someone.", "steam_chat", false);
    currentConversation = &conversation;
    currentConversationLine = -1;
    PlayNextLine();
}

// Starts from an empty chat: the old lines go, and a spacer as tall as the chat is the first
// child, so the first line appears below it. Close undoes the state, cursor, dragging and action
// map changes made here, so the two must stay in step.
void DialogUI::Open() {
    textBoxHolder->DestroyChildren();
    Widget("Empty Space").Height(ChatHeight).As(emptySpace).Build(*textBoxHolder);
    // The scroll view keeps its own record of the spacer's height, which must change together with
    // the layout, as it does in ScrollDownSmooth.
    scrollRect->spacerHeight = ChatHeight;
    Game().stateManager->gameState.Push(GameState::Dialogue);
    window->SetActive(true);
    scrollRect->ScrollToTop();
    Game().navigationGroupManager->DisableVirtualCursor();
    Game().uiManager->ShowDraggedObjectDuringUI(false);
    // The keys are the conversation's: Space reads on here, and must not also stop the shop's clock.
    BrinInput::DisableGameActionMap();
}

void DialogUI::Close() {
    // The routine would otherwise go on setting the offset of a window that is closed.
    scrollDownRountine.Stop();
    heroPhoto->SetActive(false);
    window->SetActive(false);
    Game().stateManager->gameState.Remove(GameState::Dialogue);
    // Before the cursor, which may start where the mouse is.
    BrinInput::EnableGameActionMap();
    Game().navigationGroupManager->EnableVirtualCursor();
    Game().uiManager->ShowDraggedObjectDuringUI(true);
    PlatformIntegration::Instance().EndGameEvent("Conversation");
}

// Quitting to the menu in the middle of a conversation.
void DialogUI::OnDestroy() {
    // An active window means that Open has run without Close, so the action map is still disabled
    // and would stay so after this object is gone.
    if (window->IsActiveSelf()) BrinInput::EnableGameActionMap();
}

// Lines

void DialogUI::TriggerNextLine() {
    // The button is hidden while a choice is open, so this can't skip past an unanswered one.
    if (currentConversation && nextButton->IsActiveAndEnabled()) PlayNextLine();
}

// Moves to the next line that applies. Answers that belong to a choice the player didn't make are
// passed over, and after the last line comes the photo or the end. Calling it again while the
// photo is up ends the conversation, because TryShowPhoto then returns false.
void DialogUI::PlayNextLine() {
    // One press is at once a click, a submit and "Interface/NextLine": whichever shows the line takes the press.
    BrinInput::ConsumeKeyDown("Interface/NextLine");
    const std::vector<StoryLine>& lines = currentConversation->lines;
    while (++currentConversationLine < std::ssize(lines)) {
        const auto line = lines.begin() + currentConversationLine;
        if (line->Type == StoryLineType::ChoiceAnswer && !Game().storyManager->HasChoice(line->choiceRequirementLine)) {
            continue;
        }
        // Choices come in pairs of neighbouring lines. One that is the very last line has no
        // partner and is shown as an ordinary line.
        if (line->Type != StoryLineType::Choice || line + 1 == lines.end()) return ShowLine(*line);
        // Steps over the second option: with the pair at 3 and 4 the index becomes 4, and the next
        // call starts at 5.
        ++currentConversationLine;
        return OfferChoice(line[0], line[1]);
    }
    if (!TryShowPhoto()) EndConversation();
}

void DialogUI::ShowLine(const StoryLine& line) {
    // Answers count as the player's even without a character. A line of another type may have no
    // character, so the pointer is tested before it is used.
    const bool isSent = line.Type == StoryLineType::ChoiceAnswer || (line.Character && line.Character->IsPlayer());
    AudioExtensions::PlayOnce(isSent ? sfxMessageSent : sfxMessageIn);
    TextBox::Of(line).Build(*textBoxHolder);
    line.StoryLinePlayed();
    SetNextShown(true);
    ScrollDownSmooth();
}

// Puts both options into the chat as one box and hides the next button. Nothing more is played
// until the box reports the chosen line to OnOptionSelected.
void DialogUI::OfferChoice(const StoryLine& first, const StoryLine& second) {
    currentOptionTextBox = textBoxHolder->AddChild("Choice").Add<OptionTextBox>(first, second, ScrollSeconds);
    currentOptionTextBox->onOptionSelected.Add(this, &DialogUI::OnOptionSelected);
    first.StoryLinePlayed();
    SetNextShown(false);
    ScrollDownSmooth();
    AudioExtensions::PlayOnce(sfxMessageOptionPopup);
}

void DialogUI::OnOptionSelected(const StoryLine& chosen) {
    currentOptionTextBox->Object().Destroy();
    AudioExtensions::PlayOnce(sfxMessageSent);
    // Saved before PlayNextLine is called, since that decides by the choices made which answers to
    // skip.
    currentConversation->SaveChoice(chosen);
    TextBox::AsPlayer(chosen).Build(*textBoxHolder);
    chosen.StoryLinePlayed();
    PlayNextLine();
}

void DialogUI::SetNextShown(bool shown) {
    nextButton->Object().SetActive(shown);
    // The button's state and the new line or choice must be in place before this, and the
    // selection comes after it, so that the gamepad gets an element which the navigation already
    // knows.
    navigationGroup->UpdateDynamicButtons(*textBoxHolder);
    if (BrinInput::IsGamePad()) {
        navigationGroup->SelectElement(shown ? nextButton.Get() : textBoxHolder->GetInChildren<Selectable>());
    }
}

// The end

bool DialogUI::TryShowPhoto() {
    // The tutorial's host gives his photo in a story that has no main character.
    const StoryCharacter* giver = currentConversation->parent->mainCharacter;
    if (!giver) giver = StoryCharacter::Parse(StoryCharacter::TutorialHostName);
    if (heroPhoto->IsActiveInHierarchy() || !giver) return false;
    // A character gives the photo after one particular conversation, and the others end without
    // it.
    if (giver->unlockPhotoAfter.GetConversation() != currentConversation) return false;

    heroPhotoImage->SetSprite(giver->photoSprite);
    heroPhotoCaption->SetText(giver->PhotoCaption());
    // The panel is shown before the trigger is set, so that the stamp plays on an active object.
    heroPhoto->SetActive(true);
    heroPhotoAnimator->SetTrigger("Stamp");
    AudioExtensions::PlayOnce(sfxPhoto);
    return true;
}

void DialogUI::CloseAfterPhoto() {
    // One press may arrive both as a click and as a key, so the conversation can already be over.
    // EndConversation would dereference null then.
    if (currentConversation) EndConversation();
}

void DialogUI::EndConversation() {
    // Cleared before anyone is told, so that a conversation started from Ended isn't wiped out
    // afterwards. The reference keeps the old one at hand for the rest of this method.
    StoryConversation& conversation = *std::exchange(currentConversation, nullptr);
    const StoryCharacter* hero = conversation.parent->mainCharacter;
    // Read before Close, which hides the photo and would make this false every time.
    const bool gavePhoto = heroPhoto->IsActiveInHierarchy();
    // Closed first, because whoever hears of the end may start the next conversation at once.
    Close();
    conversation.Ended();
    // Stories without a main character earn no points, and the tutorial's host earns them only
    // with his photo. With a photo, its points replace those for the conversation and are not
    // added to them.
    if (!hero || (hero->IsTutorialHost() && !gavePhoto)) return;
    Game().shopManager->AddCommunityPoints(gavePhoto ? communityPointsPerPhoto : communityPointsPerConversation,
                                           {.silent = conversation.type == ConversationType::BoxDialogue});
}

// Scrolling

void DialogUI::ScrollDownSmooth() {
    const float spacerHeight = emptySpace->Size().y;
    const float linesHeight = scrollRect->Content().Size().y - spacerHeight;
    const float newHeight = std::max(scrollRect->ViewportSize().y + ScrollLead - linesHeight, 0.0f);
    const float offset = scrollRect->Offset().y;
    emptySpace->EditLayout().height = newHeight;
    scrollRect->spacerHeight = newHeight;
    // The earlier lines stay where they are, and glide up from there.
    scrollRect->SetOffset({0, std::max(offset + newHeight - spacerHeight, 0.0f)});
    // Two routines at once would both set the offset, so the earlier one ends first, and the new
    // one starts from wherever that had got to.
    scrollDownRountine.Stop();
    scrollDownRountine = StartRoutine(ScrollDown());
}

Routine DialogUI::ScrollDown() {
    // Movement left over from the player's own scrolling is stopped before the start is read, so
    // that it doesn't work against the glide.
    scrollRect->StopMovement();
    const Vec2 start = scrollRect->Offset();
    for (float elapsed = 0; elapsed < ScrollSeconds;) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        const float progress = EasingUtility::EaseFromFunction(elapsed / ScrollSeconds, EasingMode::EaseOutCirc);
        // The target is read anew in each frame, so the glide still ends at the last line if the
        // content's height changes on the way.
        scrollRect->SetOffset({0, Lerp(start.y, scrollRect->MaxOffset().y, progress)});
    }
}

} // namespace gleanwick

/*
 * Drives all stories from the shop's clock and keeps the requests and choices that they leave
 * behind. GameStart loads the state into the stories and subscribes to the shop, and SaveGame
 * gathers it again. From then on each new day, each opening of the shop and each new hour while it
 * is open gives the stories a chance to move on. The cut-scene after a box runs as a routine under
 * the Cutscene state. The queries at the end work out their answers from the stories and requests
 * on each call.
 */
#include "customers/stories/story_manager.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/actor/fake_dialogue_customer.h"
#include "customers/events/game_event.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_character.h"
#include "customers/stories/story_request.h"
#include "engine/io/members.h"
#include "engine/scene/scene_object.h"
#include "input/camera/camera_movement.h"
#include "platform/integration/platform_integration.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

const AssetList<CustomerStory>& AllStories() {
    return Game().gameDataContainer->stories;
}

int CurrentHour() {
    const ShopManager& shop = *Game().shopManager;
    return shop.GetTimeFromPercentage(shop.TimeInPercent()).hour;
}

// An event's story has no main character, so this must be asked before its photo or
// unlockPhotoAfter is used.
bool HasPhoto(const CustomerStory& story) {
    return story.mainCharacter && story.mainCharacter->photoSprite;
}

/// A changed data file can leave a saved request pointing at something that is no request any more.
bool IsStale(const std::shared_ptr<StoryRequest>& request) {
    return !request || !request->conversation || request->conversation->type != ConversationType::Request;
}

Routine WaitForFade() {
    // Lets one frame pass before asking, so that a fade which only shows up in the next frame is
    // not taken for finished.
    co_await NextFrame();
    co_await WaitWhile([] { return Game().uiManager->IsFading(); });
}

Routine FadeToBlack() {
    Game().uiManager->FadeToBlack();
    co_await WaitForFade();
}

Routine FadeBack() {
    Game().uiManager->FadeBack();
    co_await WaitForFade();
}

} // namespace

void StoryManager::SceneAwake() {
    Game().storyManager = this;
}

void StoryManager::GameStart(BrinSaveGame& save) {
    choices = {save.choices.begin(), save.choices.end()};
    for (CustomerStory* story : AllStories()) {
        const StoryState* saved = save.stories.Find(story->name);
        // A story that is not in the save gets a fresh state, or it would keep the progress of the
        // game played before.
        story->state = saved ? *saved : StoryState{};
        story->GameStart();
    }
    // Only now, since saved points into this container during the loop.
    save.stories.clear();
    requests = save.requests;
    std::erase_if(requests, IsStale);

    Game().shopManager->onNextDay.Add(this, &StoryManager::OnNextDay);
    Game().shopManager->onStateChanged.Add(this, &StoryManager::ShopOpened);
}

void StoryManager::AfterGameStart(BrinSaveGame& /*save*/) {
    // A game saved during opening hours goes on with the shop open, so the check is started here
    // without waiting for a change of state.
    if (Game().shopManager->ShopIsOpen()) StartHourlyCheck();
}

void StoryManager::SaveGame(BrinSaveGame& save) {
    save.requests = requests;
    save.stories.clear();
    for (const CustomerStory* story : AllStories()) {
        // Untouched stories are left out of the save, and GameStart gives them the same empty
        // state again.
        if (!story->state.step.empty() || story->state.day != 0) save.stories[story->name] = story->state;
    }
    save.choices.assign(choices.begin(), choices.end());
}

void StoryManager::QuitGame() {
    Game().shopManager->onNextDay.Remove(this);
    Game().shopManager->onStateChanged.Remove(this);
    StopAllRoutines();
    BrinBehaviour::QuitGame();
}

// Moving the stories on

void StoryManager::OnNextDay() {
    Contain([] {
        for (CustomerStory* story : AllStories()) {
            story->OnNextDay();
        }
    });
}

void StoryManager::ShopOpened(ShopState state) {
    if (state != ShopState::Open || !GameManager::GameIsRunning) return;
    Contain([] {
        for (CustomerStory* story : AllStories()) {
            // Stories of events are not moved on by the opening of the shop.
            if (!story->isEventStory) story->ShopOpened();
        }
    });
    StartHourlyCheck();
}

void StoryManager::StartHourlyCheck() {
    // Both loading and opening the shop come here. Stopping the former routine keeps two checks
    // from running side by side.
    hourlyCheck.Stop();
    hourlyCheck = StartRoutine(CheckStoriesEveryHour());
}

Routine StoryManager::CheckStoriesEveryHour() {
    // A day that is taken up again starts this before the game runs.
    co_await WaitUntil([] { return *GameManager::GameIsRunning; });
    int hour = CurrentHour();
    const auto goesOn = [] { return GameManager::GameIsRunning && Game().shopManager->ShopIsOpen(); };
    while (goesOn()) {
        // The exchange stores the new hour and returns the old one. When 10 turns into 11, it
        // gives 10, which differs from 11, and the stories are looked at once. On the next pass 11
        // equals 11 and nothing happens.
        if (std::exchange(hour, CurrentHour()) != CurrentHour()) {
            Log("New dynamic stories check.");
            for (CustomerStory* story : AllStories()) {
                // Asked again for each story, because the routine pauses for a frame between them
                // and the shop can close or the game end meanwhile.
                if (!goesOn()) co_return;
                // A character who is already in the shop is not sent in a second time.
                if (story->isEventStory || !story->mainCharacter || story->mainCharacter->IsSpawned()) continue;
                Contain([story] { story->ShopOpened(); });
                co_await NextFrame();
            }
        }
        co_await WaitForSeconds(1);
    }
}

void StoryManager::CreateRequestFrom(StoryConversation& conversation) {
    const auto& request = requests.emplace_back(std::make_shared<StoryRequest>());
    request->conversation = &conversation;
    // The calling conversation has already ended, so the next one is the Dialogue that fulfils the
    // request.
    request->doneTrigger = conversation.parent->GetNext();
    request->day = Game().shopManager->day;
    PlatformIntegration::Instance().TriggerGameEvent("Request", request->MessageLocaID(), "steam_bookmark");
}

// The cut-scene after a story box

void StoryManager::DisplayBoxDialogue(CustomerStory& story, StoryConversation& next) {
    if (!story.mainCharacter) return;
    // Pushed before the routine starts. While the dialogue is still to be played,
    // StoryConversation::ShopOpened would otherwise take it for one that was cut short and send
    // the character in.
    Game().stateManager->gameState.Push(GameState::Cutscene);
    StartRoutine(PlayBoxDialogue(story, next));
}

Routine StoryManager::PlayBoxDialogue(CustomerStory& story, StoryConversation& next) {
    co_await FadeToBlack();
    // The camera's place and zoom are read before SetStage changes them, and are put back once the
    // screen is black again.
    const Vec2 cameraPosition = Game().cameraMovement->Object().Position();
    const float cameraZoom = Game().cameraMovement->Zoom();
    SetStage(story);
    co_await WaitForSeconds(0.3f);
    co_await FadeBack();
    co_await WaitForSeconds(0.1f);

    next.Play();
    // Waits for the story to record the conversation as finished, which happens through Ended.
    co_await WaitUntil([&next] { return next.HasPlayed(); });

    co_await FadeToBlack();
    Game().uiManager->ShowInventoryUI(true);
    Game().uiManager->ShowExtraGlyphsUI(true);
    Game().uiManager->ShowBoxesUI(true);
    Game().cameraMovement->Focus(cameraPosition);
    Game().cameraMovement->SetZoom(cameraZoom);
    fakeDialogueCustomer->Object().SetActive(false);
    co_await WaitForSeconds(0.2f);
    co_await FadeBack();
    // Comes last, when the dialogue has been played and the view is restored, so the state covers
    // both fades as well.
    Game().stateManager->gameState.Remove(GameState::Cutscene);
}

void StoryManager::SetStage(CustomerStory& story) {
    fakeDialogueCustomer->Show(*story.mainCharacter);
    Game().cameraMovement->Focus(*focusPoint);
    Game().cameraMovement->SetZoom(zoomFactorDuringStoryDialogue);

    UIManager& ui = *Game().uiManager;
    ui.ShowBoxesUI(false, true);
    ui.ShowIngameUI(false);
    ui.ShowFurnitureInventoryUI(false);
    ui.CloseItemInventory();
    ui.ShowInventoryUI(false);
    ui.ShowExtraGlyphsUI(false);
}

// What the pinboard and the phone ask

std::vector<StoryRequest*> StoryManager::OpenRequests() const {
    // The pointers belong to the shared records in requests and are valid only as long as those
    // are kept.
    std::vector<StoryRequest*> open;
    for (const std::shared_ptr<StoryRequest>& request : requests) {
        if (!request->IsDone()) open.push_back(request.get());
    }
    return open;
}

bool StoryManager::HasUnreadRequest() const {
    return std::ranges::any_of(requests, [](const auto& request) { return request->unread && !request->IsDone(); });
}

std::vector<CustomerStory*> StoryManager::GetAllStoriesWaitingForEvent() const {
    std::vector<CustomerStory*> waiting;
    for (CustomerStory* story : AllStories()) {
        const StoryConversation* next = story->GetNext();
        // A story that the player has not begun is not reported as waiting.
        if (!next || !story->WasStarted()) continue;
        for (const auto& [type, value] : next->requirements) {
            const GameEvent* event = type == StoryRequirementType::Event ? GameEvent::Parse(value) : nullptr;
            if (!event) continue;
            // An event with stories counts as begun once its first story was started, and one
            // without stories once it has been held.
            const bool hasBegun =
                event->stories.empty() ? event->TimesHeld() > 0 : event->stories.front()->WasStarted();
            if (!hasBegun) {
                waiting.push_back(story);
                // One event is enough, and stopping here keeps a story that waits for two from
                // being listed twice.
                break;
            }
        }
    }
    return waiting;
}

std::vector<CustomerStory*> StoryManager::GetAllFinishedStoriesWithPhoto() const {
    std::vector<CustomerStory*> found;
    std::ranges::copy_if(AllStories(), std::back_inserter(found), [](const CustomerStory* story) {
        // What counts is the conversation that unlocks the photo. The story itself may still have
        // further steps.
        return HasPhoto(*story) && story->mainCharacter->unlockPhotoAfter.HasPlayed();
    });
    return found;
}

std::vector<CustomerStory*> StoryManager::GetAllUnfinishedStoriesWithPhoto() const {
    std::vector<CustomerStory*> found;
    std::ranges::copy_if(AllStories(), std::back_inserter(found), [](CustomerStory* story) {
        // A story that has no next step and whose photo was not unlocked appears in neither list.
        return story->GetNext() && HasPhoto(*story) && !story->mainCharacter->unlockPhotoAfter.HasPlayed();
    });
    return found;
}

void StoryManager::Describe(Members& members) {
    members("zoomFactorDuringStoryDialogue", zoomFactorDuringStoryDialogue);
    members("dialogueCustomer", *fakeDialogueCustomer);
}

} // namespace gleanwick

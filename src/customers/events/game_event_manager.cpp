/*
 * Owns the event instances and the calendar, and drives each event through the shop's day.
 * GameStart pairs every authored event with an instance and fills it from the save; after that,
 * OnNextDay ends yesterday's event and starts today's, and ShopOpened begins the opening. While
 * `rewardIsDue` is set, the opening is unfinished: SaveGame writes that down together with the
 * player's view, and AfterGameStart uses it to resume. The view is borrowed by LookAtTheParty and
 * returned by GiveTheViewBack.
 */
#include "customers/events/game_event_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/shop/shop_manager.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_instance.h"
#include "customers/scheduling/customer.h"
#include "customers/scheduling/customer_manager.h"
#include "customers/stories/story_conversation.h"
#include "engine/io/members.h"
#include "engine/scene/scene_object.h"
#include "floor/grid/grid_manager.h"
#include "input/camera/camera_movement.h"
#include "ui/audio/audio_manager.h"

namespace gleanwick {
namespace {

/// Longer than the calendar shows the past.
constexpr int DaysRemembered = 16;
const std::string RewardDueExtra = "EventRewardDue";
/// Where the player had the view while an opening looks at the party, in thousandths.
const std::string ViewXExtra = "EventPlayersViewX";
const std::string ViewYExtra = "EventPlayersViewY";
const std::string ViewZoomExtra = "EventPlayersViewZoom";
// The extras are stored as whole numbers, so a zoom of 1.25 is saved as 1250 and divided again on
// loading. Digits beyond the third decimal are lost.
constexpr float ViewUnit = 1000;

// One guest in the EventParticipant state is enough to show that the black part of the fade has
// already run.
bool CastHasArrived() {
    return std::ranges::any_of(Game().customerManager->ActiveCustomers(), [](const auto& each) {
        return each.customer->state == CustomerState::EventParticipant;
    });
}

// Both references are used again after the wait, so the conversation and the instance must live
// until then or the routine must be stopped first.
Routine ShowUnlockAfterEventDialogFinished(const StoryConversation& conversation, const GameEventInstance& event) {
    Log::Info("ShowUnlockAfterEventDialogFinished");
    co_await WaitUntil([&conversation] { return conversation.HasPlayed(); });
    event.GiveReward();
}

} // namespace

void GameEventManager::SceneAwake() {
    Game().gameEventManager = this;
}

void GameEventManager::BeforeGameStart(BrinSaveGame& /*save*/) {
    Game().shopManager->onNextDay.Add(this, &GameEventManager::OnNextDay);
    Game().shopManager->onStateChanged.Add(this, &GameEventManager::ShopOpened);
}

void GameEventManager::GameStart(BrinSaveGame& save) {
    instances.clear();
    for (GameEvent* event : GameEvent::All()) {
        GameEventInstance& instance = *instances.emplace_back(event->CreateInstance());
        const auto saved = std::ranges::find(save.events.data, event, &GameEventInstance::info);
        // Copies the saved values into the existing object, so the manager's list and the event go
        // on pointing to the same instance.
        if (saved != save.events.data.end()) instance = *saved;
        event->instance = &instance;
        // Must follow the copy, because it compares the saved hash with the one in the data.
        instance.GameStart();
    }
    shedule = save.events.calendar;
}

void GameEventManager::AfterGameStart(BrinSaveGame& save) {
    Game().audioManager->UpdateMusicForToday();
    // The calendar was loaded in GameStart, so today's event can be looked up here. A flag without
    // an event today is ignored, which also lets ResumeOpening use Today() unchecked.
    rewardIsDue = save.extras.Find(RewardDueExtra) && HasEventToday();
    if (!rewardIsDue) return;
    // The camera was saved looking at the party; the view to give back once the talk is over is the player's.
    const int* x = save.extras.Find(ViewXExtra);
    const int* y = save.extras.Find(ViewYExtra);
    const int* zoom = save.extras.Find(ViewZoomExtra);
    // Only a complete view is taken over. If a value is missing, LookAtTheParty remembers the
    // camera as it finds it.
    if (x && y && zoom) {
        playersView =
            View{Vec2{static_cast<float>(*x), static_cast<float>(*y)} / ViewUnit, static_cast<float>(*zoom) / ViewUnit};
    }
    StartRoutine(ResumeOpening());
}

void GameEventManager::SaveGame(BrinSaveGame& save) {
    // Old entries are removed first, or a reward given since the last save would still be marked
    // as due.
    save.extras.Remove(RewardDueExtra);
    if (rewardIsDue) save.extras[RewardDueExtra] = 1;
    for (const std::string& name : {ViewXExtra, ViewYExtra, ViewZoomExtra}) {
        save.extras.Remove(name);
    }
    if (rewardIsDue && playersView) {
        save.extras[ViewXExtra] = RoundToInt(playersView->position.x * ViewUnit);
        save.extras[ViewYExtra] = RoundToInt(playersView->position.y * ViewUnit);
        save.extras[ViewZoomExtra] = RoundToInt(playersView->zoom * ViewUnit);
    }
    save.events.calendar = shedule;
    save.events.data.clear();
    for (const std::shared_ptr<GameEventInstance>& instance : instances) {
        // Locked events are left out and get a fresh instance at the next GameStart.
        if (instance->unlocked) save.events.data.push_back(*instance);
    }
}

void GameEventManager::QuitGame() {
    StopAllRoutines();
    BrinBehaviour::QuitGame();
}

void GameEventManager::OnDestroy() {
    if (!GameManager::Exists()) return;
    for (const std::shared_ptr<GameEventInstance>& instance : instances) {
        // Clears the link only if it still leads to this manager's instance; one that has been
        // replaced since is left alone.
        if (instance->info->instance == instance.get()) instance->info->instance = nullptr;
    }
}

void GameEventManager::Describe(Members& members) {
    members("chanceOfCustomerPickingAnEventTag", chanceOfCustomerPickingAnEventTag);
    members("focusPoint", focusPoint);
}

// The calendar

GameEvent* GameEventManager::GetEventOn(int day) const {
    GameEvent* const* entry = shedule.Find(day);
    return entry ? *entry : nullptr;
}

GameEventInstance* GameEventManager::InstanceIn(int daysFromToday) const {
    const GameEvent* event = GetEventOn(SaturatingAdd(Game().shopManager->day, daysFromToday));
    return event ? event->instance : nullptr;
}

const std::vector<ItemTag*>& GameEventManager::TagsOfToday() const {
    // Static because the function returns a reference, which has to stay valid on days without an
    // event too.
    static const std::vector<ItemTag*> none;
    const GameEventInstance* today = Today();
    return today ? today->info->itemTags : none;
}

// The course of a day

void GameEventManager::OnNextDay() {
    Contain([this] {
        // The day has already been counted on, so yesterday is -1. This must come before today's
        // start: EndEvent takes down every event decoration, including any that had just been put
        // up. If the same event runs two days in a row, its arrangement is saved here and spawned
        // again right after.
        if (GameEventInstance* yesterday = InstanceIn(-1)) yesterday->EndEvent();
    });
    Contain([this] { StartTodaysEvent(); });
    // On day 20 the entry for day 4 goes. One entry per call is enough because this runs once for
    // each new day.
    const int longAgo = SaturatingAdd(Game().shopManager->day, -DaysRemembered);
    if (HasEventOn(longAgo)) shedule.Remove(longAgo);
}

void GameEventManager::StartTodaysEvent() const {
    if (!Game().gridManager->HasEventCells()) return Log::Info("[EVENTS] Event space is not setup");
    if (!HasEventToday()) return Log::Info("[EVENTS] No event found for today.");
    Today()->StartEvent();
}

void GameEventManager::ShopOpened(ShopState state) {
    // A day that is taken up again does not open a second time.
    if (state != ShopState::Open || !GameManager::GameIsRunning) return;
    if (!HasEventToday()) return Log::Info("Game says no event today.");
    // Set before the opening begins, so a save made during the fade or the conversation knows that
    // it has to be resumed.
    rewardIsDue = true;
    Today()->ShopOpened();
}

Routine GameEventManager::ResumeOpening() {
    co_await WaitUntil([] { return *GameManager::GameIsRunning; });
    // If no guest is there, the save was made before the cast came in and the whole opening runs
    // again. Otherwise the fade is skipped, which keeps the guests from being spawned a second
    // time.
    if (!CastHasArrived()) {
        Today()->ShopOpened();
        co_return;
    }
    // The loaded shop keeps its view within the rooms; the talk that is taken up again looks at the party once more.
    LookAtTheParty();
    Today()->FadeIsDone();
}

void GameEventManager::LookAtTheParty() {
    CameraMovement& camera = *Game().cameraMovement;
    // A view that is already remembered is kept. After loading it may come from the save, and
    // replacing it would lose the place the player was really looking at.
    if (!playersView) playersView = View{camera.Object().Position(), camera.Zoom()};
    camera.Focus(focusPoint);
}

void GameEventManager::GiveTheViewBack() {
    // Takes the view and empties the field in one step, so a second call does nothing and the next
    // event remembers a new view.
    const std::optional<View> view = std::exchange(playersView, std::nullopt);
    if (!view) return;
    Game().cameraMovement->Focus(view->position);
    Game().cameraMovement->SetZoom(view->zoom);
}

void GameEventManager::RewardAfter(const StoryConversation& conversation, const GameEventInstance& event) {
    // The routine runs on the manager, so QuitGame stops it and no reward is handed out after the
    // game has been left.
    StartRoutine(ShowUnlockAfterEventDialogFinished(conversation, event));
}

} // namespace gleanwick

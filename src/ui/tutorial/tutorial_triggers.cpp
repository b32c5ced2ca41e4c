/*
 * Watches for what ends a tutorial step and tells the tutorial manager which step comes next. The
 * polled triggers share TutorialTrigger::Update, which asks IsMet and then calls Advance; a
 * subclass overrides these to add its condition or to tidy up before moving on. State that belongs
 * to one step is reset in OnEnable. The other triggers send their step from OnEnable, OnDisable,
 * their own Update or a story callback.
 */
#include "ui/tutorial/tutorial_triggers.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/events/game_event_manager.h"
#include "customers/scheduling/customer_manager.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_character.h"
#include "customers/stories/story_manager.h"
#include "engine/io/members.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture_id.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/rooms/room.h"
#include "floor/trash/trash_manager.h"
#include "input/camera/camera_movement.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/item_box.h"
#include "ui/tutorial/tutorial_manager.h"

namespace gleanwick {
namespace {

/// The camera rests once it has moved no further than this in each of so many frames.
constexpr float RestingDistance = 0.1f;
constexpr int RestingFrames = 3;

// The key under which TutorialStepWaitUntilTomorrow keeps its day in the save. Under another key,
// the day in an existing save would no longer be found.
const std::string WaitExtra = "TutorialWait";

void NextStep(TutorialStep* step) {
    Game().tutorialManager->NextStep(step);
}

GameState State() {
    return Game().stateManager->CurrentGameState();
}

Vec2 CameraPosition() {
    return Game().cameraMovement->Object().Position();
}

OrderedMap<std::string, int>& Extras() {
    return Game().saveManager->Savegame()->extras;
}

} // namespace

void TutorialTrigger::Describe(Members& members) {
    members("nextStep", nextStep, Required);
}

void TutorialTrigger::Update() {
    // The order matters: IsMet may change a trigger's state, as TutorialCheckMovement does, so it
    // is not asked before the game runs.
    if (GameManager::GameIsRunning && IsMet()) Advance();
}

void TutorialTrigger::Advance() {
    NextStep(nextStep);
}

void TutorialOneShotTrigger::Advance() {
    // Switched off first, so the trigger is already silent when the manager hears of the step and
    // does not fire again if its object stays shown.
    SetEnabled(false);
    TutorialTrigger::Advance();
}

// The camera

void TutorialCheckMovement::Describe(Members& members) {
    TutorialTrigger::Describe(members);
    members("differenceToTrigger", differenceToTrigger);
}

void TutorialCheckMovement::OnEnable() {
    // Measuring starts from here, so travel from before the step does not count.
    lastPosition = CameraPosition();
    travelled = 0;
    framesAtRest = 0;
}

bool TutorialCheckMovement::IsMet() {
    // The exchange stores the new position and hands back the old one, which leaves the distance
    // of this frame alone. The sum is the length of the way, not the distance from the start: 1 to
    // the right and 1 back make 2.
    const float distance = Distance(std::exchange(lastPosition, CameraPosition()), CameraPosition());
    travelled += distance;
    const bool rests = Game().cameraMovement->HasStopped() && distance <= RestingDistance;
    // With differenceToTrigger at 1, two frames of 0.6 bring the way to 1.2, and three still
    // frames then count 1, 2, 3 and meet the condition. A frame that moves too far sets the count
    // back to 0 but keeps the way travelled.
    framesAtRest = rests && travelled > differenceToTrigger ? framesAtRest + 1 : 0;
    return framesAtRest >= RestingFrames;
}

void TutorialCheckMovement::Advance() {
    Game().cameraMovement->ForceStop();
    TutorialTrigger::Advance();
}

// The floor

bool TutorialCheckFloorIsClean::IsMet() {
    return Game().trashManager->GetTrashAmount() == 0;
}

void TutorialCheckFloorIsClean::Advance() {
    Log("Floor is clean now.");
    TutorialTrigger::Advance();
}

void TutorialCheckSelectionMode::Describe(Members& members) {
    TutorialTrigger::Describe(members);
    members("targetMode", targetMode);
}

bool TutorialCheckSelectionMode::IsMet() {
    return Game().selectionManager->SelectionMode() == targetMode;
}

void FurnitureList::Describe(Members& members) {
    members("amountNeeded", amountNeeded);
    members("options", options);
}

void TutorialFurnitureTrigger::Describe(Members& members) {
    TutorialTrigger::Describe(members);
    members("neededElements", neededElements);
}

bool TutorialFurnitureTrigger::IsMet() {
    const auto isThere = [this](const FurnitureList& needed) {
        int count = 0;
        for (const FurnitureID* option : needed.options) {
            // The options add up: two pieces of one type and one of another satisfy an amount of
            // 3. The sum stops at the limit of an int instead of overflowing.
            count = SaturatingAdd(count, Count(*option));
        }
        // A list without options is never satisfied, not even with an amount of 0.
        return !needed.options.empty() && count >= needed.amountNeeded;
    };
    // Each list is counted by itself, so one piece can serve two lists that both name its type.
    return State() != GameState::FurniturePlacement && std::ranges::all_of(neededElements, isThere);
}

int TutorialCheckBuyItems::Count(const FurnitureID& type) const {
    return type.data.inventoryAmount;
}

bool TutorialPlaceFurniture::IsMet() {
    // At least two pieces have to stand in the shop, whatever the lists ask for.
    return Game().furnitureManager->instancedFurniture.size() > 1 && TutorialFurnitureTrigger::IsMet();
}

int TutorialPlaceFurniture::Count(const FurnitureID& type) const {
    return static_cast<int>(std::ranges::count_if(Game().furnitureManager->instancedFurniture,
                                                  [&type](const auto& piece) { return piece->ID == &type; }));
}

void TutorialWaitForUnlockedRooms::Describe(Members& members) {
    TutorialTrigger::Describe(members);
    members("roomsNeeded", roomsNeeded);
}

bool TutorialWaitForUnlockedRooms::IsMet() {
    return Room::GetUnlockedRoomCount() >= roomsNeeded;
}

// Boxes and items

void TutorialCheckBoxMoved::OnEnable() {
    // Clears the flag, which this override would otherwise leave set from an earlier move.
    TutorialFlagTrigger::OnEnable();
    BoxRenderer::TakingItemBlocked = true;
}

void TutorialCheckBoxMoved::OnDisable() {
    // Lifts the block when the step ends without Advance, too; it is static and would outlast this
    // object.
    BoxRenderer::TakingItemBlocked = false;
}

void TutorialCheckBoxMoved::Advance() {
    // Lifted before the manager is told, so the next step begins with the boxes usable.
    BoxRenderer::TakingItemBlocked = false;
    TutorialTrigger::Advance();
}

// Replaces the base version. While the game runs it clears the flag just the same; before that, it
// sets the flag if every box is empty, which is also true when there are no boxes.
void TutorialBoxWasEmptied::OnEnable() {
    // The flag is not saved, and an overdue autosave falls between putting the last item down and moving on.
    const auto isEmpty = [](const auto& box) { return box->items.empty(); };
    TutorialFlags::boxWasEmptied =
        !GameManager::GameIsRunning && std::ranges::all_of(Game().boxManager->itemBoxes, isEmpty);
}

bool TutorialBoxWasEmptied::IsMet() {
    // The flag stays set in the meantime, so the step moves on once the state is back to Game.
    return TutorialFlagTrigger::IsMet() && State() == GameState::Game;
}

// The days

bool TutorialNextStepWhenShopOpened::IsMet() {
    return Game().shopManager->ShopIsOpen();
}

bool TutorialHasEventToday::IsMet() {
    return Game().gameEventManager->HasEventToday();
}

bool TutorialHasEventTomorrow::IsMet() {
    return Game().gameEventManager->HasEventTomorrow();
}

void TutorialStepWaitUntilTomorrow::Describe(Members& members) {
    TutorialTrigger::Describe(members);
    members("daysToWait", daysToWait);
}

void TutorialStepWaitUntilTomorrow::GameStart(BrinSaveGame& /*save*/) {
    if (IsEnabled()) RecallFirstDay();
}

void TutorialStepWaitUntilTomorrow::SaveGame(BrinSaveGame& save) {
    if (IsEnabled()) save.extras[WaitExtra] = dayToday;
}

void TutorialStepWaitUntilTomorrow::OnEnable() {
    // Before the game runs this is left to GameStart, which does the same for an enabled trigger.
    if (GameManager::GameIsRunning) RecallFirstDay();
}

void TutorialStepWaitUntilTomorrow::RecallFirstDay() {
    const int* saved = Extras().Find(WaitExtra);
    // A saved day wins over today: a wait that began on day 3 still counts from 3 when the save is
    // loaded on day 4.
    dayToday = saved ? *saved : Game().shopManager->day;
}

bool TutorialStepWaitUntilTomorrow::IsMet() {
    // -1 means that no day has been recalled yet. The day is also put into the extras here, so
    // later calls find the same one.
    if (dayToday == -1) {
        RecallFirstDay();
        Extras()[WaitExtra] = dayToday;
    }
    // From day 3 with two days to wait, this holds from day 5 on.
    return Game().shopManager->day >= SaturatingAdd(dayToday, daysToWait) && State() == GameState::Game;
}

void TutorialStepWaitUntilTomorrow::Advance() {
    // Forgotten before moving on; otherwise a later wait would recall this day and end too early.
    Extras().Remove(WaitExtra);
    TutorialTrigger::Advance();
}

// Triggers that check nothing each frame

void NextStepOnEnable::Describe(Members& members) {
    members("stepToTrigger", stepToTrigger, Required);
}

void NextStepOnEnable::OnEnable() {
    NextStep(stepToTrigger);
}

void TutorialNextStepWhenOpened::Describe(Members& members) {
    // Neither is required, so a step that was left out reaches NextStep as null.
    members("nextStepWhenOpened", nextStepWhenOpened);
    members("nextStepWhenClosed", nextStepWhenClosed);
}

void TutorialNextStepWhenOpened::OnEnable() {
    NextStep(nextStepWhenOpened);
}

void TutorialNextStepWhenOpened::OnDisable() {
    // Leaving the game closes every screen, too.
    if (!Object().IsBeingDestroyed()) NextStep(nextStepWhenClosed);
}

void ConversationNextStepTrigger::Describe(Members& members) {
    members("conversation", conversation, Required);
    members("stepToTrigger", stepToTrigger, Required);
}

void ConversationNextStepTrigger::GameStart(BrinSaveGame& /*save*/) {
    // Decided once at the start: if the tutorial is not active then, nothing is ever listened for.
    if (!Game().tutorialManager->tutorialActive) return;
    Game().storyManager->onConversationWasPlayed.Add(this, [this](const StoryConversation& played) {
        if (&played == conversation) NextStep(stepToTrigger);
    });
}

void PlayDialogueOnEnable::Describe(Members& members) {
    members("conversation", conversation, Required);
    members("spawnNpcInWorld", spawnNpcInWorld);
    members("clickRequired", clickRequired);
    members("leaveAfterConversation", leaveAfterConversation);
    members("triggerNextStepWhenFinished", triggerNextStepWhenFinished);
    members("stepToTrigger", stepToTrigger);
    // Both or neither: a step without the switch is refused, and so is the switch without a step.
    members.Check(triggerNextStepWhenFinished == (stepToTrigger != nullptr), "stepToTrigger",
                  "and triggerNextStepWhenFinished go together");
    // OnEnable and Update follow `mainCharacter` without a test of their own when the character is
    // to leave, and rely on this check.
    members.Check(conversation->parent->mainCharacter || !(spawnNpcInWorld || leaveAfterConversation), "conversation",
                  "has no main character to come or go");
}

void PlayDialogueOnEnable::OnEnable() {
    const CustomerStory& story = *conversation->parent;
    if (!conversation->HasPlayed()) {
        spawnNpcInWorld ? story.SpawnCustomerTutorial(*conversation, clickRequired, leaveAfterConversation)
                        : conversation->Play();
    } else if (leaveAfterConversation && story.mainCharacter->IsSpawned()) {
        // The wish to leave is not saved with the figure.
        Game().customerManager->GetCustomerRenderer(*story.mainCharacter->customer)->leaveAfterConversation = true;
    }
}

void PlayDialogueOnEnable::Update() {
    if (!GameManager::GameIsRunning || !triggerNextStepWhenFinished || !conversation->HasPlayed()) return;
    // If the character is to leave, the step waits until they are gone and not just until the
    // conversation is over.
    if (!leaveAfterConversation || !conversation->parent->mainCharacter->IsSpawned()) NextStep(stepToTrigger);
}

} // namespace gleanwick

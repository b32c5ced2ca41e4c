/*
 * NextStep queues a move, and Enter makes one at a time, changing the state before it raises the
 * event so that listeners read the new step. BeforeGameStart restores the state from the save
 * without raising the event, so whatever depends on the current step must apply it on its own. Two
 * locks kept elsewhere, on trash and on rooms, are set when a game starts and lifted when their
 * step is entered.
 */
#include "ui/tutorial/tutorial_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "customers/stories/customer_story.h"
#include "engine/base/scope_exit.h"
#include "engine/io/members.h"
#include "floor/rooms/progression_data.h"
#include "floor/rooms/room.h"
#include "floor/rooms/room_manager.h"
#include "floor/trash/trash_renderer.h"
#include "input/navigation/navigation_group_manager.h"
#include "ui/tutorial/tutorial_flags.h"

namespace gleanwick {
namespace {

void LockRooms(bool locked) {
    for (const Handle<Room>& room : Game().roomManager->rooms) {
        room->TutorialLocked(locked);
    }
}

} // namespace

void TutorialManager::NextStep(TutorialStep* step, bool enableVirtualCursor) {
    moves.push_back({step, enableVirtualCursor});
    // If a listener for step A asks for B, the queue holds two moves and this call returns. The
    // loop of the outer call enters B once all listeners have heard of A.
    if (moves.size() > 1) return;
    // The queue is emptied even if a listener throws. A move left behind would make later calls
    // return above without entering anything.
    const ScopeExit forget([this] { moves.clear(); });
    for (; !moves.empty(); moves.pop_front()) {
        Enter(moves.front());
    }
}

void TutorialManager::Enter(Move move) {
    TutorialStep* step = move.step;
    // Tested when the move is made and not when it is queued, since an earlier move may have
    // finished this step or the whole tutorial.
    if (!step || CheckStepDone(step)) return;
    if (currentStep) stepsDone.push_back(currentStep);
    if (step == doneStep) {
        Log("Tutorial is done!");
        // Cleared before the event is raised, so gates that listen already see the tutorial as
        // over. The list can go, because CheckStepDone now answers true without it.
        tutorialActive = false;
        stepsDone.clear();
    }
    Log(fmt::format("Next tutorial step: {} (Last: {})", step->name, currentStep ? currentStep->name : ""));
    currentStep = step;
    onNextTutorialStep.Raise(step);

    if (step == stepWhenTrashCanBePickedUp) TrashRenderer::tutorialBlocked = false;
    if (step == stepWhenNextRoomIsUnlocked) LockRooms(false);
    if (move.enableVirtualCursor) Game().navigationGroupManager->EnableVirtualCursor();
}

void TutorialManager::Describe(Members& members) {
    members("startStep", startStep, Required);
    members("doneStep", doneStep, Required);
    members("stepWhenTrashCanBePickedUp", stepWhenTrashCanBePickedUp, Required);
    members("stepWhenNextRoomIsUnlocked", stepWhenNextRoomIsUnlocked, Required);
    members("stepWhenEventCalendarIsNotRestricted", stepWhenEventCalendarIsNotRestricted, Required);
    DescribeSteps(members, "stepsWhenStartEventIsActive", stepsWhenStartEventIsActive);
    members("furnitureLockedUntilStep", furnitureLockedUntilStep, Required);
    members("skipUnlockFurniture", skipUnlockFurniture);
    members("skipStories", skipStories);
}

void TutorialManager::SceneAwake() {
    Game().tutorialManager = this;
}

void TutorialManager::BeforeGameStart(BrinSaveGame& save) {
    tutorialActive = save.tutorial.tutorialActive;
    // The flag is static and could still hold the value of an earlier game.
    TrashRenderer::tutorialBlocked = false;
    stepsDone.clear();
    currentStep = nullptr;
    if (!tutorialActive) return;

    stepsDone = save.tutorial.tutorialsDone;
    currentStep = save.tutorial.step;
    // HasReached includes the current step, so a game saved on the unlocking step loads unlocked,
    // just as Enter would have left it.
    TrashRenderer::tutorialBlocked = !HasReached(stepWhenTrashCanBePickedUp);
    LockRooms(!HasReached(stepWhenNextRoomIsUnlocked));
}

void TutorialManager::AfterGameStart(BrinSaveGame& save) {
    // A loaded game without a tutorial has no current step either. NextStep ignores the call then,
    // as its steps all count as done.
    if (save.metaData.isNew) {
        if (!tutorialActive) GiveSkipUnlocks();
    } else if (!currentStep) {
        // The character creator, which starts the tutorial, opens for a new shop only.
        NextStep(startStep);
    }
}

void TutorialManager::GiveSkipUnlocks() const {
    // The level is null both when no progression is set and when it has no next level.
    if (ProgressionDataLevel* level = skipUnlockFurniture ? skipUnlockFurniture->TryGetNextLevel() : nullptr) {
        level->Unlock();
    }
    for (CustomerStory* story : skipStories) {
        for (StoryConversation& conversation : story->conversations) {
            conversation.Ended();
        }
    }
}

void TutorialManager::SaveGame(BrinSaveGame& save) {
    save.tutorial = {tutorialActive, currentStep, stepsDone};
}

void TutorialManager::QuitGame() {
    BrinBehaviour::QuitGame();
    // These flags live outside the manager and would otherwise outlast it.
    TutorialFlags::Reset();
    TrashRenderer::tutorialBlocked = false;
}

} // namespace gleanwick

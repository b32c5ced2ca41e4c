#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/base/event.h"
#include "ui/tutorial/tutorial_step.h"

#include <deque>

namespace gleanwick {

class CustomerStory;
class Members;
class ProgressionData;

/// Knows whether the tutorial runs, on which step it is and which are done. It does not know their order: each trigger
/// names the step that follows. Without a tutorial every step counts as done, so every gate is open.
class TutorialManager : public BrinBehaviour {
public:
    /// Ignored for a step that is done. A call from a listener of `onNextTutorialStep` waits until all have been told.
    void NextStep(TutorialStep* step, bool enableVirtualCursor = false);

    bool CheckStepDone(const TutorialStep* step) const { return !tutorialActive || Contains(stepsDone, step); }
    bool CheckStepActive(const TutorialStep* step) const { return tutorialActive && currentStep == step; }
    /// Only tomorrow can be planned, and nothing can be struck out.
    bool CheckCalendarIsRestricted() const { return !CheckStepDone(stepWhenEventCalendarIsNotRestricted); }
    bool ShouldShowTutorialEvent() const {
        return tutorialActive && Contains(stepsWhenStartEventIsActive, currentStep);
    }
    bool FurnitureShopIsBlocked() const { return !CheckStepDone(furnitureLockedUntilStep); }

    void Describe(Members& members);

    void SceneAwake() override;
    void BeforeGameStart(BrinSaveGame& save) override;
    void AfterGameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;
    void QuitGame() override;

    bool tutorialActive = false;
    TutorialStep* currentStep = nullptr;
    /// In the order in which they were left.
    TutorialSteps stepsDone;
    Event<TutorialStep*> onNextTutorialStep;

    TutorialStep* startStep = nullptr;
    /// Reaching it ends the tutorial for good.
    TutorialStep* doneStep = nullptr;
    TutorialStep* stepWhenTrashCanBePickedUp = nullptr;
    TutorialStep* stepWhenNextRoomIsUnlocked = nullptr;
    TutorialStep* stepWhenEventCalendarIsNotRestricted = nullptr;
    TutorialSteps stepsWhenStartEventIsActive;
    TutorialStep* furnitureLockedUntilStep = nullptr;

    // What a new shop that skips the tutorial is given instead.
    ProgressionData* skipUnlockFurniture = nullptr;
    std::vector<CustomerStory*> skipStories;

private:
    struct Move {
        TutorialStep* step;
        bool enableVirtualCursor;
    };

    void Enter(Move move);
    bool HasReached(const TutorialStep* step) const { return CheckStepDone(step) || CheckStepActive(step); }
    void GiveSkipUnlocks() const;

    /// The front one is being made.
    std::deque<Move> moves;
};

} // namespace gleanwick

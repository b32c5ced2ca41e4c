#pragma once

#include "support/floor_test.h"
#include "ui/tutorial/tutorial_manager.h"

namespace gleanwick {

struct TutorialCue;

/// A new shop with the tutorial, and a player who does what the host's note says and nothing else.
class TutorialTest : public FloorTest {
protected:
    static TutorialManager& Tutorial() { return *Game().tutorialManager; }
    static std::string Step() { return Tutorial().currentStep ? Tutorial().currentStep->name : ""; }
    /// What the note says now; null when it is not shown.
    static const TutorialCue* Cue();

    /// Through the main menu and the character creator.
    void StartTutorial(Hands hands = Hands::Mouse);
    /// Until the step changes.
    void PlayStep();
    void PlayUntil(std::string_view step);
    /// Clicks through whatever comes before the next note.
    void WaitForCue();

    /// Called before the player acts on a note.
    std::function<void(const TutorialCue&)> onCue;

private:
    void Obey(const TutorialCue& cue);
    void ClickThroughScreens();
    void MoveCamera();
    void Zoom(float direction);
    void PutItemOnATable();
    void PlanForTomorrow(SceneObject& card);
};

} // namespace gleanwick

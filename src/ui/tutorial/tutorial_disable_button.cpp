/*
 * When a step begins, the gate works out whether its button is off, stores the answer, sets the
 * button and then tells its own listeners. Describe has to run first, because it finds the button
 * and the blocker that Apply uses.
 */
#include "ui/tutorial/tutorial_disable_button.h"

#include "core/lifecycle/game_manager.h"
#include "engine/canvas/selectable.h"
#include "engine/io/members.h"
#include "engine/scene/scene_object.h"
#include "ui/tutorial/object_paths.h"
#include "ui/tutorial/tutorial_blocker.h"
#include "ui/tutorial/tutorial_manager.h"

namespace gleanwick {

bool TutorialDisableButton::Disables(const Selectable& control) {
    const TutorialDisableButton* gate = Of(control);
    return gate && gate->IsDisabled();
}

TutorialDisableButton* TutorialDisableButton::Of(const Selectable& control) {
    return control.Object().Get<TutorialDisableButton>();
}

void TutorialDisableButton::Describe(Members& members) {
    DescribeSteps(members, "disabledDuringSteps", disabledDuringSteps);
    std::string blockerPath;
    members("tutorialBlocker", blockerPath);
    if (!blockerPath.empty()) {
        // Inactive objects are searched too, so a screen that is closed while the data is read is
        // still found.
        const SceneObject* screen = FindByPath(SceneRootOf(Object()), blockerPath, true);
        tutorialBlocker = screen ? screen->Get<TutorialBlocker>() : nullptr;
        members.Check(bool(tutorialBlocker), "tutorialBlocker", "names no object with a blocker");
    }
    button = Object().Get<Selectable>();
    members.Check(bool(button), "button", "the object is none");
}

void TutorialDisableButton::AfterGameStart(BrinSaveGame& /*save*/) {
    TutorialManager& tutorial = *Game().tutorialManager;
    tutorial.onNextTutorialStep.Add(this, &TutorialDisableButton::Apply);
    // The listener hears only of later moves, so a game loaded in mid-tutorial applies its step
    // here.
    if (tutorial.tutorialActive) Apply(tutorial.currentStep);
}

void TutorialDisableButton::Apply(const TutorialStep* step) {
    // On the last step tutorialActive is already false when the event arrives, which switches the
    // button on.
    isDisabled = Game().tutorialManager->tutorialActive &&
                 (tutorialBlocker ? tutorialBlocker->IsBlocked(step) : Contains(disabledDuringSteps, step));
    button->SetInteractable(!isDisabled);
    onApplied.Raise();
}

} // namespace gleanwick

#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/base/event.h"
#include "ui/tutorial/tutorial_step.h"

namespace gleanwick {

class Members;
class Selectable;
class TutorialBlocker;

/// Disables the button on its object during some steps: those of its blocker if it has one, else its own.
class TutorialDisableButton : public BrinBehaviour {
public:
    /// For a button that its screen switches on again by itself. False for one that has no gate.
    static bool Disables(const Selectable& control);
    /// The gate of the control, if it has one.
    static TutorialDisableButton* Of(const Selectable& control);

    bool IsDisabled() const { return isDisabled; }
    void Describe(Members& members);
    void AfterGameStart(BrinSaveGame& save) override;

    TutorialSteps disabledDuringSteps;
    /// After each step has switched the button on or off, for the screen that says why it is off.
    Event<> onApplied;

private:
    void Apply(const TutorialStep* step);

    Handle<Selectable> button;
    Handle<TutorialBlocker> tutorialBlocker;
    bool isDisabled = false;
};

} // namespace gleanwick

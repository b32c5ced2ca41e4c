#pragma once

#include "engine/scene/component.h"
#include "ui/tutorial/tutorial_step.h"

namespace gleanwick {

class Members;

/// Keeps a screen shut during some steps. The screen asks it before opening.
class TutorialBlocker : public Component {
public:
    /// The tutorial's data puts a blocker on the object of a screen that it gates. False for any other.
    static bool Blocks(const SceneObject& screen);

    bool IsBlocked() const;
    bool IsBlocked(const TutorialStep* step) const;
    void Describe(Members& members);

    TutorialSteps disabledDuringSteps;
};

} // namespace gleanwick

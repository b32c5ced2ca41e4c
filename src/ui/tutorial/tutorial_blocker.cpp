/*
 * A screen counts as blocked while the tutorial is active and the step asked about, by default the
 * manager's current one, is on the blocker's list.
 */
#include "ui/tutorial/tutorial_blocker.h"

#include "core/lifecycle/game_manager.h"
#include "engine/io/members.h"
#include "engine/scene/scene_object.h"
#include "ui/tutorial/tutorial_manager.h"

namespace gleanwick {

bool TutorialBlocker::Blocks(const SceneObject& screen) {
    const TutorialBlocker* tutorialBlocker = screen.Get<TutorialBlocker>();
    return tutorialBlocker && tutorialBlocker->IsBlocked();
}

bool TutorialBlocker::IsBlocked() const {
    return IsBlocked(Game().tutorialManager->currentStep);
}

bool TutorialBlocker::IsBlocked(const TutorialStep* step) const {
    // The manager's currentStep stays set after the tutorial has ended, so the list alone could
    // keep the screen shut.
    return Game().tutorialManager->tutorialActive && Contains(disabledDuringSteps, step);
}

void TutorialBlocker::Describe(Members& members) {
    DescribeSteps(members, "disabledDuringSteps", disabledDuringSteps);
}

} // namespace gleanwick

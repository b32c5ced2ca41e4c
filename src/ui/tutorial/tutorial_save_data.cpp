/*
 * Names the three members under which the tutorial's progress is handed to a `Members`.
 */
#include "ui/tutorial/tutorial_save_data.h"

#include "engine/io/members.h"
#include "ui/tutorial/tutorial_step.h"

namespace gleanwick {

void TutorialSaveData::Describe(Members& members) {
    members("tutorialActive", tutorialActive);
    members("step", step);
    members("tutorialsDone", tutorialsDone);
}

} // namespace gleanwick

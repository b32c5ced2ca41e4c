#pragma once

#include <vector>

namespace gleanwick {

class Members;
class TutorialStep;

/// The tutorial in a save.
struct TutorialSaveData {
    void Describe(Members& members);

    bool tutorialActive = false;
    TutorialStep* step = nullptr;
    std::vector<TutorialStep*> tutorialsDone;
};

} // namespace gleanwick

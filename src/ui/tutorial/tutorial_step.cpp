#include "ui/tutorial/tutorial_step.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "engine/io/asset_files.h"

#include <algorithm>

namespace gleanwick {

TutorialStep* TutorialStep::Parse(std::string_view name) {
    return Game().gameDataContainer->ParseTutorialStep(name);
}

bool Contains(const TutorialSteps& steps, const TutorialStep* step) {
    return std::ranges::find(steps, step) != steps.end();
}

void LoadTutorialSteps(GameDataContainer& data) {
    constexpr std::string_view File = "data/tutorial/steps.json";
    for (const std::string& name : AssetFiles::Read<std::vector<std::string>>(File)) {
        if (data.tutorialSteps.Find(name)) throw AssetError(File, name + " is listed twice");
        data.tutorialSteps.Add(std::make_shared<TutorialStep>()).name = name;
    }
}

} // namespace gleanwick

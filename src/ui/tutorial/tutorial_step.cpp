/*
 * Turns the names of steps in data files into the shared `TutorialStep` objects of the registry.
 * LoadTutorialSteps fills that registry, and Parse and DescribeSteps look names up in it, so it
 * has to run before them.
 */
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
    // Compares addresses, not names.
    return std::ranges::find(steps, step) != steps.end();
}

void DescribeSteps(Members& members, std::string_view name, TutorialSteps& steps) {
    const TutorialSteps& all = Game().gameDataContainer->tutorialSteps.All();
    std::vector<std::string> runs;
    members(name, runs);
    for (const std::string& run : runs) {
        const std::size_t dots = run.find("..");
        const auto first = std::ranges::find(all, run.substr(0, dots), &TutorialStep::name);
        // With steps A, B, C, D the run "B..D" adds B, C and D. The search for the end starts at
        // the first step, so "D..B" finds none and is refused. A lone "B" is a run of one.
        const auto last = dots == std::string::npos
                              ? first
                              : std::ranges::find(first, all.end(), run.substr(dots + 2), &TutorialStep::name);
        // Catches an unknown first step as well, since the end is then not found either.
        members.Check(last != all.end(), name, "cannot make sense of \"" + run + "\"");
        steps.insert(steps.end(), first, last + 1);
    }
}

void LoadTutorialSteps(GameDataContainer& data) {
    constexpr std::string_view File = "data/tutorial/steps.json";
    for (const std::string& name : AssetFiles::Read<std::vector<std::string>>(File)) {
        if (data.tutorialSteps.Find(name)) throw AssetError(File, name + " is listed twice");
        data.tutorialSteps.Add(std::make_shared<TutorialStep>()).name = name;
    }
}

} // namespace gleanwick

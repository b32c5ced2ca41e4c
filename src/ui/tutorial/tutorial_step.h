#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class GameDataContainer;
class Members;

/// One step of the tutorial. It is only a name: what happens during it is in the tutorial's scene (docs/tutorial.md).
class TutorialStep {
public:
    static TutorialStep* Parse(std::string_view name);
    const std::string& AssetName() const { return name; }

    std::string name;
};

using TutorialSteps = std::vector<TutorialStep*>;

bool Contains(const TutorialSteps& steps, const TutorialStep* step);

/// Reads a list of steps from a data file, in which "First..Last" stands for that run of the registry.
void DescribeSteps(Members& members, std::string_view name, TutorialSteps& steps);

/// Comes before the data that names steps. Throws AssetError.
void LoadTutorialSteps(GameDataContainer& data);

} // namespace gleanwick

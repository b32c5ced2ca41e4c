#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class GameDataContainer;

/// One step of the tutorial. It is only a name: what happens during it is in the tutorial's scene (docs/tutorial.md).
class TutorialStep {
public:
    static TutorialStep* Parse(std::string_view name);
    const std::string& AssetName() const { return name; }

    std::string name;
};

using TutorialSteps = std::vector<TutorialStep*>;

bool Contains(const TutorialSteps& steps, const TutorialStep* step);

/// Comes before the data that names steps. Throws AssetError.
void LoadTutorialSteps(GameDataContainer& data);

} // namespace gleanwick

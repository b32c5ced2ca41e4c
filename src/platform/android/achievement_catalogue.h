#pragma once

#include "engine/base/ordered_map.h"

#include <string>
#include <vector>

namespace gleanwick {

class Members;

struct Achievement {
    void Describe(Members& members);

    std::string title;
    std::string description;
    /// The steps that unlock an incremental achievement; 0 for a one-shot one.
    int target = 0;
};

/// The store's achievements and what in the game drives them: assets/data/achievements.json.
struct AchievementCatalogue {
    static const AchievementCatalogue& Instance();

    void Describe(Members& members);

    /// By the store's id.
    OrderedMap<std::string, Achievement> achievements;
    /// The store's id for each of the game's one-shot achievements.
    OrderedMap<std::string, std::string> triggerAchievementsDict;
    /// The store's ids that each statistic raises.
    OrderedMap<std::string, std::vector<std::string>> statisticalAchievementsDict;
    /// Statistics whose first step unlocks the one-shot achievement of the same name.
    std::vector<std::string> achievementsToTriggerAtFirst;
};

} // namespace gleanwick

/*
 * Loads the achievement catalogue from its JSON asset on first use and checks that its tables
 * agree. Describe names the members for the reader and then compares both lookup tables with the
 * achievements.
 */
#include "platform/android/achievement_catalogue.h"

#include "engine/base/run_local.h"
#include "engine/io/asset_files.h"

namespace gleanwick {

void Achievement::Describe(Members& members) {
    members("title", title, Required);
    members("description", description, Required);
    // Not required: an entry without a target keeps 0 and so counts as one-shot.
    members("target", target);
}

const AchievementCatalogue& AchievementCatalogue::Instance() {
    static RunLocal<std::optional<AchievementCatalogue>> instance;
    if (!*instance) instance = AssetFiles::Read<AchievementCatalogue>("data/achievements.json");
    return **instance;
}

void AchievementCatalogue::Describe(Members& members) {
    members("achievements", achievements, Required);
    members("triggers", triggerAchievementsDict, Required);
    members("statistics", statisticalAchievementsDict, Required);
    members("triggerAtFirstStep", achievementsToTriggerAtFirst);

    // Comes after the members above, as it needs them filled. An id that achievements lacks fails
    // like one of the wrong kind, and since a target cannot be both 0 and above 0, no id passes in
    // both tables.
    for (const auto& [trigger, id] : triggerAchievementsDict) {
        const Achievement* achievement = achievements.Find(id);
        members.Check(achievement && achievement->target == 0, "triggers", id + " is no one-shot achievement");
    }
    for (const auto& [statistic, ids] : statisticalAchievementsDict) {
        for (const std::string& id : ids) {
            const Achievement* achievement = achievements.Find(id);
            members.Check(achievement && achievement->target > 0, "statistics", id + " is no incremental achievement");
        }
    }
}

} // namespace gleanwick

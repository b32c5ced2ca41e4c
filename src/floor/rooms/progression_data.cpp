/*
 * Ties research cards to the furniture and paint they unlock, and tracks which levels are bought.
 * SceneAwake must run before GameStart: it numbers and locks the levels and leaves pointers to
 * them in the furniture IDs and paint colours. GameStart then compares those numbers with the
 * saved count. Since progress is kept as one count, it can express only an unbroken run of
 * unlocked levels from the first one on.
 */
#include "floor/rooms/progression_data.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/io/members.h"
#include "floor/furniture/furniture_id.h"
#include "floor/rooms/room_style.h"
#include "platform/integration/platform_integration.h"

namespace gleanwick {

void RoomStyleEntry::Describe(Members& members) {
    members("style", style, Required);
    members("index", index);
    members.Check(style && style->ProgressionOf(index), "index", "is no colour of that paint");
}

bool ProgressionDataLevel::CanUnlock() const {
    return Game().shopManager->HasCommunityPoints(communityPoints);
}

void ProgressionDataLevel::Unlock() {
    // A free level leaves the shop's points alone.
    if (communityPoints > 0) Game().shopManager->RemoveCommunityPoints(communityPoints, true);
    isUnlocked = true;
}

void ProgressionDataLevel::MarkNewlyUnlocked() const {
    for (const FurnitureTemplate* furniture : furnitures) {
        furniture->ID->data.isNewlyUnlocked = true;
    }
    for (const RoomStyleEntry& entry : roomStyleEntries) {
        entry.style->state.SetColorIndexNewlyUnlocked(entry.index, true);
    }
}

void ProgressionDataLevel::Describe(Members& members) {
    members("communityPoints", communityPoints);
    members("furnitures", furnitures);
    members("roomStyleEntries", roomStyleEntries);
    members.Check(communityPoints >= 0, "communityPoints", "must not be negative");
    members.Check(!furnitures.empty() || !roomStyleEntries.empty(), "furnitures", "the level unlocks nothing");
}

ProgressionData* ProgressionData::Parse(std::string_view name) {
    return Game().gameDataContainer->researchCards.Find(name);
}

void ProgressionData::Describe(Members& members) {
    members("order", order);
    members("hidden", hidden);
    members("eventUnlock", eventUnlock);
    members("bonus", bonus);
    members("levels", levels);
    members("cardBackground", cardBackground);
    members.Check(!levels.empty(), "levels", "is empty");
    members.Check(!HasProgressionCard() || cardBackground, "cardBackground", "is missing");
    // One priced level is enough to fail an event or bonus card. An empty list counts as free
    // here, as the check for missing levels covers it.
    const bool isFree = std::ranges::all_of(levels, [](const auto& level) { return level.communityPoints == 0; });
    members.Check(isFree || !(eventUnlock || bonus), "levels", "are rewards, so their communityPoints must be 0");
}

ProgressionDataLevel* ProgressionData::TryGetNextLevel() {
    // Goes by list order, not by price. The result points into `levels`, so it holds only while
    // that vector is unchanged.
    const auto next = std::ranges::find(levels, false, &ProgressionDataLevel::isUnlocked);
    return next == levels.end() ? nullptr : &*next;
}

int ProgressionData::GetSaveGameState() const {
    // The index of the first locked level equals the number of unlocked ones before it: true,
    // true, false, true gives 2. With none locked it is the size of the list.
    return static_cast<int>(std::ranges::find(levels, false, &ProgressionDataLevel::isUnlocked) - levels.begin());
}

void ProgressionData::SceneAwake() {
    FurnitureID::Init();
    for (int index = 0; ProgressionDataLevel & level : levels) {
        level.parent = name;
        level.level = index++;
        level.isUnlocked = false;
        for (const FurnitureTemplate* furniture : level.furnitures) {
            if (!furniture->ID) continue;
            furniture->ID->needsUnlock = true;
            // Stores the address of an element, so `levels` must not grow or be reordered
            // afterwards. If two levels list the same piece, the later one wins.
            furniture->ID->progressionDataLevel = &level;
        }
        for (const RoomStyleEntry& entry : level.roomStyleEntries) {
            *entry.style->ProgressionOf(entry.index) = {true, &level};
        }
    }
}

void ProgressionData::GameStart(int unlockedLevels) {
    for (ProgressionDataLevel& level : levels) {
        // With a count of 2, levels 0 and 1 are unlocked and level 2 is not. A count beyond the
        // list unlocks them all.
        level.isUnlocked = level.level < unlockedLevels;
    }
    if (!TryGetNextLevel()) PlatformIntegration::Instance().TriggerAchievement("Stamped Crads");
}

const ProgressionDataList& ProgressionDataList::Instance() {
    static RunLocal<ProgressionDataList> instance;
    if (instance->lists.empty()) {
        instance->lists = Game().gameDataContainer->researchCards.All();
        // Stable, so cards of equal order keep the sequence in which they were collected.
        std::ranges::stable_sort(instance->lists, {}, &ProgressionData::order);
    }
    return instance;
}

} // namespace gleanwick

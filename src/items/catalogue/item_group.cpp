/*
 * Collects the item groups from the game data on first use and answers whether an item belongs to
 * one. GetAll loads through Init, and ResetAll empties the list so that the next GetAll loads
 * again. Parse asks the game data directly and does not go through Init.
 */
#include "items/catalogue/item_group.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "items/catalogue/item.h"

#include <algorithm>

namespace gleanwick {

namespace {

RunLocal<std::vector<ItemGroup*>> allItemGroups;
RunLocal<bool> groupsLoaded;

} // namespace

void ItemGroup::Init() {
    if (groupsLoaded) return;
    groupsLoaded = true;
    allItemGroups = Game().gameDataContainer->itemGroups.All();
    for (ItemGroup* group : *allItemGroups) {
        // Contains dereferences each member, so empty references have to go first.
        std::erase(group->items, nullptr);
    }
    Log::Info("Initializing Item Groups. Loaded {} instances.", allItemGroups->size());
}

void ItemGroup::ResetAll() {
    Log::Info("ResetAll ItemGroup");
    allItemGroups->clear();
    groupsLoaded = false;
}

const std::vector<ItemGroup*>& ItemGroup::GetAll() {
    Init();
    return allItemGroups;
}

ItemGroup* ItemGroup::Parse(std::string_view groupName) {
    return Game().gameDataContainer->itemGroups.Find(groupName);
}

bool ItemGroup::Contains(const Item* item) const {
    return item && std::ranges::any_of(items, [item](const Item* member) { return *member == *item; });
}

} // namespace gleanwick

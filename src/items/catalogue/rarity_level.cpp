/*
 * Supplies the rarity that comes first in the game data as the default, and reads a rarity's title
 * and chance from data.
 */
#include "items/catalogue/rarity_level.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "engine/io/members.h"

namespace gleanwick {

RarityLevel* RarityLevel::Default() {
    return Game().gameDataContainer->rarities[0];
}

void RarityLevel::Describe(Members& members) {
    members("title", title, Required);
    members("itemRarity", itemRarity);
    members.Check(itemRarity >= 0 && itemRarity <= 1, "itemRarity", "must lie between 0 and 1");
}

} // namespace gleanwick

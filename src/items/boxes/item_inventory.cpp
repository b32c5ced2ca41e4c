/*
 * Carries the storage boxes between the save and the running game: GameStart takes them over,
 * NewBox adds to them and SaveGame hands them back.
 */
#include "items/boxes/item_inventory.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "engine/io/members.h"
#include "items/boxes/inventory_box.h"

namespace gleanwick {

void ItemInventory::SceneAwake() {
    Game().itemInventory = this;
}

void ItemInventory::GameStart(BrinSaveGame& save) {
    itemBoxes = save.inventory;
    std::erase(itemBoxes, nullptr);
    // Nulls are erased first, so a save that held nothing else still gets a box.
    if (itemBoxes.empty()) NewBox();
    for (const std::shared_ptr<InventoryBox>& box : itemBoxes) {
        // The configured size replaces whatever size the box was saved with.
        box->boxSize = boxSize;
    }
}

void ItemInventory::SaveGame(BrinSaveGame& save) {
    save.inventory = itemBoxes;
}

void ItemInventory::Describe(Members& members) {
    members("boxSize", boxSize);
    members.Check(boxSize.x > 0 && boxSize.y > 0, "boxSize", "must be positive");
}

std::shared_ptr<InventoryBox> ItemInventory::NewBox(std::string boxName, Color color) {
    return itemBoxes.emplace_back(std::make_shared<InventoryBox>(InventoryBox{std::move(boxName), color, {}, boxSize}));
}

} // namespace gleanwick

/*
 * Checks in each frame of a running shop that no goods are lost or doubled. The goods found are
 * compared with an expected number, which deliveries raise and sales lower, and a use of the bin
 * excuses one missing item. Delivered, Sold and BinWasUsed each remember what they last saw, so
 * each call uses up the news it reports. OpenBooks sets these memories and the first expected
 * number.
 */
#include "support/goods_ledger.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/scheduling/customer.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/audio/audio.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_manager.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/inventory_box.h"
#include "items/boxes/item_box.h"
#include "items/boxes/item_inventory.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "ui/hud/bin.h"
#include "ui/ui_manager.h"

#include <gtest/gtest.h>

namespace gleanwick {
namespace {

template <class List, class Projection = std::identity>
int GoodsIn(const List& list, Projection itemOf = {}) {
    return static_cast<int>(std::ranges::count_if(list, &Item::canBeBought, itemOf));
}

int CountGoods() {
    const ItemRenderer* held = ItemRenderer::GetDraggedItem();
    int count = held && held->item->canBeBought ? 1 : 0;
    for (const auto& box : Game().boxManager->itemBoxes) {
        if (box->wasBought) count += GoodsIn(box->items);
    }
    for (const auto& box : Game().itemInventory->itemBoxes) {
        count += GoodsIn(box->items, [](const auto& slot) { return slot.second; });
    }
    for (const auto* pieces :
         {&Game().furnitureManager->instancedFurniture, &Game().furnitureManager->groundFurniture}) {
        for (const Handle<Furniture>& piece : *pieces) {
            count += GoodsIn(piece->GetAllItems());
        }
    }
    for (const auto& [customer, figure] : Game().customerManager->ActiveCustomers()) {
        // Goods in a customer's hand belong to the shop until they are paid for; in that frame
        // Sold takes them off the expected number.
        if (!customer->handIsPaidFor) count += GoodsIn(customer->itemsInHand, &ItemInHand::item);
    }
    return count;
}

} // namespace

void GoodsLedger::LateUpdate() {
    if (!GameManager::GameIsRunning) return;
    if (!shop) OpenBooks();
    // With 40 expected, a new box of 6 and 2 items sold make 44.
    expected += Delivered() - Sold();
    const int count = CountGoods();
    // BinWasUsed must be asked first, in every frame. Behind the comparison it would be skipped
    // while nothing is missing, and an old sound could excuse a later loss.
    if (BinWasUsed() && count < expected) --expected;
    EXPECT_EQ(count, expected) << "Goods were lost or doubled";
    // Going on from the real count reports a loss once and not in each later frame.
    expected = count;
}

void GoodsLedger::OpenBooks() {
    shop = Game().shopManager;
    knownBoxes.clear();
    // These three are called for what they remember: boxes, payments and sounds from before now
    // are no longer news.
    Delivered();
    Sold();
    BinWasUsed();

    SaveManager& saves = *Game().saveManager;
    const BrinSaveGameMetaData& header = saves.Savegame()->metaData;
    const auto saved = savedCounts.find(header.saveName);
    // A reloaded shop starts from the number counted when it was saved, so goods lost on the way
    // through the save show in this same frame.
    expected = header.isNew || saved == savedCounts.end() ? CountGoods() : saved->second;
    saves.onBeforeGameSave.Add(this,
                               [this](BrinSaveGame& save) { savedCounts[save.metaData.saveName] = CountGoods(); });
}

int GoodsLedger::Delivered() {
    int count = 0;
    for (const auto& box : Game().boxManager->itemBoxes) {
        // An unbought box is not remembered yet, so it still counts as new once it is bought.
        const bool isNew = box->wasBought && knownBoxes.insert(box->gameID).second;
        if (isNew && box->seller != "General/StoredFromFurniture") count += GoodsIn(box->items);
    }
    return count;
}

int GoodsLedger::Sold() {
    int count = 0;
    // The set is built anew from the customers present, so those who have left drop out and a paid
    // hand counts only once.
    const std::set<std::uint32_t> paidBefore = std::exchange(paidCustomers, {});
    for (const auto& [customer, figure] : Game().customerManager->ActiveCustomers()) {
        if (!customer->handIsPaidFor) continue;
        paidCustomers.insert(customer->gameID);
        if (!paidBefore.contains(customer->gameID)) count += GoodsIn(customer->itemsInHand, &ItemInHand::item);
    }
    return count;
}

bool GoodsLedger::BinWasUsed() {
    const int sounds = Audio::TimesPlayed(Game().uiManager->binUI->pressYes);
    return std::exchange(binSounds, sounds) != sounds;
}

} // namespace gleanwick

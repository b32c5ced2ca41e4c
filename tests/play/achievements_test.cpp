/*
 * Plays the shop through its own buttons and then compares what the store has on record for the
 * achievements. Steps and Earned look up the store's id in the catalogue, and Stored waits until
 * the games service is idle before it reads the local player's file from the test's data folder.
 * An expectation through them therefore checks what has reached the disk, not a counter in memory.
 * Actions come first and expectations after them, since each reading shows the file as it stands
 * at that moment.
 */
#include "customers/actor/customer_renderer.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "floor/grid/grid_settings.h"
#include "floor/rooms/room_connection.h"
#include "floor/trash/trash_manager.h"
#include "floor/trash/trash_renderer.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "platform/android/achievement_catalogue.h"
#include "platform/android/games_services.h"
#include "support/floor_test.h"
#include "support/shop_stage.h"

namespace gleanwick {
namespace {

/// From what the player does to the store's file. Stories, events, research, cookies and the register are counted in
/// their own tests.
class Achievements : public FloorTest {
protected:
    void SetUp() override { StartShop(); }

    static ShopManager& Shop() { return *Game().shopManager; }

    /// Of the statistic's first achievement.
    std::int64_t Steps(const std::string& statistic) {
        // A statistic can feed several achievements; the front one stands for them, so the list
        // must not be empty.
        return Stored(AchievementCatalogue::Instance().statisticalAchievementsDict.At(statistic).front())["steps"]
            .AsInteger();
    }

    bool Earned(const std::string& id) {
        return Stored(AchievementCatalogue::Instance().triggerAchievementsDict.At(id))["unlocked"].AsBool();
    }

private:
    Json Stored(const std::string& storeId) {
        // The service answers later than the action that caused it. Read before it is idle, the
        // file could still hold the previous count.
        player.WaitUntil([] { return !GamesServices::Instance().IsBusy(); });
        const std::string path = dataFolder.Path() + "/Store/local-player/achievements.json";
        // A missing file is no error here: the callers then read from an empty Json.
        return Files::Exists(path) ? Json::Parse(Files::Read(path))[storeId] : Json();
    }
};

TEST_F(Achievements, UnpackingSweepingAndRecyclingAreCounted) {
    Furniture& table = Goods::Stand("LongTable", {14, 14});
    const auto box = Goods::Deliver({"teapot", "teapot"});
    // The first teapot goes onto the table; the second click on the box takes the other one, which
    // stays in hand for the bin below. Both count as items in the shop, and the emptied box counts
    // once.
    player.Step().Click(*box->renderer).ClickAtWorld(Goods::SlotOf(table, {0, 0})).Click(*box->renderer);
    EXPECT_EQ(Steps("Boxes"), 1);
    EXPECT_EQ(Steps("ItemsInShop"), 2);

    EXPECT_FALSE(Earned("Throw in the Trash"));
    player.Click("ItemBin").Click("RecyclePopup/Yes");
    EXPECT_TRUE(Earned("Throw in the Trash"));

    TrashManager& trash = *Game().trashManager;
    for (const Vec2i cell : {Vec2i{13, 19}, Vec2i{15, 19}}) {
        ASSERT_TRUE(trash.TrySpawnTrash(GridSettings::Furniture().Cell2WalkWorld(cell)));
    }
    // Compared with the manager's own amount instead of 2, so trash that already lay there is
    // allowed for.
    EXPECT_EQ(Steps("TrashInStore"), trash.GetTrashAmount());
    // The wait gives the sweeping time to be reported; until then the service is idle and Stored
    // would read the old count.
    player.Step().Click(*trash.GetTrashIn(RoomNamed("Shop")).back()).Wait(0.6f);
    EXPECT_EQ(Steps("Trash"), 1);
    EXPECT_EQ(Steps("CommunityPoints"), 1);
}

// Each answer of the store to a statistic's steps is logged as it comes, with whether the store took it.
TEST_F(Achievements, EveryAnswerOfTheStoreIsLogged) {
    TrashManager& trash = *Game().trashManager;
    // The returned lines pile up over the test: one after the first piece, two after the second,
    // three after the third.
    const auto answers = [this, &trash](Vec2i cell) {
        EXPECT_TRUE(trash.TrySpawnTrash(GridSettings::Furniture().Cell2WalkWorld(cell)));
        player.WaitUntil([] { return !GamesServices::Instance().IsBusy(); });
        return LoggedLines("achievement TrashInStore:");
    };
    using testing::EndsWith;
    answers({13, 19});
    EXPECT_THAT(answers({15, 19}), testing::ElementsAre(EndsWith("Unlocking achievement TrashInStore: Success"),
                                                        EndsWith("Unlocking achievement TrashInStore: Success")));

    // Every file step fails from here on, so the store cannot write and has to answer with a
    // failure.
    Files::InjectFaults([](Files::Step, const std::string&) { return true; });
    const std::vector<std::string> lines = answers({17, 19});
    // Taken away before the assertions, because a failed ASSERT leaves the test at once and the
    // faults would stay in place.
    Files::InjectFaults(nullptr);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_THAT(lines.back(), EndsWith("Unlocking achievement TrashInStore: Failed"));
}

TEST_F(Achievements, BuyingPaintingAndGrowingAreCounted) {
    Shop().CheatSetMoney(100'000);
    player.Click("HUD/FurnitureShop").Click("Categories/Tables").Click("Offers/WoodenTable");
    player.Click("Categories/Floors").Click("Offers/Linoleum#0").Click("FurnitureShop/Close").Wait(0.4f);
    EXPECT_EQ(Steps("Furniture"), 1) << "paint is no furniture";

    player.Click("Inventory/Furniture").Click("Tabs/Paint").Click("SubTabs/Floors").Click("Paints/Linoleum#0");
    player.ClickAtWorld(FurnitureManager::Cell2World({16, 16})).Click("Inventory/Furniture");
    EXPECT_EQ(Steps("Decorate"), 1);

    EXPECT_FALSE(Earned("RoomUnlock") || Earned("Inventory Spaces"));
    player.Click(*RoomNamed("Gallery").roomConnections[0]).Click("RoomExpansion/Buy");
    player.Click("Inventory/Storage").Click("NewBox").Click("StorageExpansion/Buy");
    // RoomUnlock is a key in both dictionaries: one purchase adds a step to the statistic and
    // unlocks the trigger.
    EXPECT_EQ(Steps("RoomUnlock"), 1);
    EXPECT_TRUE(Earned("RoomUnlock"));
    EXPECT_TRUE(Earned("Inventory Spaces"));
}

TEST_F(Achievements, TheOpeningAndASaleAreCounted) {
    int teapots = 0;
    // At most four tables, at y 14, 16, 18 and 20. The inner loop fills each until it refuses
    // another teapot, so the total may pass 30.
    for (int y = 14; y < 22 && teapots < 30; y += 2) {
        Furniture& table = Goods::Stand("LongTable", {14, y});
        while (Goods::TryPut(Goods::Named("teapot"), table)) {
            ++teapots;
        }
    }
    ASSERT_GE(teapots, 30);
    player.Step().Click("HUD/OpenShop").WaitFor("ShopPoints/Popup");
    const std::int64_t tags = std::ssize(Goods::Named("teapot").tags);
    // Derived from the teapot's tags, so that the catalogue can change: with three tags, three are
    // maxed and the day scores 24.
    EXPECT_EQ(Steps("TagsMaxed"), tags);
    EXPECT_EQ(Steps("ShopDayScore"), tags * 8);

    CustomerRenderer& buyer = Stage::AddCustomer({19, 18}, CustomerState::WalkingToShopCounter);
    buyer.customer->itemsInHand.assign(2, {&Goods::Named("teapot"), false});
    player.WaitUntil([&] { return buyer.customer->state == CustomerState::Buying; }).Step(2);
    buyer.Click({});
    player.WaitUntil([] { return Shop().stats.moneyReceived > 0; });
    EXPECT_EQ(Steps("ItemsSold"), 2);
    // The statistic equals the whole balance, not just the price of the two teapots.
    EXPECT_EQ(Steps("Money"), Shop().Money());
}

} // namespace
} // namespace gleanwick

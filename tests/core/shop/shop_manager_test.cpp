/*
 * Plays a started shop through key presses, clicks and waiting, and checks its game time, clock,
 * payments and the save made for the next day. Shop and States reach into the running game, so
 * tests can also set a state directly instead of playing up to it.
 */
#include "core/shop/shop_manager.h"

#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/shop/wait_for_game_seconds.h"
#include "core/state/state_manager.h"
#include "support/game_test.h"

namespace gleanwick {
namespace {

using testing::ElementsAre;

class ShopDay : public GameTest {
protected:
    void SetUp() override { StartShop(); }

    static ShopManager& Shop() { return *Game().shopManager; }
    static GameStateStack& States() { return Game().stateManager->gameState; }
};

TEST_F(ShopDay, APauseStopsGameTimeOnlyWhileCustomersCanBeInside) {
    struct Case {
        ShopState shop;
        GameState state;
        float timeFactor;
    };
    // The speed is 2 throughout, but it counts only for an open shop in play. Before opening and
    // after closing the factor is 1, even in the inventory; while open or closing, a pause or
    // dialogue makes it 0.
    for (const auto [shop, state, timeFactor] : {Case{ShopState::BeforeOpen, GameState::Inventory, 1},
                                                 {ShopState::Open, GameState::Game, 2},
                                                 {ShopState::Open, GameState::Pause, 0},
                                                 {ShopState::Closing, GameState::Dialogue, 0},
                                                 {ShopState::Closed, GameState::Game, 1}}) {
        Shop().SetGameSpeed(2);
        Shop().SetShopState(shop);
        States().Reset(state);
        EXPECT_EQ(ShopManager::GameDeltaTime(), player.frameTime * timeFactor) << EnumName(shop) << EnumName(state);
    }
}

Routine Sleep(float gameSeconds) {
    co_await WaitForGameSeconds(gameSeconds);
}

TEST_F(ShopDay, TheSpeedKeysDriveGameTimeOnceTheShopIsOpen) {
    player.Press("2");
    EXPECT_NE(ShopManager::GameSpeed(), 2);

    player.Click("HUD/OpenShop").Press("2").Press("Space");
    const RoutineHandle sleeper = Shop().StartRoutine(Sleep(3));
    // The four seconds pass while paused and do not count. Then 1.25 seconds at speed 2 make 2.5
    // of the 3 game seconds, and 0.3 more bring it to 3.1.
    player.Wait(4).Press("Space").Wait(1.25f);
    EXPECT_TRUE(sleeper.IsRunning());
    player.Wait(0.3f);
    EXPECT_FALSE(sleeper.IsRunning());
    player.Press("3");
    EXPECT_EQ(ShopManager::GameSpeed(), 4);
}

TEST_F(ShopDay, TheClockFaceMovesInSteps) {
    // The day runs from 10:00 to 18:00, or 480 minutes. A fraction of 0.33 is about 158 minutes,
    // near 12:38, and is shown as 12:30. Fractions outside 0 to 1 are held at the ends.
    for (const auto& [fraction, time] :
         {std::pair{-1.0f, "10:00"}, {0.33f, "12:30"}, {0.5f, "14:00"}, {2.0f, "18:00"}}) {
        EXPECT_EQ(Shop().GetTimeFromPercentage(fraction).ToString(), time);
    }
}

TEST_F(ShopDay, TrashInQuickSuccessionPaysMore) {
    std::vector<int> paid;
    Shop().onCommunityPointsChanged.AddUnowned([&](int amount, bool) { paid.push_back(amount); });
    // Pauses of up to one second keep the run going, and the pay rises by 1 up to 5. The pause of
    // 2.1 seconds ends it, so the last pay is 1 again.
    for (const float pause : {0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 2.1f}) {
        player.Wait(pause);
        Shop().AddCommunityPoints(100, {.fromTrash = true, .combo = true});
    }
    EXPECT_THAT(paid, ElementsAre(1, 2, 3, 4, 5, 5, 1));
}

TEST_F(ShopDay, BalancesMayGoNegativeButNeverWrap) {
    Shop().RemoveMoney(200);
    EXPECT_EQ(Shop().Money(), -50);
    ShopManager::SetGodMode(true);
    // In god mode, even removing nothing adds 999, so -50 becomes 949.
    Shop().RemoveMoney(0);
    EXPECT_EQ(Shop().Money(), 949);
    Shop().AddMoney(INT32_MAX);
    EXPECT_EQ(Shop().Money(), INT32_MAX);
}

TEST_F(ShopDay, TheNextDayIsSavedEvenWhenAListenerFails) {
    ExpectLoggedError("bad morning");
    bool reachedTheNext = false;
    // The exception keeps the second listener from being called, but the save must still hold day
    // 2 and an unopened shop.
    Shop().onNextDay.AddUnowned([] { throw std::runtime_error("bad morning"); });
    Shop().onNextDay.AddUnowned([&] { reachedTheNext = true; });
    Shop().EndDayFast();
    Shop().NextDay();

    EXPECT_FALSE(reachedTheNext);
    const BrinSaveGameMetaData saved = Game().saveManager->GetNewestSavegame().value();
    EXPECT_EQ(saved.day, 2);
    EXPECT_EQ(saved.shop, ShopState::BeforeOpen);
}

} // namespace
} // namespace gleanwick

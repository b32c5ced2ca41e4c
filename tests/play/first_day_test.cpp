/*
 * Plays a shop's opening days through the menus, clicks and button presses a player has, and
 * compares what the game then holds. The longest test founds a shop, furnishes it, buys and
 * unpacks a box, serves until closing and restarts. Its helpers must run in that order, because
 * goods need furniture to stand on and customers need goods to buy. Counts and money are noted
 * before a stage and balanced after it. The other tests look at moments where timing matters: the
 * hints, the opening's points and the change of day.
 */
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/looks/npc_visual_definition.h"
#include "customers/scheduling/customer.h"
#include "engine/io/members.h"
#include "input/actions/brin_input.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/inventory_box.h"
#include "items/boxes/item_box.h"
#include "items/boxes/item_inventory.h"
#include "items/catalogue/item.h"
#include "items/placement/item_place_manager.h"
#include "items/placement/item_renderer.h"
#include "support/floor_test.h"
#include "support/shop_stage.h"

namespace gleanwick {
namespace {

/// A new player's first day, from the main menu and with one device. The test looks, but only the player acts.
class FirstDay : public FloorTest, public testing::WithParamInterface<Hands> {
protected:
    static ShopManager& Shop() { return *Game().shopManager; }
    static InventoryBox& Storage() { return *Game().itemInventory->itemBoxes.front(); }

    void FoundAShop() {
        Launch().Use(GetParam()).Click("MainMenu/NewGame").Click("RandomShopName").Click("SkipTutorial");
        player.Click("NewGame/Start");
        WaitForShop().Click("Body/Tall").Click("HairTab").Click("Hair/braids").Click("CharacterCreator/Done");
    }

    void Furnish() {
        player.Click("Inventory/Furniture");
        SetDown("Tables", "WoodenTable", {14, 16});
        SetDown("Shelves", "PineShelf", {20, 23});
        SetDown("Racks", "ClothesRack", {18, 17});
    }

    // Expects the furniture inventory to be within reach and one piece of the type to be owned:
    // once it is set down, the count must be 0 and the game back in its normal state.
    void SetDown(const std::string& category, const std::string& type, Vec2i cell) {
        player.Click("SubTabs/" + category).Click("Stock/" + type);
        CarryTo(cell).Click();
        EXPECT_EQ(State(), GameState::Game) << type;
        EXPECT_EQ(Owned(type), 0) << type;
    }

    /// Offers are listed by price, so this is the dearest.
    std::shared_ptr<ItemBox> BuyTheLastOffer() {
        player.Click("HUD/Phone");
        const auto& offers = Game().boxManager->itemBoxes;
        // Held as a shared pointer from before the purchase, so the caller can follow the box
        // whatever buying does to the list. Offer buttons count from 1: with 5 offers, back() is
        // index 4 and its button is Offer5.
        const std::shared_ptr<ItemBox> box = offers.back();
        player.Click(fmt::format("Offer{}", offers.size())).Click("Details/Buy");
        GetParam() == Hands::Gamepad ? player.PressPad("buttonEast") : player.Click("Phone/Close");
        player.WaitFor("HUD/Phone");
        return box;
    }

    // Aims at the slot after the stored items, which relies on storage filling from the front
    // without gaps: with 2 items stored, Slot3.
    void StoreWhatIsInHand() { player.Click(fmt::format("Slots/Slot{}", Storage().items.size() + 1)); }

    /// Wherever there is room, or else into storage.
    void PutDownWhatIsInHand() {
        const Item& item = *ItemRenderer::GetDraggedItem()->item;
        const auto place = Floor().TryGetAnyPlacePosition(item.normalCells, item.normalCells, item);
        if (place) {
            const Furniture& piece = *place->grid->parent;
            // SlotOf takes the grid as an index into the piece's list, so the found grid is turned
            // back into its position there: the third grid gives 2.
            const auto grid = std::ranges::find(piece.grids, Handle(place->grid)) - piece.grids.begin();
            player.ClickAtWorld(Goods::SlotOf(piece, place->cell, static_cast<std::size_t>(grid)));
        }
        // Covers both a floor without room and a click that left the item in hand.
        if (ItemRenderer::GetDraggedItem()) StoreWhatIsInHand();
    }

    void ServeUntilClosingTime() {
        const auto customerWaits = [] {
            const CustomerRenderer* figure = Stage::CustomerIn(CustomerState::Buying);
            // A customer who has paid no longer counts, so the loop does not click the same one
            // again while they are still in the buying state.
            return figure && !figure->customer->wasPaid;
        };
        for (int clicks = 0; clicks < 100; ++clicks) {
            player.WaitUntil([&] { return customerWaits() || Shop().ShopIsClosed(); }, 300, "a customer or the night");
            if (Shop().ShopIsClosed()) return;
            player.Click(*Stage::CustomerIn(CustomerState::Buying));
        }
        // Reached after 100 clicks without closing time. FAIL returns from this helper alone, so
        // the test itself goes on to its own checks.
        FAIL() << "The customers are not being served";
    }

    /// Read from the running game and not from its save, which is what is being tested.
    static std::string WhatThePlayerHas() {
        // Gathering it in one text lets a single comparison cover it and print both sides on a
        // mismatch. Furniture and boxes are written in list order, so a restart has to bring back
        // that order too.
        std::string text = fmt::format("{}, day {}, {} coins, {} points\n", Shop().ShopName, Shop().day, Shop().Money(),
                                       Shop().CommunityPoints());
        for (const Handle<Furniture>& piece : Floor().instancedFurniture) {
            text += ToJson(piece->Serialize()).ToText(3) + "\n";
        }
        return text + ToJson(Game().boxManager->itemBoxes).ToText(3) + ToJson(Storage()).ToText(3) +
               ToJson(*Game().saveManager->Savegame()->metaData.look).ToText(3);
    }
};

INSTANTIATE_TEST_SUITE_P(, FirstDay, testing::Values(Hands::Mouse, Hands::Gamepad),
                         [](const auto& run) { return std::string(EnumName(run.param)); });

TEST_P(FirstDay, IsPlayedFromTheMainMenuAndFoundAsLeftAfterARestart) {
    FoundAShop();
    Furnish();

    // Noted after furnishing and before buying, as the base of both money checks: with 500 coins,
    // a box at 120 and 75 received, 380 and later 455 are expected.
    const int startingMoney = Shop().Money();
    const std::shared_ptr<ItemBox> box = BuyTheLastOffer();
    ASSERT_TRUE(box->renderer);
    EXPECT_EQ(Shop().Money(), startingMoney - box->price);
    const std::size_t goods = box->items.size();

    // Opening the box turns the furniture inventory into the storage.
    player.Click(*box->renderer);
    StoreWhatIsInHand();
    ASSERT_EQ(Storage().items.size(), 1u);
    // Runs until the box has no renderer left. The assertion inside ends the test when a click
    // brings nothing to hand; without it, PutDownWhatIsInHand would have no item to work on.
    while (box->renderer) {
        player.Click(*box->renderer);
        ASSERT_TRUE(ItemRenderer::GetDraggedItem());
        PutDownWhatIsInHand();
    }
    const std::size_t wares = Stage::Wares().size();
    ASSERT_GT(wares, 1u);
    // Unpacking may neither lose nor double anything: 8 goods with 2 in storage mean 6 wares on
    // show, and if 4 of those sell, 2 must remain at closing time.
    EXPECT_EQ(wares + Storage().items.size(), goods);

    player.Click("Inventory/Storage").Click("HUD/OpenShop").Wait(4.5f).Click("HUD/Speed4");
    ServeUntilClosingTime();
    const DayStats day = Shop().stats;
    EXPECT_GT(day.itemsSold, 0);
    EXPECT_EQ(Stage::Wares().size() + static_cast<std::size_t>(day.itemsSold), wares);
    EXPECT_EQ(Shop().Money(), startingMoney - box->price + day.moneyReceived);

    player.Click("HUD/EndDay").Wait(1).Click("EndOfDay/Continue");
    EXPECT_EQ(Shop().day, 2);
    EXPECT_EQ(BrinInput::IsGamePad(), GetParam() == Hands::Gamepad);
    // Noted once the day has advanced, so the comparison is made on the start of day 2, before
    // anything is played in it.
    const std::string asLeft = WhatThePlayerHas();

    Restart().Use(GetParam()).Click("MainMenu/Continue");
    WaitForShop();
    EXPECT_EQ(WhatThePlayerHas(), asLeft);
    EXPECT_EQ(Player::TextOf("HUD/Money"), std::to_string(Shop().Money()));
    player.Click("HUD/OpenShop");
    EXPECT_TRUE(Shop().ShopIsOpen());
}

// The hints speak of the shop floor, where the camera moves: not over the character creator, which a new shop opens on
// before its first frame.
TEST_P(FirstDay, TheHintsWaitForTheShopkeeper) {
    Launch().Use(GetParam()).Click("MainMenu/NewGame").Click("SkipTutorial").Click("NewGame/Start");
    // Gives the hints time to appear. The same wait after the creator is closed does show them,
    // which is what makes their absence here count.
    WaitForShop().Wait(0.5f);
    ASSERT_EQ(State(), GameState::CharacterCreator);
    EXPECT_FALSE(Player::Sees("ControlHints/Hints/Zoom"));
    player.Click("CharacterCreator/Done").Wait(0.5f);
    ASSERT_EQ(State(), GameState::Game);
    EXPECT_TRUE(Player::Sees("ControlHints/Hints/Zoom"));
}

// The opening's points show for a few seconds only, too few for the cursor to reach their close button.
TEST_F(FloorTest, TheGamepadIsHandedToThePointsOfTheOpening) {
    StartShop().Use(Hands::Gamepad);
    Furniture& table = Goods::Stand("WoodenTable", {14, 16});
    Goods::Put("teapot", table);
    Goods::Put("teapot", table);
    player.Click("HUD/OpenShop").WaitFor("ShopPoints/Popup").Wait(0.3f);
    // Read with the popup showing and before the press, so the later rise proves that points were
    // still to be paid at that moment.
    const int points = Game().shopManager->CommunityPoints();
    player.PressPad("buttonSouth").Wait(1.3f);
    EXPECT_FALSE(Player::Sees("ShopPoints/Popup"));
    EXPECT_GT(Game().shopManager->CommunityPoints(), points);
    EXPECT_TRUE(BrinInput::IsVirtualMouseActive());
}

// However the shop is saved while they show, the save owes the opening's points and pays them once.
TEST_F(FloorTest, TheOpeningsPointsAreKeptWithASaveAndPaidOnce) {
    for (const bool fromThePauseMenu : {true, false}) {
        SCOPED_TRACE(fromThePauseMenu ? "from the pause menu" : "by the autosave");
        StartShop();
        Furniture& table = Goods::Stand("WoodenTable", {14, 16});
        Goods::Put("teapot", table);
        Goods::Put("teapot", table);
        const int before = Game().shopManager->CommunityPoints();
        player.Click("HUD/OpenShop").WaitFor("ShopPoints/Popup");
        if (fromThePauseMenu) {
            player.Click("HUD/Menu").Click("Pause/Save").Step(2);
        } else {
            ASSERT_TRUE(Game().saveManager->Save());
        }
        // The save was made before this wait lets the running game pay, so the loaded game has to
        // pay the points itself.
        player.Wait(5);
        const int paid = Game().shopManager->CommunityPoints();
        // Without a gain, the equal totals below would prove nothing. If the shop has 10 points
        // and the opening brings 4, paid is 14: the first load must reach 14, and the second must
        // stay at 14 and not go to 18.
        ASSERT_GT(paid, before);

        Restart();
        Play(Game().saveManager->GetNewestSavegame()->GetSavegame()).Wait(0.5f);
        EXPECT_EQ(Game().shopManager->CommunityPoints(), paid) << "the loaded day pays them";
        EXPECT_TRUE(Player::Sees("ShopPoints/ConversationNote"));
        SaveAndReload().Wait(0.5f);
        EXPECT_EQ(Game().shopManager->CommunityPoints(), paid) << "once";
    }
}

// A second press a frame after the one that ends the day finds the night before it has advanced the day. However it
// closes, the next day has begun behind it, once.
TEST_F(FloorTest, TheNightClosedAsItOpensHasAdvancedTheDay) {
    StartShop().Use(Hands::Gamepad);
    Game().shopManager->SetShopState(ShopState::Closed);
    player.Step().Click("HUD/EndDay").PressPad("buttonSouth");
    // The early press may have closed the night already. Another is sent only if it still shows,
    // so that it does not land on the shop floor instead.
    if (Player::Sees("EndOfDay/Continue")) player.Wait(0.5f).PressPad("buttonSouth");
    player.Wait(0.5f);
    EXPECT_FALSE(Player::Sees("EndOfDay/Continue"));
    EXPECT_EQ(Game().shopManager->day, 2);
    EXPECT_TRUE(Game().shopManager->ShopIsNotOpenYet());
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_EQ(Game().saveManager->Savegame()->metaData.day, 2) << "and saved it";
}

TEST_F(FloorTest, TheGamepadStartsTheNextDayWithOnePress) {
    StartShop().Use(Hands::Gamepad);
    Game().shopManager->FinishDay();
    // Here the night gets half a second to settle before the press, and that one press has to be
    // enough.
    player.WaitFor("EndOfDay/Continue").Wait(0.5f).PressPad("buttonSouth").Wait(0.5f);
    EXPECT_EQ(Game().shopManager->day, 2);
    EXPECT_EQ(State(), GameState::Game);
}

} // namespace
} // namespace gleanwick

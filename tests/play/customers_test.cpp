/*
 * Follows customers from the door past the furniture and through the queue to the counter and out
 * again, and sets up what could stop them: reloads, crowds, walls of plants, a throwing routine
 * and broken records. Many tests close the shop to chance arrivals, put figures straight into a
 * chosen state and step the game until a condition holds. They then read the customer's record,
 * the money, the claimed cells and the log. A figure can vanish during a wait, so tests that
 * outlive one hold a Handle or the shared customer record. The last tests only take screenshots.
 */
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/actor/customer_animation.h"
#include "customers/actor/customer_renderer.h"
#include "customers/actor/shop_queue.h"
#include "customers/actor/store_person.h"
#include "customers/actor/teleport_particle_pool.h"
#include "customers/navigation/customer_furniture_browsing_planner.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/random.h"
#include "engine/canvas/canvas.h"
#include "engine/io/members.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_manager.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "support/game_test.h"
#include "support/goods.h"
#include "support/shop_stage.h"

#include <set>

namespace gleanwick {
namespace {

using enum CustomerState;

class Customers : public GameTest {
protected:
    static CustomerManager& Manager() { return *Game().customerManager; }
    static ShopManager& Shop() { return *Game().shopManager; }

    /// Nobody comes in but those whom the test sends.
    void OpenQuietly() {
        Shop().OpenShop();
        // Both limits are needed: with the base alone at zero, unlocked rooms could still let
        // customers in.
        Manager().settings.maxCustomersInShop = Manager().settings.maxCustomersMorePerRoomUnlocked = 0;
    }

    // Gives the first item that can be bought, the same one each time, so a test can work out the
    // price of what its buyers carry by calling it again.
    static Item* AnyGoods() { return *std::ranges::find_if(Item::GetAllItems(), &Item::canBeBought); }

    // Skips the browsing: the buyer begins on the way to the counter with one undiscounted item in
    // hand.
    static CustomerRenderer& AddBuyer(Vec2i cell) {
        CustomerRenderer& figure = Stage::AddCustomer(cell, WalkingToShopCounter);
        figure.customer->itemsInHand = {{AnyGoods(), false}};
        return figure;
    }

    /// Someone who just stands in the way.
    static void AddBystander(Vec2i cell) { Stage::AddCustomer(cell, EventParticipant); }

    // The reference holds only while the figure exists. Callers that go on stepping until it
    // leaves take a Handle from it.
    CustomerRenderer& WaitForCustomer(CustomerState state) {
        player.WaitUntil([=] { return Stage::CustomerIn(state); }, 90, EnumName(state));
        CustomerRenderer& figure = *Stage::CustomerIn(state);
        player.Step(); // The state's routine starts in the next frame.
        return figure;
    }

    void WaitUntilEmpty() {
        player.WaitUntil([] { return Manager().ActiveCustomers().empty(); }, 90, "an empty shop");
    }
};

TEST_F(Customers, OneEntersBrowsesQueuesPaysAndLeaves) {
    StartShop();
    // The price is read at once, because the item leaves the table during the test.
    const int price = Stage::Stock(*Stage::Place("WoodenTable", {13, 15}), 1).at(0)->item->GetIngamePrice(false);
    const int moneyBefore = Shop().Money();
    // With both chances at zero the one customer is sure to buy and not merely to look.
    Manager().settings.lookOnlyCustomerPercentage = Manager().settings.chanceOfCustomerJustLookingAtFurniture = 0;
    player.Click("HUD/OpenShop");

    const Handle<CustomerRenderer> buyer = WaitForCustomer(WalkingToFurniture);
    // The limits fall only now, since at zero from the start nobody would come. From here on the
    // statistics can count exactly one customer.
    Manager().settings.maxCustomersInShop = Manager().settings.maxCustomersMorePerRoomUnlocked = 0;
    std::set<CustomerLookLayerState> poses;
    player.WaitUntil(
        [&] {
            // WaitUntil asks its condition again and again, which makes it a place to collect
            // every pose seen on the way. The set drops repeats.
            poses.insert(buyer->customerAnimation->Pose());
            return buyer->customer->state == Buying;
        },
        60);
    EXPECT_EQ(poses.size(), 3U) << "walks, looks and cheers";
    EXPECT_TRUE(Stage::Wares().empty());
    EXPECT_EQ(buyer->customer->cell, Game().furnitureManager->counterCell);

    player.Wait(5);
    EXPECT_EQ(Shop().Money(), moneyBefore) << "nothing is paid before the click";
    player.Click(*buyer);
    WaitUntilEmpty();
    EXPECT_EQ(Shop().Money(), moneyBefore + price);
    EXPECT_EQ(Shop().stats.itemsSold, 1);
    EXPECT_EQ(Shop().stats.customers, 1);
    // Checks that the buyer gave back each claimed cell on the way out.
    EXPECT_EQ(Manager().Occupancy().ClaimCount(), 0U);
}

TEST_F(Customers, WhatIsInHandIsPaidForExactlyOnceAcrossSaves) {
    StartShop();
    OpenQuietly();
    // One item at full price and one discounted, so the expected sum also shows whether the
    // discount survives the saves.
    AddBuyer({14, 18}).customer->itemsInHand.push_back({AnyGoods(), true});
    const int expected = Shop().Money() + AnyGoods()->GetIngamePrice(false) + AnyGoods()->GetIngamePrice(true);

    SaveAndReload();
    // Half a second is long enough to be served but too short for the money to arrive, so the
    // reload falls between the two.
    player.Click(WaitForCustomer(Buying)).Wait(0.5f);
    SaveAndReload(); // Served, but the money has not been added.
    // The second click must bring the whole sum, as the first sale was cut off before payment.
    player.Click(WaitForCustomer(Buying)).WaitUntil([&] { return Shop().Money() == expected; });
    ASSERT_TRUE(Stage::CustomerIn(Buying));
    SaveAndReload(); // Paid, and still at the counter.
    // The third click only lets the buyer go. A second payment would raise the money above the
    // expected sum.
    player.Click(WaitForCustomer(Buying));
    WaitUntilEmpty();
    EXPECT_EQ(Shop().Money(), expected);
}

TEST_F(Customers, TheQueueServesEveryoneAndSurvivesALeaver) {
    StartShop();
    OpenQuietly();
    const int moneyBefore = Shop().Money();
    for (int i = 0; i < 6; ++i) {
        // The buyers start in two rows, y 13 and y 16 by turns, and reach the queue from different
        // distances.
        AddBuyer({11 + i, 13 + i % 2 * 3});
    }
    player.Wait(20);
    const ShopQueue& queue = *Manager().shopQueue;
    // There must be one place for each buyer, and the loop checks that somebody stands on each of
    // them.
    ASSERT_EQ(queue.Places().size(), 6U);
    for (const Vec2i place : queue.Places()) {
        EXPECT_TRUE(Manager().OtherCustomerOnCell(place)) << place.x << ", " << place.y;
    }

    // Takes the fourth out of the middle, so those behind have to close the gap. Five are left to
    // pay.
    queue.Customers()[3]->Despawn();
    for (int served = 0; served < 5; ++served) {
        const Handle<CustomerRenderer> next = WaitForCustomer(Buying);
        next->Click({});
        // Without this wait the next round could find the same buyer still in the Buying state and
        // click twice.
        player.WaitUntil([&] { return next->customer->state != Buying; });
    }
    WaitUntilEmpty();
    EXPECT_EQ(Shop().Money(), moneyBefore + 5 * AnyGoods()->GetIngamePrice(false));
    EXPECT_TRUE(queue.Customers().empty());
}

TEST_F(Customers, SomebodyHemmedInWalksThroughTheCrowd) {
    StartShop();
    OpenQuietly();
    // Fills a block of three by three cells except the middle: i = 4 would be {14, 15}, where the
    // leaver is put.
    for (int i = 0; i < 9; ++i) {
        if (i != 4) AddBystander({13 + i % 3, 14 + i / 3});
    }
    const Handle<CustomerRenderer> leaver = Stage::AddCustomer({14, 15}, WalkingToExit);
    // The handle turns false once the figure is gone.
    player.WaitUntil([&] { return !leaver; });
    // The way out must be one walk through the others, and the next line rules out a teleport.
    EXPECT_EQ(LoggedLines("Reserved ghost escape from (14, 15)").size(), 1U);
    EXPECT_TRUE(LoggedLines("Teleported").empty());
}

TEST_F(Customers, SomebodyWalledInIsTeleportedOut) {
    StartShop();
    OpenQuietly();
    // Ferns on the edge of a square of four by four close in the cells with x 13 to 14 and y 14 to
    // 15, so {14, 15} has no way out.
    for (int x = 12; x < 16; ++x) {
        for (int y = 13; y < 17; ++y) {
            if (x == 12 || x == 15 || y == 13 || y == 16) Goods::Stand("PottedFern", {x, y});
        }
    }
    AddBuyer({14, 15});
    WaitForCustomer(Buying).Click({});
    // The buyer covers the teleport to the queue, this figure the separate one to the exit.
    Stage::AddCustomer({14, 15}, WalkingToExit);
    WaitUntilEmpty();
    EXPECT_FALSE(LoggedLines("Teleported customer to queue fallback cell").empty());
    EXPECT_FALSE(LoggedLines("Teleported customer directly to exit cell").empty());
}

TEST_F(Customers, ACrampedShopStillHasRoomForWhoeverIsDisplaced) {
    StartShop();
    OpenQuietly();
    // Ferns three cells apart put one into any block of three by three within the field, wherever
    // placing succeeds.
    for (int x = 8; x < 23; x += 3) {
        for (int y = 10; y < 25; y += 3) {
            Stage::Place("PottedFern", {x, y});
        }
    }
    const Vec2i door = Game().furnitureManager->exitCell;
    // Each is moved off the doormat, until no free cell has eight free neighbours.
    for (int i = 0; i < 30; ++i) {
        AddBystander(door);
    }
    // Comes in by the regular way, not through the stage helper, so the game itself has to find a
    // cell.
    const std::shared_ptr<Customer> newcomer = Customer::CreateNewCustomer(NpcVisualDefinition::Create());
    newcomer->state = Spawning;
    const Handle<CustomerRenderer> figure = Manager().AddCustomerToWorld(newcomer);
    player.WaitUntil([&] { return newcomer->state != Scheduled; });
    // The newcomer must hold the claim on the cell in its record. Sharing a bystander's cell would
    // show another occupant.
    EXPECT_EQ(Manager().Occupancy().TryGetOccupant(newcomer->cell), figure.Get());
    EXPECT_FALSE(Manager().IsWalkingBlocked(newcomer->cell));
}

TEST_F(Customers, FiguresAreDrawnBetweenThePiecesThatTheyStandBetween) {
    StartShop();
    for (int i = 0; i < 60; ++i) {
        const std::array types{"WoodenTable", "PineShelf", "LongTable", "ClothesRack", "PottedFern"};
        Stage::Place(Random::Pick(types), {Random::Range(8, 23), Random::Range(10, 25)});
    }
    CustomerRenderer& figure = Stage::AddCustomer(Game().furnitureManager->exitCell, EventParticipant);
    int overlaps = 0;
    for (int i = 0; i < 15 * 15; ++i) {
        // Walks over 15 by 15 cells, from {8, 10} to {22, 24}, taking the row from the quotient
        // and the column from the remainder.
        const Vec2i cell{8 + i % 15, 10 + i / 15};
        if (Manager().IsWalkingBlocked(cell)) continue;
        figure.PlaceOnCell(cell);
        for (const Handle<Furniture>& piece : Game().furnitureManager->instancedFurniture) {
            // On the screen, x - y runs to the right and x + y into the room.
            const int column = cell.x - cell.y;
            // A piece on {13, 15} to {14, 16} covers the columns -3 to -1. A figure outside that
            // span cannot overlap it on the screen, so their order does not matter.
            if (column < piece->cell.x - piece->maxCell.y || column > piece->maxCell.x - piece->cell.y) continue;
            // For that piece {12, 15} lies in front, being lower in x. {14, 17} is in the same
            // column but lower in neither, so it is behind.
            const bool standsInFront = cell.x < piece->cell.x || cell.y < piece->cell.y;
            EXPECT_EQ(figure.GetSortingOrder() > piece->SortingOrder(), standsInFront)
                << cell.x << ", " << cell.y << " and " << piece->Object().name << " at " << piece->cell.x << ", "
                << piece->cell.y;
            ++overlaps;
        }
    }
    // Without this a shop where hardly anything overlaps would pass unchecked.
    EXPECT_GT(overlaps, 100);
}

TEST_F(Customers, TeleportCellsAreCrossedInOneFrameAndAPauseFreezesAStep) {
    StartShop();
    OpenQuietly();
    // Links a cell beside the figure with a distant one at no cost, so that the way to the exit
    // leads through them.
    Manager().settings.teleportCells = {{17, 13}, {11, 20}};
    Manager().settings.teleportStepCost = 0;
    const Handle<CustomerRenderer> leaver = Stage::AddCustomer({18, 13}, WalkingToExit);
    // Four frames bring the figure between two cells, where a pause that failed to hold it would
    // show.
    player.Step(4);
    Shop().SetGameSpeed(0);
    const Vec2 midStep = leaver->Object().Position();
    player.Wait(1);
    EXPECT_EQ(leaver->Object().Position(), midStep);

    Shop().SetGameSpeed(1);
    player.WaitUntil([&] { return leaver->customer->cell != Vec2i{18, 13}; });
    // The first cell after the start is already the far one. Stopping on {17, 13} for a frame
    // would end the wait there and fail.
    EXPECT_EQ(leaver->customer->cell, (Vec2i{11, 20}));
}

TEST_F(Customers, ClosingSendsBrowsersHomeAndRegularsComeBackLater) {
    StartShop();
    Stage::Stock(*Stage::Place("WoodenTable", {13, 13}), 4);
    Manager().settings.oldCustomersPercentage = 1;
    Shop().OpenShop();
    // Keeps the shared record and not the figure, which is gone by the time the shop has closed.
    const std::shared_ptr<Customer> regular = WaitForCustomer(WalkingToFurniture).customer;
    player.Wait(0.5f);
    Shop().CloseShop();
    player.WaitUntil([] { return Shop().ShopIsClosed(); });

    EXPECT_EQ(Stage::Wares().size(), 4U);
    // A browser sent home must give up the item chosen, or nobody else could take it.
    EXPECT_TRUE(std::ranges::none_of(Stage::Wares(), &ItemRenderer::IsReserved));
    EXPECT_THAT(regular->delayedUnil - Shop().day, testing::AnyOf(1, 2, 3));
    const Json look = ToJson(regular->visuals);
    SaveAndReload();
    // The reload makes a new record, found by its ID. The old one stays alive through the shared
    // pointer and serves for comparison.
    const Customer* loaded = Manager().GetCustomerByID(regular->gameID);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Name, regular->Name);
    EXPECT_EQ(ToJson(loaded->visuals), look);
}

TEST_F(Customers, BrowsingSeesEachStockedPieceOnceAndTheWantedOneFirst) {
    StartShop();
    std::set<Furniture*> unseen;
    for (const Vec2i cell : {Vec2i{12, 16}, Vec2i{16, 16}, Vec2i{20, 17}}) {
        Furniture& table = Goods::Stand("WoodenTable", cell);
        Stage::Stock(table, 1);
        unseen.insert(&table);
    }
    Goods::Stand("SideTable", {15, 12}); // Empty, so of no interest.
    // The set is ordered by address, so any of the three tables may come first. The test has to
    // hold for each of them.
    Furniture& wanted = **unseen.begin();
    const CustomerRenderer& figure = Stage::AddCustomer({11, 21}, EventParticipant);
    figure.customer->nextItem = wanted.TryGetRandomAvailableItem()->gameID;

    CustomerFurnitureBrowsingPlanner& planner = Manager().FurnitureBrowsingPlanner();
    // Choosing records nothing: the loop below asks again and must get this same table first.
    EXPECT_EQ(planner.TryChooseNextFurniture(figure).furniture, &wanted);
    while (Furniture* next = planner.TryChooseNextFurniture(figure).furniture) {
        // erase returns 0 for a piece already removed, so a repeat or the empty side table fails
        // here.
        ASSERT_EQ(unseen.erase(next), 1U);
        // Needed for progress: until a piece is recorded as viewed, the planner may offer it
        // again.
        CustomerFurnitureBrowsingPlanner::RecordFurnitureViewed(*figure.customer, next->gameID);
    }
    EXPECT_TRUE(unseen.empty());
    EXPECT_THAT(planner.TryChooseNextFurniture(figure).reason, testing::StartsWith("No browsable furniture"));
    // Three pieces have been viewed, which now equals the limit, and the planner gives that as its
    // reason instead.
    Manager().settings.maxViewedFurnitureCount = 3;
    EXPECT_EQ(planner.TryChooseNextFurniture(figure).reason, "Max viewed furniture count reached.");
}

TEST_F(Customers, AFigureGoesOnAfterItsRoutineThrows) {
    StartShop();
    OpenQuietly();
    // Takes the shopkeeper away for a few frames so that the buyer's routine throws when it looks
    // for one. The handle is kept to put the same figure back.
    const Handle<StorePerson> shopkeeper = std::exchange(Shop().storePerson, nullptr);
    // Must be announced before the steps that cause the error.
    ExpectLoggedError("StorePerson");
    // Starting on the counter cell brings the buyer to the missing shopkeeper within the four
    // frames.
    AddBuyer(Game().furnitureManager->counterCell);
    player.Step(4);
    Shop().storePerson = shopkeeper;
    WaitForCustomer(Buying).Click({});
    WaitUntilEmpty();
}

TEST_F(Customers, BrokenRecordsAreRepairedOnLoading) {
    StartShop();
    // Writes a save that loads, whose customer list is then overwritten in memory before play
    // begins.
    Game().saveManager->Save();
    Launch();
    const std::shared_ptr<BrinSaveGame> save = BrinSaveGameMetaData::GetAllExistingSaveGames().at(0).GetSavegame();
    // Covers a null entry, a state out of range with an unknown item, two customers on one cell,
    // and a cell at the ends of the int range, where adding to a coordinate would overflow.
    const Json records = Json::Parse(R"([null, {"state": 99, "cell": [14, 15], "hand": [{"item": "no such thing"}]},
                                         {"state": 5, "cell": [14, 15], "queue": 123456},
                                         {"state": 6, "cell": [2147483647, -2147483648]}])");
    FromJson(JsonInput(records, Reading::Lenient), save->activeCustomers);
    Play(save);
    for (const auto& [customer, figure] : Manager().ActiveCustomers()) {
        EXPECT_FALSE(Manager().IsWalkingBlocked(customer->cell));
    }
    WaitUntilEmpty();
    // A null entry may stay in the list. Any other must have received an ID and a look.
    for (const std::shared_ptr<Customer>& customer : save->activeCustomers) {
        EXPECT_TRUE(!customer || (customer->gameID != 0 && customer->visuals));
    }
}

TEST_F(Customers, SlotsAndCrowdQuestions) {
    StartShop();
    // The limit lies between the two cases: 20.4 before the late time there is no slot any more,
    // at 21 there is one, and it must lie ahead of the present time.
    Shop().SetShopTimer(Shop().lateTime - 20.4f);
    EXPECT_FALSE(Manager().TryGetTimeSlotForHero());
    Shop().SetShopTimer(Shop().lateTime - 21);
    EXPECT_THAT(Manager().TryGetTimeSlotForHero(), testing::Optional(testing::Gt(Shop().TimeInPercent())));

    CustomerRenderer& near = Stage::AddCustomer({14, 15}, EventParticipant);
    // The heat falls with distance, from 7 on the customer's own cell to 1 three cells away.
    EXPECT_EQ(Manager().GetCustomersHeatOnCell({14, 15}), 7);
    EXPECT_EQ(Manager().GetCustomersHeatOnCell({17, 15}), 1);
    CustomerRenderer& far = Stage::AddCustomer({19, 18}, EventParticipant);
    // The customer on the asked cell itself is passed over. The other is 5 cells away in x and 3
    // in y: a range of 5 finds it and 4 does not, so the longer side decides.
    EXPECT_EQ(Manager().GetClosestCustomer({14, 15}, 5), far.customer.get());
    EXPECT_EQ(Manager().GetClosestCustomer({14, 15}, 4), nullptr);
    // Adding someone who is already there returns the existing figure, and the count below stays
    // at two.
    EXPECT_EQ(Manager().AddCustomerToWorld(near.customer), &near);
    EXPECT_EQ(Shop().stats.customers, 2);

    // Eleven effects are asked for, one more than the ten objects that may remain in the pool.
    for (int i = 0; i < 11; ++i) {
        Manager().PlayTeleportParticle({});
    }
    player.Wait(2);
    EXPECT_EQ(Manager().teleportParticlePool->Object().Children().size(), 10U);
}

using ShotsCustomers = Customers;

TEST_F(ShotsCustomers, ABusyAfternoon) {
    StartShop();
    Stage::Place("RoseCarpet", {12, 14});
    const std::pair<const char*, Vec2i> pieces[] = {{"WoodenTable", {13, 15}}, {"PineShelf", {21, 17}},
                                                    {"ClothesRack", {9, 19}},  {"LowShelf", {17, 17}},
                                                    {"CafeTable", {15, 11}},   {"BargainBin", {20, 20}}};
    for (const auto& [type, cell] : pieces) {
        if (Furniture* piece = Stage::Place(type, cell)) Stage::Stock(*piece, 10);
    }
    Manager().settings.maxCustomersInShop = 8;
    Manager().settings.timeForNextCustomer = {2, 4};
    player.Click("HUD/OpenShop");
    TwitchUser viewer;
    // The tag is left open on purpose, so the picture shows how a name with markup in it is drawn.
    viewer.displayname = "<b>MossyMug";
    viewer.color = "#7b3fc4";
    const std::shared_ptr<Customer> visitor = Customer::CreateNewCustomer(NpcVisualDefinition::Create());
    visitor->SetAsTwitchUser(viewer);
    // Waits for a buyer at the counter before the visitor is added, so the shot shows more than an
    // empty shop.
    player.PointAt(WaitForCustomer(Buying).Object());
    Manager().AddCustomerToWorld(visitor);
    player.Wait(4).Screenshot("customers_waiting");
    player.Click(WaitForCustomer(Buying)).Wait(0.7f).Screenshot("customers_paying");
    WaitForCustomer(Despawning);
    player.Wait(0.2f).Screenshot("customers_leaving");
}

class ShotsLooks : public Customers {
protected:
    /// An empty stage far from the shop, with a camera of its own.
    SceneObject& Studio(float height) {
        StartShop();
        for (Canvas* canvas : Scenes::ActiveRoot().GetAllInChildren<Canvas>()) {
            // Switches the screens off so that no canvas covers the figures.
            canvas->Object().SetActive(false);
        }
        SceneObject& studio = Scenes::ActiveRoot().AddChild("Studio");
        studio.SetPosition({500, 500});
        Camera& camera = studio.Add<Camera>();
        // The orthographic size is half the visible height, hence the division.
        camera.orthographicSize = height / 2;
        return studio;
    }

    static CustomerAnimation& Stand(SceneObject& studio, Vec2 position, const NpcVisualDefinition& look) {
        auto& person = studio.AddChild("Person").Add<CustomerAnimation>();
        person.Object().SetLocalPosition(position);
        person.SetLook(look);
        return person;
    }
};

TEST_F(ShotsLooks, ContactSheet) {
    SceneObject& studio = Studio(19.5f);
    for (int i = 0; i < 50; ++i) {
        // Ten to a row, 3.3 apart: the first stands at -14.85 and the last at 14.85, which centres
        // the sheet.
        const Vec2 position = Vec2i{i % 10, i / 10}.ToVec2() * Vec2{3.3f, -3.8f} + Vec2{-14.85f, 6};
        CustomerAnimation& person = Stand(studio, position, NpcVisualDefinition::Create());
        person.LookRight(i % 2 == 0);
        // Remainders of 7 spread the two poses over rows of ten, so they do not line up in
        // columns.
        if (i % 7 == 3) person.PlayBuyAnimation();
        if (i % 7 == 5) person.PlayLookAnimation();
    }
    player.Wait(1.5f).Screenshot("looks");
}

TEST_F(ShotsLooks, WalkAndCheerFrameByFrame) {
    SceneObject& studio = Studio(13.5f);
    for (int row = 0; row < 3; ++row) {
        // One look per row, so only the movement differs from figure to figure.
        const NpcVisualDefinition look = NpcVisualDefinition::Create();
        for (int frame = 0; frame < 10; ++frame) {
            const Vec2 position = Vec2i{frame, row}.ToVec2() * Vec2{2.35f, -4.3f} + Vec2{-10.6f, 2.6f};
            CustomerAnimation& person = Stand(studio, position, look);
            person.LookRight(true);
            row < 2 ? person.PlayWalking(true) : person.PlayBuyAnimation();
            // Each column shows a later moment: walkers get 5, 7 and so on up to 23 updates, the
            // cheering row 5, 8 and so on up to 32.
            for (int step = 0; step < 5 + frame * (row < 2 ? 2 : 3); ++step) {
                person.ManualUpdate();
            }
        }
    }
    // Taken without a wait, since further frames would move every figure on from its chosen
    // moment.
    player.Screenshot("looks_moving");
}

} // namespace
} // namespace gleanwick

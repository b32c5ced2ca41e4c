/*
 * Checks where litter may fall, what picking it up earns, how customers and the trash can deal
 * with it, and what a save keeps. Pieces are dropped by cell or by a viewer, then removed by
 * clicks or by the can, and the community points and the amount left show the outcome. Picking up
 * takes a moment, so the tests wait before they read the points.
 */
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/canvas/text.h"
#include "engine/text/markup.h"
#include "engine/text/outside_text.h"
#include "floor/grid/grid_settings.h"
#include "floor/trash/trash_can.h"
#include "floor/trash/trash_manager.h"
#include "floor/trash/trash_renderer.h"
#include "floor/trash/trash_spawner.h"
#include "support/floor_test.h"

namespace gleanwick {
namespace {

class Litter : public FloorTest {
protected:
    void SetUp() override { StartShop(); }

    static TrashManager& Trash() { return *Game().trashManager; }
    static int Points() { return Game().shopManager->CommunityPoints(); }
    // The manager takes a world position, so the cell is turned into its centre. False means that
    // the spot was refused.
    static bool Drop(Vec2i cell) { return Trash().TrySpawnTrash(GridSettings::Furniture().CellToWorldCenter(cell)); }
};

TEST_F(Litter, FallsOnlyWhereItCanBeSeenAndIsPickedUpInACombo) {
    Goods::Stand("GrandfatherClock", {14, 15});
    // The first cell is under the clock. The second is two cells further along both axes and so
    // behind it, where a piece would be hidden. The event cell (20, 12) is refused too.
    for (const Vec2i refused : {Vec2i{14, 15}, {16, 17}, {20, 12}, {10, 12}, {2, 2}}) {
        EXPECT_FALSE(Drop(refused)) << refused.x << "," << refused.y;
    }
    EXPECT_TRUE(Drop({12, 17}));
    EXPECT_FALSE(Drop({12, 17}));
    EXPECT_TRUE(Drop({11, 19}));
    EXPECT_EQ(Trash().GetTrashScore(), 3);

    for (TrashRenderer* piece : Trash().GetTrashIn(RoomNamed("Shop"))) {
        // Each piece is clicked twice, and the second click must earn nothing. The points rise
        // within a combo, 1 for the first piece and 2 for the second.
        player.Click(*piece).Click();
    }
    player.Wait(0.6f);
    EXPECT_EQ(Points(), 1 + 2);
    EXPECT_EQ(Trash().GetTrashAmount(), 0);
}

TEST_F(Litter, ACustomerDropsOnePieceAtMost) {
    Goods::Fill(Goods::Stand("WoodenTable", {16, 15}), "Toys");
    Game().shopManager->OpenShop();
    CustomerManager& customers = *Game().customerManager;
    player.WaitUntil([&] { return customers.CustomersInStore(); }, 120);
    // Stops further arrivals, so that the number of visitors counted below remains an upper limit.
    customers.customerSpawnTimer = Infinity;
    for (const auto& [record, figure] : customers.ActiveCustomers()) {
        TrashSpawner& spawner = *figure->Object().GetInChildren<TrashSpawner>();
        spawner.trashChance = 1;
        spawner.checkTime = {0.1f, 0.2f};
        // Initialised again so that the spawner works with the new chance and times.
        spawner.Init(*figure);
    }
    const int visitors = static_cast<int>(customers.ActiveCustomers().size());
    // With a check at least every 0.2 seconds, five more seconds give each customer some 25
    // chances to drop a second piece.
    player.WaitUntil([] { return Trash().GetTrashAmount() > 0; }).Wait(5);
    EXPECT_LE(Trash().GetTrashAmount(), visitors);
}

TEST_F(Litter, TheCanSweepsItsOwnRoomOnceADay) {
    RoomNamed("Gallery").Unlock();
    auto& can = dynamic_cast<TrashCan&>(Goods::Stand("TrashCan", {17, 16}));
    player.Step().RightClick(can.Object());
    EXPECT_FALSE(can.IsFull()) << "nothing to sweep";

    // Three of the cells are in the shop and the last is in the Gallery, whose piece must survive
    // the sweep.
    for (const Vec2i cell : {Vec2i{12, 17}, {11, 19}, {14, 13}, {11, 3}}) {
        ASSERT_TRUE(Drop(cell));
    }
    TrashRenderer::tutorialBlocked = true;
    player.RightClick().Wait(0.6f);
    EXPECT_FALSE(can.IsFull()) << "nothing could be picked up";
    EXPECT_EQ(Points(), 0);

    // The flag is static and would otherwise stay set for the tests that follow.
    TrashRenderer::tutorialBlocked = false;
    player.RightClick().Wait(0.6f);
    EXPECT_EQ(Points(), 3);
    EXPECT_EQ(Trash().GetTrashAmount(), 1);

    Drop({12, 17});
    // The can is full for today, so the new piece stays beside the one in the Gallery, which makes
    // 2.
    player.RightClick().Wait(0.6f);
    EXPECT_EQ(Trash().GetTrashAmount(), 2);
    Game().shopManager->NextDay();
    EXPECT_FALSE(can.IsFull());
}

TEST_F(Litter, AViewersPieceComesBackWithTheirNameAsTyped) {
    TwitchUser viewer;
    // Name and colour both contain markup, which must come back from the save unchanged and be
    // shown as plain characters.
    viewer.displayname = "<b>Mo";
    viewer.color = "red><size=900%";
    viewer.userid = 7;
    ASSERT_TRUE(Trash().SpawnTrash(viewer));
    const SerializedTrash before = Trash().GetTrashIn(RoomNamed("Shop")).at(0)->Serialize();

    SaveAndReload();
    // Fetched again, since the reload builds the pieces anew.
    TrashRenderer& piece = *Trash().GetTrashIn(RoomNamed("Shop")).at(0);
    EXPECT_EQ(piece.Object().Position(), before.position);
    EXPECT_EQ(piece.twitchUser, viewer);
    player.PointAt(piece.Object()).Step();
    EXPECT_EQ(piece.Object().GetInChildren<Text>()->GetText(), Literal(OutsideText::Isolated("<b>Mo")));
}

} // namespace
} // namespace gleanwick

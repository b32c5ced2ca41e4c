/*
 * Checks how items with a shared tag form chains across neighbouring tables and what those chains
 * earn. SetUp places toys on the two outer tables, and the tests then add, lift or remove things
 * and ask the score manager for the longest chain. Most changes are followed by a player step
 * before the chains are read again.
 */
#include "core/shop/shop_manager.h"
#include "floor/furniture/furniture.h"
#include "items/catalogue/item_tag.h"
#include "items/placement/item_renderer.h"
#include "items/score/shop_score_manager.h"
#include "support/game_test.h"
#include "support/goods.h"

namespace gleanwick {
namespace {

/// Three tables in a line: the middle one reaches both others, which do not reach each other.
class Score : public GameTest {
protected:
    void SetUp() override {
        StartShop();
        Manager().scoreLevels = {2, 4, 7};
        left = Goods::Stand("SideTable", {8, 16});
        middle = Goods::Stand("SideTable", {13, 16});
        right = Goods::Stand("SideTable", {18, 16});
        // One toy goes on the left table and three on the right, so the longest chain is 3 until
        // something on the middle table links them.
        for (Furniture* table : {left.Get(), right.Get(), right.Get(), right.Get()}) {
            Goods::Put("teddybear", *table);
        }
        player.Step();
    }

    static ShopScoreManager& Manager() { return *Game().shopScoreManager; }
    static int Toys() { return Manager().GetLongestChainLength(ItemTag::Parse("Toys")); }

    Handle<Furniture> left;
    Handle<Furniture> middle;
    Handle<Furniture> right;
};

TEST_F(Score, AnItemJoinsChainsAndItsLeavingSplitsThem) {
    EXPECT_EQ(Toys(), 3);
    ItemRenderer& ball = Goods::Put("football", *middle);
    player.Step();
    // The ball links both sides: 1 + 1 + 3 = 5. That passes the thresholds 2 and 4, hence level 2,
    // and lies (5 - 4) / (7 - 4) = 1/3 of the way to 7.
    EXPECT_EQ(Toys(), 5);
    EXPECT_EQ(Manager().GetScoreForTag(ItemTag::Parse("Toys"), ball), 2);
    EXPECT_FLOAT_EQ(Manager().GetScoreFillForTag(ItemTag::Parse("Toys"), ball), 1.0f / 3);
    // The single item of the ball's other tag earns nothing.
    EXPECT_EQ(Manager().CalculateOrganizedScore(), 3);

    player.Click(ball);
    EXPECT_EQ(Toys(), 3);
    // The lifted ball no longer counts in the chain, yet over the table it is still scored as if
    // it were put down there.
    EXPECT_EQ(Manager().CalculateScoreForDraggedTag(ItemTag::Parse("Toys")).level, 2);
    player.MoveToWorld({0, 30});
    EXPECT_EQ(Manager().CalculateScoreForDraggedTag(ItemTag::Parse("Toys")).level, 0);
    player.Press("Escape");
    EXPECT_EQ(Toys(), 5);
}

TEST_F(Score, ALiftedOrPackedPieceTakesItsItemsOutOfTheChains) {
    right->StartDragging();
    player.Step();
    // Only the single toy on the left table remains.
    EXPECT_EQ(Toys(), 1);
    player.Press("Escape");
    EXPECT_EQ(Toys(), 3);
    right->ClearFurnitureOfItemsAndOrSpawnBox();
    player.Step();
    EXPECT_EQ(Toys(), 1);
}

TEST_F(Score, OpeningPaysForChainsRaisedByDecoration) {
    Manager().decoScoreCurve = {{{0, 0}, {2, 100}}};
    Goods::Stand("PottedFern", {21, 18});
    Goods::Stand("RagRug", {14, 18});
    // The wait ends at the first points above zero, so the full amount has to arrive at once.
    player.Click("HUD/OpenShop").WaitUntil([] { return Game().shopManager->CommunityPoints() > 0; });
    EXPECT_EQ(Game().shopManager->CommunityPoints(), 4);
}

} // namespace
} // namespace gleanwick

/*
 * Checks where furniture may stand, how it is drawn, saved, dragged and deleted, and which item
 * slots and customer points it offers. The first test feeds point lists straight to a helper; the
 * others start a shop first, put pieces down through Goods and read the outcome back from Floor(),
 * Cells() and Occupancy(). Two floors are compared as text, taken from a new save, so a difference
 * in any saved member shows up. Crowded floors come from random attempts, so the tests that use
 * them also check that enough was really placed.
 */
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "engine/base/random.h"
#include "engine/io/members.h"
#include "floor/furniture/furniture_customer_points_helper.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "support/floor_test.h"

namespace gleanwick {
namespace {

using Points = std::vector<Vec2i>;

// The colour of a point is the parity of x + y. Within a group of touching points the colour with
// more members stays, so no two kept points are side by side.
TEST(CustomerPoints, KeepTheLargerCheckerboardColourOfEachGroup) {
    // In the first row the sums are 0, 1, 2, so the two even points win. The second row has the
    // sums -1, 0, 1, where -1 and 1 must count as one colour although -1 % 2 is -1 in C++. The
    // third lists (1, 0) twice, and the duplicate must not outvote (0, 0). Diagonal points, as in
    // the fourth, share a colour and both stay.
    for (const auto& [given, kept] :
         std::vector<std::pair<Points, Points>>{{{{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {2, 0}}},
                                                {{{0, -1}, {1, -1}, {2, -1}}, {{0, -1}, {2, -1}}},
                                                {{{1, 0}, {0, 0}, {1, 0}}, {{0, 0}}},
                                                {{{0, 1}, {1, 2}}, {{0, 1}, {1, 2}}}}) {
        EXPECT_EQ(FurnitureCustomerPointsHelper::RemoveAdjacentCustomerPoints(given), kept);
    }
}

class Pieces : public FloorTest {
protected:
    void SetUp() override { StartShop(); }

    static Json SavedFloor() {
        // Saving comes first, so that the members read below describe the floor as it stands at
        // this call.
        Game().saveManager->Save();
        const BrinSaveGame& save = *Game().saveManager->Savegame();
        return Json::Array{ToJson(save.furniture), ToJson(save.furnitureState), ToJson(save.rooms)};
    }

    // The number is one of attempts, not of pieces: an attempt whose footprint does not fit is
    // dropped without a retry.
    static void ScatterFurniture(int tries) {
        for (int i = 0; i < tries; ++i) {
            const FurnitureTemplate& type = *FurnitureID::GetRandom()->furnitureTemplate;
            const bool flip = Random::Value() < 0.5f;
            // A flipped piece swaps its sides: one 2 wide and 1 high covers 1 by 2 cells.
            const Vec2i size = flip ? Vec2i{type.height, type.width} : Vec2i{type.width, type.height};
            const Vec2i cell{Random::Range(0, 37), Random::Range(0, 37)};
            bool fits =
                type.furnitureType == FurnitureType::Furniture || type.furnitureType == FurnitureType::Decoration;
            // Walks the footprint row by row. With a size of 2 by 3, k = 3 gives the offset (1,
            // 1). One refused cell is enough to rule out the spot.
            for (int k = 0; k < size.x * size.y; ++k) {
                fits = fits && Floor().CanPlaceFurnitureAt(cell + Vec2i{k % size.x, k / size.x}, type.furnitureType);
            }
            if (fits) Goods::Stand(type.name, cell, flip);
        }
    }
};

TEST_F(Pieces, EachKindHasItsOwnCells) {
    Goods::Stand("SideTable", {14, 16});
    const Vec2i free{12, 17}, blocked{14, 16}, event{20, 12}, delivery{9, 11}, doorway{11, 23}, outside{3, 3};
    using enum FurnitureType;
    // Each call filters its own copy of the six cells and keeps their order, so the expected lists
    // must name the cells in that order too.
    const auto accepting = [&](FurnitureType type) {
        Points cells{free, blocked, event, delivery, doorway, outside};
        std::erase_if(cells, [&](Vec2i cell) { return !Floor().CanPlaceFurnitureAt(cell, type); });
        return cells;
    };
    // Inside this test Furniture is the enumerator, which hides the class of the same name.
    EXPECT_EQ(accepting(Furniture), Points{free});
    // A carpet may lie under the table and in the doorway, where other furniture is refused.
    EXPECT_EQ(accepting(Carpet), (Points{free, blocked, event, doorway}));
    EXPECT_EQ(accepting(EventDecoration), Points{event});
    EXPECT_EQ(accepting(ItemBox), (Points{free, delivery}));
    // The same query changes with the shop's state: while closing, a box is no longer accepted on
    // the ordinary free cell.
    Game().shopManager->SetShopState(ShopState::Closing);
    EXPECT_EQ(accepting(ItemBox), Points{delivery});
}

TEST_F(Pieces, ACrowdedFloorIsDrawnBackToFront) {
    for (const Handle<Room>& room : Room::GetRooms()) {
        room->Unlock();
    }
    ScatterFurniture(1500);
    const auto& pieces = Floor().instancedFurniture;
    // With only a few pieces the comparison of pairs below would prove little.
    ASSERT_GT(pieces.size(), 100u);
    const int carpets = static_cast<int>(Floor().groundFurniture.size());
    for (int later = 0; later < std::ssize(pieces); ++later) {
        // Orders start at 12, leave one step for each carpet and then two for each piece. With 3
        // carpets the piece at index 4 gets 12 + 3 + 8 = 23.
        EXPECT_EQ(pieces[later]->SortingOrder(), 12 + carpets + 2 * later);
        for (int earlier = 0; earlier < later; ++earlier) {
            // Comparing neighbours alone would not do, since being in front need not carry over
            // from one pair to the next. The assertion stops at the first wrong pair instead of
            // reporting thousands.
            ASSERT_TRUE(FurnitureManager::IsAInFrontOfB(*pieces[later], *pieces[earlier]));
        }
    }
}

TEST_F(Pieces, SaveLoadAndSaveAgainGiveTheSameFloor) {
    RoomNamed("Gallery").Unlock();
    ScatterFurniture(300);
    Goods::Stand("RagRug", {10, 16}, true);
    Goods::Stand("RoundRug", {11, 17});
    for (const Handle<Furniture>& piece : Floor().instancedFurniture) {
        for (int i = 0; i < 12; ++i) {
            // An item that finds no slot gives null and is skipped. The lock goes to the item of
            // the first attempt, so a piece that refuses that one has no locked item.
            if (ItemRenderer* item = Goods::TryPut(*Random::Pick(Item::GetAllItems()), *piece))
                item->lockedAsDecoration = i == 0;
        }
    }
    Owned("Sofa") = 2;
    const std::string saved = SavedFloor().ToText();
    const std::string occupancy = Occupancy();
    // Guards the test itself: without a locked item in the text, the comparison after the reload
    // would not cover locks.
    ASSERT_NE(saved.find("\"lock\""), std::string::npos);
    EXPECT_EQ(saved.find("counter"), std::string::npos);

    SaveAndReload();
    EXPECT_EQ(SavedFloor().ToText(), saved);
    EXPECT_EQ(Occupancy(), occupancy);
    EXPECT_EQ(Owned("WoodenTable"), 1) << "the gifts of a new shop come once";
}

TEST_F(Pieces, TheSearchFindsTheNearestFreeSlotThatTakesTheItem) {
    Furniture& table = Goods::Stand("WoodenTable", {12, 16}, true);
    // A second table within reach, so that the search has another grid to fall back on when the
    // first refuses.
    Goods::Stand("WoodenTable", {14, 16});
    FurniturePlacementGrid& top = *table.grids.at(0);
    Item& teapot = *Item::Parse("teapot");
    const Points one{{0, 0}};
    const Vec2 pointer = top.Object().Position() + Vec2{0, 0.75f};

    auto place = Floor().TryGetItemPlacePosition(pointer, one, teapot);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->grid, &top);
    EXPECT_EQ(place->cell, (Vec2i{1, 1}));
    // Taking the best slot forces the search on to the next nearest. On the mirrored grid the cell
    // with the larger x lies further left in the world.
    top.SetCell({1, 1}, true);
    place = Floor().TryGetItemPlacePosition(pointer, one, teapot);
    EXPECT_EQ(place->cell, (Vec2i{2, 1}));
    EXPECT_LT(place->pos.x, pointer.x) << "the grid is mirrored";

    EXPECT_FALSE(Floor().TryGetItemPlacePosition(pointer - Vec2{0, 3}, one, teapot));
    EXPECT_FALSE(Floor().TryGetItemPlacePosition(pointer, one, *Item::Parse("sundress")));
    // The teapot is now too tall for this grid. Finding the neighbouring table or nothing are both
    // fine, but not this grid.
    top.maxHeight = ItemHeight::Flat;
    place = Floor().TryGetItemPlacePosition(pointer, one, teapot);
    EXPECT_TRUE(!place || place->grid != &top);
}

TEST_F(Pieces, ItemsOnAGridAreDrawnBackToFront) {
    Furniture& table = Goods::Stand("LongTable", {12, 16});
    for (int i = 0; i < 60; ++i) {
        Goods::TryPut(*Random::Pick(Item::GetAllItems()), table);
    }
    const auto& items = table.grids.at(0)->itemRenderers;
    ASSERT_GT(items.size(), 8u);
    for (std::size_t later = 1; later < items.size(); ++later) {
        // Items step by two just as furniture does: if the first is at 20, the third is at 24.
        EXPECT_EQ(items[later]->SortingOrder(), items[later - 1]->SortingOrder() + 2);
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            EXPECT_TRUE(FurniturePlacementGrid::IsAInFrontOfB(*items[later], *items[earlier]));
        }
    }
}

TEST_F(Pieces, AWalledInPieceWarnsUntilTheWayIsFree) {
    Furniture& shelf = Goods::Stand("PineShelf", {21, 24});
    const auto warns = [&] {
        // The sign follows the state of the floor with a delay, so each query lets half a second
        // pass first.
        player.Wait(0.5f);
        const SceneObject* sign = shelf.Object().Find("Tooltip/WarningSign");
        return sign && sign->IsActiveSelf();
    };
    EXPECT_FALSE(warns());
    Goods::Stand("LowShelf", {19, 22}, true);
    Furniture& gate = Goods::Stand("BrassRail", {19, 21});
    EXPECT_TRUE(warns());
    EXPECT_FALSE(shelf.TryGetNearestAvailableCustomerPoint(nullptr));

    // Lifting the rail and cancelling its placement opens the way again, with the other shelf
    // still standing.
    gate.StartDragging();
    gate.CancelPlacement(false, false, true);
    EXPECT_FALSE(warns());
    EXPECT_TRUE(shelf.CanUseCustomerPoint(nullptr, shelf.TryGetNearestAvailableCustomerPoint(nullptr).value()));
}

TEST_F(Pieces, OneThatCannotBeDeletedIsRefusedBeforeAnythingIsPacked) {
    const Handle<Furniture> table = Goods::Stand("WoodenTable", {12, 16});
    table->canBeDeleted = false;
    Goods::Put("teapot", *table);
    const std::size_t boxes = Game().boxManager->itemBoxes.size();

    // Both ways of getting rid of a piece are tried, cancelling the drag and deleting it. Each
    // must leave the piece where it stood, with the teapot on it and no new box.
    table->StartDragging();
    table->CancelPlacement(false, true, true);
    table->StartDragging();
    table->Delete();
    // The handle would be empty if the table had been destroyed, and the checks below dereference
    // it.
    ASSERT_TRUE(table);
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_EQ(table->cell, (Vec2i{12, 16}));
    EXPECT_TRUE(table->HasAnyItem());
    EXPECT_EQ(Game().boxManager->itemBoxes.size(), boxes);
}

TEST_F(Pieces, ADragLeavesOtherPiecesAndOtherDragsAlone) {
    // A new piece starts out at cell (0, 0), and a room bought later brings cells behind the clock.
    for (const char* room : {"Gallery", "Veranda"}) {
        RoomNamed(room).Unlock();
    }
    Furniture& clock = Goods::Stand("GrandfatherClock", {22, 5});
    RoomNamed("Conservatory").Unlock();
    const std::string before = Occupancy();
    // The cell must be occupied beforehand, or a drag that wrongly clears (0, 0) would go
    // unnoticed.
    ASSERT_TRUE(Cells().GetCell(0, 0).isBlocked);

    Furniture* table = Floor().StartPlaceInWorld(FurnitureID::GetFromID("WoodenTable"));
    EXPECT_EQ(Floor().StartPlaceInWorld(FurnitureID::GetFromID("SideTable")), nullptr);
    // With the new table in hand, lifting the clock must do nothing, neither change the dragged
    // piece nor free the clock's cells.
    clock.StartDragging();
    EXPECT_EQ(*Furniture::draggedFurniture, table);
    EXPECT_EQ(Occupancy(), before);
    table->CancelPlacement(true, false, false);
    EXPECT_EQ(Occupancy(), before);

    clock.StartDragging();
    // The clock was placed before the Conservatory brought this cell. Lifting it must bring the
    // count back to exactly 0, which fails if placing and lifting count different cells.
    EXPECT_EQ(Cells().GetCell(23, 6).hiddenCounter, 0);
}

TEST_F(Pieces, ABoxThatLostItsPlaceWhileLiftedIsPutBackBesideIt) {
    Goods::Deliver({"teapot"});
    Furniture& lifted = *PieceOf("ItemBox");
    const Vec2i home = lifted.cell;
    lifted.StartDragging();
    // The second delivery takes the cell that the lifted box has just left, so cancelling cannot
    // simply put it back there.
    Goods::Deliver({"teapot"});
    lifted.CancelPlacement(true, false, false);
    EXPECT_NE(lifted.cell, home);
    EXPECT_TRUE(Cells().GetCell(lifted.cell).isBlocked);
}

} // namespace
} // namespace gleanwick

/*
 * Plays whole days in randomly furnished shops, disturbs furniture, goods and saves while
 * customers walk, and balances the books after each day. The fixture tallies what was stocked and
 * what was taken away; the log and the money tell what was sold, and the shelves what is left.
 * Goods stocked must equal goods sold, taken and left, in number and in value. The shop's number
 * seeds the random choices, so each shop has its own course.
 */
#include "core/shop/shop_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/actor/shop_queue.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/random.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "floor/rooms/room.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "support/game_test.h"
#include "support/shop_stage.h"
#include "ui/screens/dialogue/dialog_ui.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

// 40 shops of 5 days make 200 days, which is why the days are hurried.
constexpr int Shops = 40;
constexpr int DaysPerShop = 5;
constexpr std::array PieceTypes{"WoodenTable", "PineShelf",  "SideTable", "ClothesRack", "LongTable",
                                "LowShelf",    "BargainBin", "CafeTable", "PottedFern"};

/// A number of items and what they sell for.
struct Tally {
    int count = 0;
    int value = 0;

    void Add(const std::vector<ItemRenderer*>& items) {
        for (const ItemRenderer* item : items) {
            ++count;
            // The price includes the present discount, so the value is what a sale would bring in.
            value += item->item->GetIngamePrice(item->IsDiscounted());
        }
    }
};

/// A restless shopkeeper in a random shop, who moves furniture, takes goods away and reloads while customers walk.
class LongCustomerDays : public GameTest, public testing::WithParamInterface<int> {
protected:
    static ShopManager& Shop() { return *Game().shopManager; }
    static CustomerManager& Manager() { return *Game().customerManager; }

    // Range leaves out its upper end, so both coordinates run from 0 to 36. Many such cells cannot
    // take a piece, and callers must cope with a refusal.
    Vec2i AnyCell() { return {whim.Range(0, 37), whim.Range(0, 37)}; }
    static bool CounterCanBeReached() {
        return Manager().HasPath(Game().furnitureManager->exitCell, Game().furnitureManager->counterCell);
    }

    Furniture* AnyPiece() {
        const auto& pieces = Game().furnitureManager->instancedFurniture;
        Furniture* piece = pieces[size_t(whim.Range(0, int(pieces.size())))].Get();
        // Other kinds stay where they are. Null makes Meddle pass over its furniture branches.
        const bool isMovable =
            piece->furnitureType == FurnitureType::Furniture || piece->furnitureType == FurnitureType::Decoration;
        return isMovable ? piece : nullptr;
    }

    void RemovePiece(Furniture& piece) {
        std::vector<ItemRenderer*> goods;
        piece.AddAllRenderers(goods);
        // Counted first, as the items are destroyed in the next loop and could not be priced
        // afterwards.
        takenAway.Add(goods);
        for (ItemRenderer* item : goods) {
            TakeOff(*item);
        }
        piece.UpdateCellsObjectWasPlacedDown(false);
        Game().furnitureManager->DestroyFurniture(piece);
        piece.Object().Destroy();
        // The layout is renewed last, when the cells are free and the piece is gone.
        Manager().RefreshStoreLayoutVersion();
    }

    static void TakeOff(ItemRenderer& item) {
        item.Pickup(Game().customerManager->Object());
        item.Object().Destroy();
    }

    void Furnish(int pieces) {
        // Only pieces that stay are counted. The limit on tries ends the search in a full shop,
        // which then gets fewer pieces than asked for.
        for (int tries = 0; pieces > 0 && tries < 2000; ++tries) {
            Furniture* piece = Stage::Place(PieceTypes[size_t(whim.Range(0, int(PieceTypes.size())))], AnyCell());
            if (piece && !CounterCanBeReached()) {
                RemovePiece(*piece);
            } else if (piece) {
                --pieces;
            }
        }
    }

    void MovePiece(Furniture& piece) {
        const Vec2 home = piece.Object().Position();
        piece.StartDragging();
        // Lets 0 to 5 frames pass with the piece in the air, so customers meet the gap.
        player.Step(whim.Range(0, 6));
        std::optional<Vec2> place;
        for (int tries = 0; !place && tries < 200; ++tries) {
            place = piece.CanPlaceAt(FurnitureManager::Cell2World(AnyCell()), piece.furnitureType);
        }
        // After 200 refusals the piece goes back to where it came from.
        piece.PlaceAt(place.value_or(home));
        if (!CounterCanBeReached()) RemovePiece(piece);
    }

    void Meddle() {
        // The regulars shop here too, and nobody has time to listen to them.
        Game().uiManager->dialogUI->CloseAfterPhoto();
        // Roll 0 reloads, 1 and 2 replace a piece, 3 to 24 move one, 25 to 39 take an item, and
        // the remaining 1460 do nothing. A roll from 1 to 24 without a movable piece falls through
        // to taking an item.
        const int roll = whim.Range(0, 1500);
        Furniture* piece = AnyPiece();
        const std::vector<ItemRenderer*> goods = roll < 40 ? Stage::Wares() : std::vector<ItemRenderer*>{};
        if (roll == 0) {
            SaveAndReload();
            // The reload brings new managers, so speed and settings have to be set again.
            HurryTheDay();
        } else if (roll < 3 && piece) {
            RemovePiece(*piece);
            Furnish(1);
        } else if (roll < 25 && piece) {
            MovePiece(*piece);
        } else if (!goods.empty()) {
            // The one that somebody is on the way to, if there is such a one.
            const auto wanted = std::ranges::find_if(goods, &ItemRenderer::IsReserved);
            ItemRenderer* item = wanted != goods.end() && roll % 2 == 0 ? *wanted : goods.front();
            takenAway.Add({item});
            TakeOff(*item);
        }
    }

    void HurryTheDay() {
        player.frameTime = 1.0f / 20;
        Shop().SetGameSpeed(4);
        Manager().settings.maxCustomersInShop = 10;
        Manager().settings.timeForNextCustomer = {4, 7};
    }

    /// From the receipts in the log, which outlasts a restart as the day's figures do not.
    static int Sold() {
        int count = 0;
        for (const std::string& receipt : LoggedLines("[Buying] Bought ")) {
            // A receipt lists its items with commas between them: two commas mean three items. Two
            // spaces before "for" mean an empty list, which would otherwise count as one.
            if (receipt.find("Bought  for") == std::string::npos) count += 1 + int(std::ranges::count(receipt, ','));
        }
        return count;
    }

    void PlayDay() {
        for (const Handle<Furniture>& piece : Game().furnitureManager->instancedFurniture) {
            // Stock returns what it really put down, so a piece with little room adds fewer than
            // four.
            if (piece->furnitureType == FurnitureType::Furniture) placed.Add(Stage::Stock(*piece, 4));
        }
        Shop().SetGameSpeed(4);
        Shop().OpenShop();
        for (int frames = 0; !Shop().ShopIsClosed(); ++frames) {
            // A failed assertion leaves only PlayDay; the caller's ASSERT_NO_FATAL_FAILURE is what
            // stops the test.
            ASSERT_LT(frames, 5000) << "the day does not end";
            CustomerRenderer* buyer = Stage::CustomerIn(CustomerState::Buying);
            // One chance in ten per frame lets buyers stand at the counter for varying times.
            if (buyer && whim.Range(0, 10) == 0) buyer->Click({});
            Meddle();
            player.Step();
        }
    }

    RandomGenerator whim{std::uint64_t(GetParam())};
    Tally placed;
    Tally takenAway;
};

TEST_P(LongCustomerDays, EveryDayEndsAndEverythingAddsUp) {
    // Differs by one from the seed of whim, so the game and the meddling do not draw the same
    // sequence.
    seed = std::uint64_t(GetParam()) + 1;
    StartShop();
    // Buys 0 to 3 rooms. A room that is open already or has no open neighbour is drawn again
    // without being counted.
    for (int bought = 0; bought < GetParam() % 4;) {
        Room& room = *Random::Pick(Room::GetRooms());
        if (room.unlocked || !room.NeighborUnlocked()) continue;
        room.Unlock();
        ++bought;
    }
    Furnish(whim.Range(4, 14) * Room::GetUnlockedRoomCount());
    HurryTheDay();
    const int moneyAtFirst = Shop().Money();

    for (int day = 0; day < DaysPerShop; ++day) {
        ASSERT_NO_FATAL_FAILURE(PlayDay());
        Tally remaining;
        remaining.Add(Stage::Wares());
        // Stocked, sold and taken add up over all days so far, while the remaining goods are
        // counted afresh each evening.
        ASSERT_EQ(placed.count, Sold() + takenAway.count + remaining.count);
        ASSERT_EQ(placed.value, Shop().Money() - moneyAtFirst + takenAway.value + remaining.value);
        // A claim left behind would keep a cell occupied for someone who has gone.
        ASSERT_EQ(Manager().Occupancy().ClaimCount(), 0U);
        ASSERT_TRUE(Manager().shopQueue->Customers().empty());
        Shop().NextDay();
        player.Step(2);
    }
    EXPECT_GT(Sold(), 0);
}

INSTANTIATE_TEST_SUITE_P(, LongCustomerDays, testing::Range(0, Shops));

} // namespace
} // namespace gleanwick

/*
 * Follows item boxes from the nightly delivery through purchase, unpacking and saving to their
 * removal. The tests mostly call the box manager directly and use player where a click, a popup or
 * a key is involved. Nights are simulated by calling OnNextDay, which both clears out old boxes
 * and brings new ones, so a test has to hold its own pointer to a box that may leave the manager's
 * list. Where the delivery is random, enough nights are run for each expected outcome to turn up.
 */
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_manager.h"
#include "engine/io/members.h"
#include "floor/furniture/furniture_manager.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_tag.h"
#include "support/game_test.h"
#include "support/goods.h"

#include <set>

namespace gleanwick {
namespace {

using testing::ElementsAre;

class Boxes : public GameTest {
protected:
    void SetUp() override { StartShop(); }

    static BoxManager& Manager() { return *Game().boxManager; }
    // Puts an unbought teapot box straight into the manager's list, and returns a shared pointer
    // that keeps it alive after the manager drops it.
    static std::shared_ptr<ItemBox> Offer(int price) {
        const auto box = Manager().itemBoxes.emplace_back(Manager().MakeCheatBox(&Goods::Named("teapot")));
        box->price = price;
        return box;
    }
};

TEST_F(Boxes, ANightBringsOneOrTwoFreeBoxesAndUpToThreeForSale) {
    EXPECT_GE(Manager().itemBoxes.size(), 2);
    Manager().chanceOfTotalRandomBox = 0;
    std::set<long> free;
    std::set<long> paid;
    for (int night = 0; night < 60; ++night) {
        // Emptied first, so that only this night's boxes are counted.
        Manager().itemBoxes.clear();
        Manager().OnNextDay();
        free.insert(std::ranges::count(Manager().itemBoxes, 0, &ItemBox::price));
        // The price itself serves as the condition: anything other than 0 counts as for sale.
        paid.insert(std::ranges::count_if(Manager().itemBoxes, &ItemBox::price));
    }
    // The set holds each count once and in order, so this demands that both 1 and 2 occurred in
    // the 60 nights and nothing else did.
    EXPECT_THAT(free, ElementsAre(1, 2));
    EXPECT_THAT(paid, ElementsAre(1, 2, 3));
}

TEST_F(Boxes, OffersLastTwoNightsAtMostAndBoughtBoxesUntilTheyAreEmpty) {
    const auto offer = Offer(5);
    // Makes the removal certain as soon as it is allowed, so the nights it survives are due to the
    // rule and not to luck.
    offer->deletionChance = 1;
    const auto bought = Goods::Deliver({"teapot"});
    for (const bool offerIsKept : {true, true, false}) {
        // Raised by hand, since the box manager's OnNextDay is called alone here.
        ++Game().shopManager->day;
        Manager().OnNextDay();
        EXPECT_EQ(Manager().GetBoxWithID(offer->gameID) != nullptr, offerIsKept);
        EXPECT_TRUE(Manager().GetBoxWithID(bought->gameID));
    }
    bought->items.clear();
    Manager().OnNextDay();
    EXPECT_FALSE(Manager().GetBoxWithID(bought->gameID));
    EXPECT_FALSE(bought->renderer);
}

TEST_F(Boxes, ARefusedPurchaseCostsNothing) {
    const int money = Game().shopManager->Money();
    EXPECT_FALSE(Manager().BuyBox(Offer(money + 1)));
    const auto box = Offer(10);
    EXPECT_TRUE(Manager().BuyBox(box));
    // A box that is already bought is refused, and without the popup that tells of too many boxes.
    EXPECT_FALSE(Manager().BuyBox(box));
    EXPECT_FALSE(Player::Sees("MaxBoxesPopup"));

    // First the limit refuses, then the floor itself.
    for (const int limit : {3, 1000}) {
        Manager().maxBoxesInShop = limit;
        // Buys free boxes until one is refused, which leaves the popup open and the money
        // untouched.
        while (Manager().BuyBox(Offer(0))) {
        }
        player.Click("MaxBoxesPopup/Okay");
        const auto tooMany = Offer(10);
        EXPECT_FALSE(Manager().BuyBox(tooMany));
        EXPECT_FALSE(tooMany->wasBought);
        player.Press("Escape");
        EXPECT_FALSE(Player::Sees("MaxBoxesPopup"));
    }
    // Only the single box for 10 was paid for; none of the refusals took money.
    EXPECT_EQ(Game().shopManager->Money(), money - 10);
    EXPECT_FALSE(Manager().HasBoxesInStoreArea());
}

TEST_F(Boxes, AnItemPutBackIsNeverLost) {
    Item& teapot = Goods::Named("teapot");
    const auto box = Goods::Deliver({"teapot"});
    player.Step().Click(*box->renderer);
    EXPECT_FALSE(box->renderer);
    // The teapot is in the player's hand and its box is empty, so the night removes the box from
    // the list.
    Manager().OnNextDay();
    ASSERT_FALSE(Manager().GetBoxWithID(box->gameID));
    player.Press("Escape");
    // Cancelling brings back the same box, with its item, its renderer and its place in the
    // manager's list.
    EXPECT_THAT(box->items, ElementsAre(&teapot));
    EXPECT_TRUE(box->renderer && Manager().GetBoxWithID(box->gameID));

    // With no last box to go back to, the item ends up alone in the last box of the list, which
    // also gets a renderer.
    BoxManager::lastBox = nullptr;
    Manager().ReturnItem(teapot, 0);
    EXPECT_THAT(Manager().itemBoxes.back()->items, ElementsAre(&teapot));
    EXPECT_TRUE(Manager().itemBoxes.back()->renderer);
}

TEST_F(Boxes, ALoadedGameRelinksItsBoxesAndDropsPiecesWithoutOne) {
    const auto opened = Goods::Deliver({"teapot", "cactus"});
    // Taking an item out opens the box, and that state has to survive the reload.
    opened->GetItemAndRemove();
    const auto shut = Goods::Deliver({"radio_1"});
    const auto lost = Goods::Deliver({"teapot"});
    // Its piece of furniture stays on the floor without a box behind it, which is why one piece
    // fewer is expected after loading.
    std::erase(Manager().itemBoxes, lost);
    const std::size_t pieces = Game().furnitureManager->instancedFurniture.size();

    SaveAndReload();
    EXPECT_EQ(Game().furnitureManager->instancedFurniture.size(), pieces - 1);
    EXPECT_FALSE(Manager().GetBoxWithID(opened->gameID)->closed);
    // Looked up by ID, because shut still points to the box from before the reload.
    const auto box = Manager().GetBoxWithID(shut->gameID);
    EXPECT_TRUE(box->closed && box->renderer);
    EXPECT_THAT(box->items, ElementsAre(&Goods::Named("radio_1")));
}

TEST_F(Boxes, ASavedBoxForgetsWhatTheCatalogueNoLongerHas) {
    const Json json = Json::Parse(R"({"items": ["gone", "TEAPOT", null], "tags": ["Gone", "Toys"], "message": null})");
    ItemBox box;
    FromJson(JsonInput(json, Reading::Lenient), box);
    // The unknown name and the null are dropped, and TEAPOT finds the teapot in spite of its
    // capitals. Unknown tags go the same way, and a null message does no harm.
    EXPECT_THAT(box.items, ElementsAre(&Goods::Named("teapot")));
    EXPECT_THAT(box.tags, ElementsAre(ItemTag::Parse("Toys")));
}

/// The kinds of item in tonight's delivery, counting the variants of an item as one.
std::set<const Item*> DeliveredKinds() {
    // Throws away the boxes at hand, so the result covers a single delivery.
    Game().boxManager->itemBoxes.clear();
    Game().boxManager->OnNextDay();
    std::set<const Item*> kinds;
    for (const auto& box : Game().boxManager->itemBoxes) {
        for (const Item* item : box->items) {
            kinds.insert(item->parentItem ? item->parentItem : item);
        }
    }
    return kinds;
}

TEST_F(Boxes, TheEventsOfLaterWeeksDeliverKindsThatNoOrdinaryDayHolds) {
    std::set<const Item*> ordinary;
    // The random deliveries are sampled 200 times, so that a kind missing from the set is very
    // unlikely to be an ordinary one.
    for (int night = 0; night < 200; ++night) {
        std::ranges::copy(DeliveredKinds(), std::inserter(ordinary, ordinary.end()));
    }

    // The events that a story has yet to bring; a new shop knows none of their deliveries.
    GameEventManager& calendar = *Game().gameEventManager;
    std::set<const Item*> theirOwn;
    for (GameEvent* event : GameEvent::All()) {
        if (event->IsUnlocked()) continue;
        // The day never advances in this loop, so the event applies to all 40 deliveries. It is
        // cleared afterwards to keep it out of the next event's turn.
        calendar.ScheduleEvent(Game().shopManager->day, event);
        for (int night = 0; night < 40; ++night) {
            // Both sets share the same pointer order, which set_difference requires.
            std::ranges::set_difference(DeliveredKinds(), ordinary, std::inserter(theirOwn, theirOwn.end()));
        }
        calendar.ScheduleEvent(Game().shopManager->day, nullptr);
    }
    // Also keeps the loop below from passing on an empty set.
    EXPECT_GE(theirOwn.size(), 5);
    for (const Item* kind : theirOwn) {
        EXPECT_FALSE(kind->IsLoaded) << kind->name << " could come out of a box of anything";
    }
}

} // namespace
} // namespace gleanwick

/*
 * Plays through the shop's screens and checks the marks and notes that guide the player: badges
 * for news, reasons for a refused click, and hints on the floor while customers wait or nothing is
 * for sale. Two fixtures prepare the ground, one for the story's calendar and one for the shop
 * floor, with helpers that unlock news, open the shop without chance customers or bring a buyer to
 * the till. The tests then click as a player would and look for elements by path. Many waits are
 * chosen to fall just before or after a note comes or goes. The suites at the end reach the same
 * situations and take pictures of them.
 */
#include "core/collections/string_extensions.h"
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/enum_names.h"
#include "engine/canvas/element.h"
#include "engine/canvas/layout_faults.h"
#include "engine/canvas/text.h"
#include "engine/canvas/theme.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "floor/furniture/furniture_template.h"
#include "floor/grid/grid_settings.h"
#include "floor/rooms/progression_data.h"
#include "floor/trash/trash_manager.h"
#include "input/camera/camera_movement.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "localisation/terms/brin_loca.h"
#include "support/floor_test.h"
#include "support/shop_stage.h"
#include "support/story_test.h"

namespace gleanwick {
namespace {

// What the screens tell the player: where a mark for news leads, why nothing happens, and what the day brought.

class Signposts : public StoryTest {
protected:
    void UnlockTheTeaParty() {
        // The story is set to its finished step before the event is unlocked. The wait at the end
        // lets callers take the clock's badge as given.
        Story().state.step = StoryState::DoneStep;
        TeaParty().instance->isNew = true;
        TeaParty().instance->Unlock();
        player.WaitFor("Clock/Badge", 2);
    }
};

TEST_F(Signposts, TheClocksMarkLeadsToTheNewEventAndGoesOutOnceItHasBeenSeen) {
    StartStoryShop();
    UnlockTheTeaParty();
    player.Click("Clock/Badge");
    ASSERT_EQ(State(), GameState::Pinboard);
    EXPECT_TRUE(Player::Sees("Events/TeaParty/New"));
    // Going back to the main page is enough to count the event as seen; nothing has to be planned
    // for that.
    player.Click("EventView/Back");
    EXPECT_FALSE(Player::Sees("MainPage/New")) << "the new event has been seen, though not planned";
    player.Click("Pinboard/Close").Wait(0.5f);
    EXPECT_FALSE(Player::Sees("Clock/Badge"));

    // Entered by the board this time, since the badge that led here before is gone.
    player.Click("WallPinboard/Board").Click("MainPage/Calendar");
    EXPECT_FALSE(Player::Sees("Events/TeaParty/New")) << "it is no longer news";
}

TEST_F(Signposts, TheMarksRestWhileTheClosedShopOpensNoScreen) {
    StartStoryShop();
    UnlockTheTeaParty();
    Shop().OpenShop();
    // Puts the clock at the end of the opening hours, so closing time comes at once instead of
    // after a whole day of play.
    Shop().SetShopTimer(Shop().shopOpenTime);
    player.WaitUntil([] { return Shop().ShopIsClosed(); }, 30, "closing time").Wait(0.5f);
    // The badge is only hidden here, not used up: nobody has looked at the event, so the same
    // badge has to return after the night.
    EXPECT_FALSE(Player::Sees("Clock/Badge"));
    player.Click("HUD/EndDay").Click("EndOfDay/Continue").Wait(1);
    EXPECT_TRUE(Player::Sees("Clock/Badge")) << "the news is still new in the morning";
}

TEST_F(Signposts, TodayAndThePastSayWhyTheyTakeNoEvent) {
    StartStoryShop();
    UnlockTheTeaParty();
    // Makes today day 2, so that day 1 is past and day 3 is the first that can be planned.
    PassDays(1);
    player.Click("WallPinboard/Board").Click("MainPage/Calendar");
    EXPECT_FALSE(Player::Sees("EventView/Refusal"));
    const struct {
        const char* day;
        const char* term;
    } refusals[] = {{"Days/Day2", "Game/CalendarRefusedToday"}, {"Days/Day1", "Game/CalendarRefusedPast"}};
    for (const auto& [day, term] : refusals) {
        // The event is picked anew before each day, as a click on a day plans whatever is picked
        // at that moment.
        player.Click("Events/TeaParty").Click(day);
        EXPECT_FALSE(Events().HasEventOn(2)) << day;
        ASSERT_TRUE(Player::Sees("EventView/Refusal")) << day;
        EXPECT_EQ(Player::TextOf("EventView/Refusal"), BrinLoca::Translate(term)) << day;
        // The refusal takes the place of the usual hint, so the two must never show together.
        EXPECT_FALSE(Player::Sees("EventView/Hint")) << day;
    }
    // Long enough for the refusal to run out by itself, with no further click.
    player.Wait(6);
    EXPECT_FALSE(Player::Sees("EventView/Refusal")) << "the hint comes back";
    player.Click("Events/TeaParty").Click("Days/Day3");
    EXPECT_TRUE(Events().HasEventOn(3));
    EXPECT_FALSE(Player::Sees("EventView/Refusal"));
}

// The reason answers the click that was refused; once a later click plans or clears a day, it is old news.
TEST_F(Signposts, ARefusalGivesWayOnceTheNextClickOnTheCalendarWorks) {
    StartStoryShop();
    UnlockTheTeaParty();
    PassDays(1);
    player.Click("WallPinboard/Board").Click("MainPage/Calendar");
    // The waits in this test are short against the 6 after which the test above finds a refusal
    // gone by itself. Here it has to be the next successful click that clears it.
    player.Click("Events/TeaParty").Click("Days/Day2").Wait(0.5f);
    ASSERT_TRUE(Player::Sees("EventView/Refusal"));
    player.Click("Events/TeaParty").Click("Days/Day3").Wait(0.5f);
    ASSERT_TRUE(Events().HasEventOn(3));
    EXPECT_FALSE(Player::Sees("EventView/Refusal")) << "the plan worked";
    EXPECT_TRUE(Player::Sees("EventView/Hint"));

    // A second refusal, this time for the past, sets the stage for clearing a day instead of
    // planning one.
    player.Click("Events/TeaParty").Click("Days/Day1").Wait(0.5f);
    ASSERT_TRUE(Player::Sees("EventView/Refusal"));
    player.Click("Days/Day3/Delete").Wait(0.5f);
    ASSERT_FALSE(Events().HasEventOn(3));
    EXPECT_FALSE(Player::Sees("EventView/Refusal")) << "the day was cleared";
    EXPECT_TRUE(Player::Sees("EventView/Hint"));
}

class SignpostsOnTheFloor : public FloorTest {
protected:
    static ShopManager& Shop() { return *Game().shopManager; }

    /// Nobody comes in but those whom the test sends.
    static void OpenQuietly() {
        Shop().OpenShop();
        CustomerManager& customers = *Game().customerManager;
        // Both limits have to be zero, or each unlocked room would still let customers in. No step
        // is played between the opening and this line. Customers that a test adds itself are not
        // held back.
        customers.settings.maxCustomersInShop = customers.settings.maxCustomersMorePerRoomUnlocked = 0;
    }

    /// The first piece of a stamp, unlocked and not yet looked at in the furniture shop.
    static void UnlockNewFurniture() {
        // The tests look for the mark on the Sideboard, so another stamp here would need another
        // name there.
        ProgressionDataLevel& level = ProgressionData::Parse("CabinetOfWonders")->levels[0];
        level.isUnlocked = true;
        level.MarkNewlyUnlocked();
    }

    /// The shop opened and its day played to the evening, once the opening's points have gone.
    Player& RunToTheEvening() {
        Shop().OpenShop();
        Shop().SetShopTimer(Shop().shopOpenTime);
        player.WaitUntil([] { return Shop().ShopIsClosed(); }, 30, "closing time");
        // The popup would otherwise lie over the picture or catch the next click. The player is
        // returned so that calls can be chained.
        return player.WaitUntil([] { return !Player::Sees("ShopPoints/Popup"); }, 15, "the opening's points to go");
    }

    /// Someone at the till with something to pay for, once the bubble over them has come up.
    CustomerRenderer& WaitForBuyer() {
        CustomerRenderer& figure = Stage::AddCustomer(Floor().counterCell, CustomerState::WalkingToShopCounter);
        // Gives the customer the first item that can be bought. The search result is used
        // unchecked, so the catalogue must hold at least one.
        figure.customer->itemsInHand = {{*std::ranges::find_if(Item::GetAllItems(), &Item::canBeBought), false}};
        // The state is reached before the bubble is fully up, hence the short wait after it.
        player.WaitUntil([] { return Stage::CustomerIn(CustomerState::Buying); }, 30, "a buyer").Wait(0.5f);
        return figure;
    }

    static Rect BubbleOnScreen(const CustomerRenderer& figure) {
        for (const SpriteRenderer* sprite : figure.Object().GetAllInChildren<SpriteRenderer>()) {
            const SceneObject& object = sprite->Object();
            // The bubble is known only by its names in the scene: a sprite called Picture under a
            // parent called Waiting. If either is renamed, the search ends in the failure below.
            if (object.name != "Picture" || !object.Parent() || object.Parent()->name != "Waiting") continue;
            const Rect world = sprite->WorldBounds();
            const Vec2 a = Player::ToScreen(world.min);
            const Vec2 b = Player::ToScreen(world.max);
            // Sorts the corners again, because the way to the screen may turn an axis round. If
            // the world's lower edge lands at 400 and its upper edge at 300, the rectangle still
            // has to run from 300 to 400.
            return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
        }
        // The test goes on with an empty rectangle, so later failures in the same run may stem
        // from this one.
        ADD_FAILURE() << "no bubble";
        return {};
    }
};

TEST_F(SignpostsOnTheFloor, AClickBesideTheBubbleOfAWaitingCustomerServesThem) {
    StartShop();
    // A shelf behind the till, whose goods a miss would pick up.
    Furniture* shelf = nullptr;
    for (const Vec2i offset : {Vec2i{2, 2}, {3, 3}, {2, 3}, {3, 2}, {-2, 2}, {2, -2}}) {
        // Takes the first offset at which the shelf can stand, and skips the rest once one has
        // worked.
        if (!shelf) shelf = Stage::Place("PineShelf", Floor().counterCell + offset);
    }
    ASSERT_TRUE(shelf);
    Stage::Stock(*shelf, 6);
    OpenQuietly();
    for (const Vec2 beside : {Vec2{1.3f, 0}, Vec2{-1.3f, 0}, Vec2{0, -1.2f}, Vec2{0.9f, 0.9f}}) {
        SCOPED_TRACE(fmt::format("{} {}", beside.x, beside.y));
        CustomerRenderer& buyer = WaitForBuyer();
        const Rect bubble = BubbleOnScreen(buyer);
        // The offsets count in half bubbles from the centre, so 1 is the edge. For a bubble 60 px
        // wide, 1.3 gives 39 px, which is 9 px past the edge at 30. The pair of 0.9 stays within
        // the rectangle, close to its corner.
        player.ClickAt(bubble.Center() + beside * bubble.Size() * 0.5f).Step();
        EXPECT_TRUE(buyer.customer->wasPaid);
        EXPECT_EQ(State(), GameState::Game) << "neither the creator nor an item in hand";
        // The next round needs the till for itself, or its wait could be satisfied by the customer
        // just served.
        player.WaitUntil([] { return Game().customerManager->ActiveCustomers().empty(); }, 60, "an empty shop");
    }
}

// The tallest card there is, three themes and both lines of a carried item that fits nowhere near, leaves the bin
// that the item may be dropped on in sight, on a small screen and a large one, in either language.
TEST_F(SignpostsOnTheFloor, TheCardOfACarriedItemLeavesTheBinInSight) {
    for (const Vec2i size : {Vec2i{1280, 720}, Vec2i{1920, 1080}}) {
        SCOPED_TRACE(size.y);
        // Set before the shop starts, so that the game comes up in this size.
        windowSize = size;
        StartShop();
        Furniture& rack = Goods::Stand("ClothesRack", {20, 15}, true);
        Goods::Fill(rack, "Clothes");
        const auto box = Goods::Deliver({"snowglobe"});
        // Guards the premise: with fewer tags the card would be shorter and the test would pass
        // without trying the worst case.
        ASSERT_EQ(box->items.front()->tags.size(), 3U);
        // Open, so that the note that customers wait shows as well.
        OpenQuietly();
        // The rack is full of clothes, so the item finds no room where the pointer rests. The long
        // wait brings up the note about waiting customers, which is still missing after 1.
        player.Step().Click(*box->renderer).MoveToWorld(Goods::SlotOf(rack, {2, 0})).Wait(2.5f);
        ASSERT_EQ(State(), GameState::ItemPlacement);
        ASSERT_TRUE(Player::Sees("HUD/HandsFull"));
        for (const BrinLanguage language : {BrinLanguage::English, BrinLanguage::German}) {
            SCOPED_TRACE(EnumName(language));
            SpeakIn(language);
            // Gives the texts and the layout time to follow the change of language before anything
            // is measured.
            player.Step(2);
            ASSERT_TRUE(Player::Sees("ItemInfo/Hint"));
            ASSERT_TRUE(Player::Sees("ItemInfo/PutBack"));
            ASSERT_TRUE(Player::Sees("ItemBinHolder"));
            const Rect card = Player::Find("ItemInfo").Get<Element>()->ScreenRect();
            const Rect bin = Player::Find("ItemBinHolder").Get<Element>()->ScreenRect();
            EXPECT_FALSE(card.Overlaps(bin)) << "the card reaches " << bin.max.y - card.min.y << " px into the bin";
            EXPECT_THAT(FindLayoutFaults(), testing::IsEmpty());
        }
    }
}

// A finger on a button is the button's, however near a bubble it comes down.
TEST_F(SignpostsOnTheFloor, AFingerOnAButtonBesideTheBubbleOfAWaitingCustomerOnlyPressesTheButton) {
    UseTablet();
    StartShop().Use(Hands::Finger);
    OpenQuietly();
    CustomerRenderer& buyer = WaitForBuyer();
    const Rect button = Player::Find("HUD/FurnitureShop").Get<Element>()->ScreenRect();
    const Rect bubble = BubbleOnScreen(buyer);
    // One bubble's width left of the button, at the height of its middle. With the button starting
    // at 600 and a bubble 60 wide, the bubble's centre goes to 540 and it spans 510 to 570.
    const Vec2 beside{button.min.x - bubble.Size().x, button.Center().y};
    const Camera& camera = *Camera::Main();
    SceneObject& view = Game().cameraMovement->Object();
    // Moves the view rather than the customer. When the camera shifts by the way from the chosen
    // spot to the bubble, the bubble appears on that spot: seen at 10 with the spot at 4, the
    // camera moves by 6, and what lies at 10 shows where 4 was.
    view.SetPosition(view.Position() + camera.ScreenToWorldPoint(bubble.Center()) - camera.ScreenToWorldPoint(beside));
    player.Step(2);
    // Without this, a bubble that ended up elsewhere would leave the customer unpaid for the wrong
    // reason.
    ASSERT_LT((BubbleOnScreen(buyer).Center() - beside).Length(), 4) << "the bubble beside the button";
    player.TapAt({button.min.x + 10, button.Center().y}).Step(2);
    EXPECT_FALSE(buyer.customer->wasPaid);
    EXPECT_EQ(State(), GameState::FurnitureShop) << "the tap reached the button";
    player.Click("FurnitureShop/Close").Wait(1);
    // 10 px past the bubble's left edge, over the bare floor. This shows that the same customer
    // could be served by a near miss all along, and that only the button prevented it.
    player.TapAt({beside.x - bubble.Size().x / 2 - 10, beside.y}).Step(2);
    EXPECT_TRUE(buyer.customer->wasPaid) << "as near on the other side, on the floor, the finger serves";
}

TEST_F(SignpostsOnTheFloor, WhileSomethingIsCarriedTheScreenSaysThatCustomersWait) {
    StartShop();
    Furniture& table = Goods::Stand("WoodenTable", {14, 16});
    ItemRenderer& teapot = Goods::Put("teapot", table);
    // A second teapot stays on the table, so there are still goods for sale while the first is in
    // hand.
    Goods::Put("teapot", table);
    player.Click(teapot).Wait(3);
    ASSERT_EQ(State(), GameState::ItemPlacement);
    // Waited 3, longer than the note needs in an open shop, so its absence is due to the closed
    // door and not to the delay.
    EXPECT_FALSE(Player::Sees("HUD/HandsFull")) << "before opening, nobody would come anyway";
    player.Press("Escape").Wait(0.5f);

    OpenQuietly();
    player.Wait(0.5f).Click(teapot).Wait(1);
    ASSERT_EQ(State(), GameState::ItemPlacement);
    EXPECT_FALSE(Player::Sees("HUD/HandsFull")) << "not for a quick move";
    // Brings the time in hand to 2.5. The note's delay must therefore lie between 1 and 2.5, and a
    // change to it beyond that breaks this test.
    player.Wait(1.5f);
    EXPECT_TRUE(Player::Sees("HUD/HandsFull"));
    EXPECT_EQ(Player::TextOf("HUD/HandsFull"), BrinLoca::Translate("Game/HudHandsFull"));
    player.Press("Escape").Wait(0.5f);
    EXPECT_FALSE(Player::Sees("HUD/HandsFull"));
}

TEST_F(SignpostsOnTheFloor, WhileNothingIsForSaleTheFloorSaysWhereTheGoodsWait) {
    StartShop();
    Furniture& table = Goods::Stand("WoodenTable", {14, 16});
    player.Wait(3);
    EXPECT_FALSE(Player::Sees("HUD/BareShelves")) << "before opening, nobody would come anyway";

    OpenQuietly();
    // The same pair of waits as for full hands: nothing yet after 1, the note by 2.5.
    player.Wait(1);
    EXPECT_FALSE(Player::Sees("HUD/BareShelves")) << "not for a moment between a sale and the next item";
    player.Wait(1.5f);
    ASSERT_TRUE(Player::Sees("HUD/BareShelves"));
    EXPECT_EQ(Player::TextOf("HUD/BareShelves"), BrinLoca::Translate("Game/HudBareShelves"));

    ItemRenderer& teapot = Goods::Put("teapot", table);
    player.Wait(0.5f);
    EXPECT_FALSE(Player::Sees("HUD/BareShelves")) << "the teapot is for sale";
    // Lifting the only teapot empties the shelves as well, so both notes have a reason to show and
    // the one for full hands must win.
    player.Click(teapot).Wait(3);
    ASSERT_EQ(State(), GameState::ItemPlacement);
    EXPECT_TRUE(Player::Sees("HUD/HandsFull"));
    EXPECT_FALSE(Player::Sees("HUD/BareShelves")) << "one note at a time: the hands are full";
    player.Press("Escape").Wait(0.5f);
    ASSERT_EQ(State(), GameState::Game);

    // Set directly on the item, which stays where it is: being on display is not enough, it also
    // has to be for sale.
    teapot.lockedAsDecoration = true;
    player.Wait(3);
    EXPECT_TRUE(Player::Sees("HUD/BareShelves")) << "a decoration is not for sale";
    teapot.lockedAsDecoration = false;
    player.Wait(0.5f);
    EXPECT_FALSE(Player::Sees("HUD/BareShelves"));
}

// The note that the shop is saved stands where the floor's notes do, and is drawn below them: while it shows, they
// give way, and they come back after it.
TEST_F(SignpostsOnTheFloor, AFloorNoteGivesWayToTheNoteThatTheShopIsSaved) {
    StartShop();
    Goods::Stand("WoodenTable", {14, 16});
    OpenQuietly();
    player.Wait(3);
    ASSERT_TRUE(Player::Sees("HUD/BareShelves"));
    // The two waits lie on either side of the saved note's end: it still shows after 2.2 and is
    // gone after 1 more. If it is made to last longer or shorter, these numbers have to follow.
    player.Press("Escape").Click("Pause/Save").Wait(2.2f);
    ASSERT_EQ(State(), GameState::Game);
    ASSERT_TRUE(Player::Sees("SavedNote"));
    EXPECT_FALSE(Player::Sees("HUD/BareShelves")) << "it would lie over the saved note";
    player.Wait(1);
    EXPECT_FALSE(Player::Sees("SavedNote"));
    EXPECT_TRUE(Player::Sees("HUD/BareShelves")) << "and it comes back";
}

TEST_F(SignpostsOnTheFloor, TheCataloguesMarkLeadsToTheNewFurnitureAndGoesOutOnceItHasBeenSeen) {
    StartShop();
    UnlockNewFurniture();
    // Opening the catalogue by its button is all it takes to see the piece. The badge goes out
    // after that, without a purchase.
    player.WaitFor("FurnitureShop/Badge", 2).Click("HUD/FurnitureShop");
    EXPECT_TRUE(Player::Sees("Sideboard/New"));
    player.Click("FurnitureShop/Close").Wait(0.5f);
    EXPECT_FALSE(Player::Sees("FurnitureShop/Badge"));
}

// Unseen furniture is news all evening, until the player has looked at it.
TEST_F(SignpostsOnTheFloor, TheCataloguesMarkStaysLitInTheEvening) {
    StartShop();
    UnlockNewFurniture();
    player.WaitFor("FurnitureShop/Badge", 2);
    Shop().OpenShop();
    Shop().SetShopTimer(Shop().shopOpenTime);
    player.WaitUntil([] { return Shop().ShopIsClosed(); }, 30, "closing time").Wait(0.5f);
    // Differs from the clock's badge, which is hidden once the shop has closed.
    EXPECT_TRUE(Player::Sees("FurnitureShop/Badge")) << "in the evening";
    // The closed shop keeps its screens shut, and a click on a button to one says why.
    for (const auto& [button, term] : {std::pair{"HUD/FurnitureShop", "Game/HudCatalogueShut"},
                                       {"HUD/Phone", "Game/HudMessagesShut"},
                                       {"HUD/Research", "Game/HudResearchShut"}}) {
        SCOPED_TRACE(button);
        player.Click(button).Wait(0.5f);
        // The click must not open the screen, and each button has a reason of its own, which
        // replaces the one before.
        EXPECT_EQ(State(), GameState::Game);
        ASSERT_TRUE(Player::Sees("HUD/ShutUntilMorning"));
        EXPECT_EQ(Player::TextOf("HUD/ShutUntilMorning"), BrinLoca::Translate(term));
    }
    player.Wait(4);
    EXPECT_FALSE(Player::Sees("HUD/ShutUntilMorning")) << "it is said, not left standing";
    // The refused clicks of the evening must not count as having looked, so both the badge and the
    // mark on the piece are still there in the morning.
    player.Click("HUD/EndDay").Click("EndOfDay/Continue").Wait(1);
    ASSERT_TRUE(Player::Sees("FurnitureShop/Badge")) << "in the morning";
    player.Click("HUD/FurnitureShop");
    EXPECT_TRUE(Player::Sees("Sideboard/New"));
    player.Click("FurnitureShop/Close").Wait(0.5f);
    EXPECT_FALSE(Player::Sees("FurnitureShop/Badge"));
}

// While the last customers finish, the clock says the shop is closing, whole, on a small screen and a large one.
TEST_F(SignpostsOnTheFloor, TheClockSaysWholeThatTheShopIsClosing) {
    for (const Vec2i size : {Vec2i{1280, 720}, Vec2i{1920, 1080}}) {
        SCOPED_TRACE(size.y);
        windowSize = size;
        StartShop();
        OpenQuietly();
        // The buyer has to be at the till before time runs out. A customer who is not finished
        // keeps the shop closing instead of closed, and only then does the clock show this text.
        WaitForBuyer();
        Shop().SetShopTimer(Shop().shopOpenTime);
        player.WaitUntil([] { return Shop().ShopIsClosing(); }, 30, "closing time");
        for (const BrinLanguage language : {BrinLanguage::English, BrinLanguage::German}) {
            SCOPED_TRACE(EnumName(language));
            SpeakIn(language);
            player.Step(2);
            ASSERT_TRUE(Player::Sees("Clock/Closing"));
            EXPECT_THAT(FindLayoutFaults(), testing::IsEmpty());
            // A text cut for want of room ends in an ellipsis, so a whole one that ends so reads as cut.
            EXPECT_FALSE(Player::TextOf("Clock/Closing").ends_with("…")) << Player::TextOf("Clock/Closing");
        }
    }
}

TEST_F(SignpostsOnTheFloor, AFullTrashCanSaysWhyItTakesNoMore) {
    StartShop();
    const auto dropTrash = [] {
        EXPECT_TRUE(Game().trashManager->TrySpawnTrash(GridSettings::Furniture().CellToWorldCenter({14, 12})));
    };
    SceneObject& can = Goods::Stand("TrashCan", {8, 20}).Object();
    // One piece of trash is enough to fill the can. The first is taken in, so the second, dropped
    // on the same cell, meets a full can.
    dropTrash();
    player.Step(2).PointAt(can).RightClick().Wait(1);
    EXPECT_TRUE(Game().trashManager->GetTrashIn(RoomNamed("Shop")).empty()) << "it took the trash";
    dropTrash();
    // The pointer leaves the can and comes back, so that the tooltip is opened afresh over the
    // full can.
    player.MoveTo({960, 60}).Wait(0.3f).PointAt(can).Wait(0.3f).RightClick().Wait(0.3f);
    ASSERT_TRUE(Player::Sees("Tooltip/Refusal"));
    EXPECT_EQ(Player::TextOf("Tooltip/Refusal"), BrinLoca::Translate("Game/TrashCanFull"));
    EXPECT_EQ(Game().trashManager->GetTrashIn(RoomNamed("Shop")).size(), 1U);
    player.MoveTo({960, 60}).Wait(0.3f);
    EXPECT_FALSE(Player::Sees("Tooltip/Refusal"));
}

/// A piece of furniture as the research that unlocks it leaves it: new to the catalogue.
const FurnitureTemplate& NewlyUnlocked(const char* name) {
    const FurnitureTemplate& piece = *FurnitureTemplate::Parse(name);
    // Sets only the mark for news and unlocks nothing, so the tests unlock all research first to
    // have the piece on offer.
    piece.ID->data.isNewlyUnlocked = true;
    return piece;
}

/// Whether the furniture shop shows the piece's whole offer in its list, not above or below the fold.
bool InViewOfTheShop(const FurnitureTemplate& piece) {
    // The parent of the list is the window through which it is seen, while the list itself may be
    // longer. One pixel is allowed for rounding: in a window from 100 to 500, an offer ending at
    // 501 is in view and one ending at 502 is not.
    const Rect shown = Player::Find("FurnitureShop/Offers").Parent()->Get<Element>()->ScreenRect();
    const Rect offer = Player::Find(piece.ID->name).Get<Element>()->ScreenRect();
    return offer.min.y >= shown.min.y - 1 && offer.max.y <= shown.max.y + 1;
}

TEST_F(SignpostsOnTheFloor, TheCataloguesMarkShowsNewFurnitureFarDownItsCategory) {
    StartShop();
    // With all that research unlocks, the aquarium is listed low among the decorations.
    UnlockAllResearch();
    const FurnitureTemplate& piece = NewlyUnlocked("Aquarium");
    player.WaitFor("FurnitureShop/Badge", 2).Click("HUD/FurnitureShop").Wait(0.5f);
    EXPECT_TRUE(Player::Sees(piece.ID->name + "/New"));
    // The mark alone could exist further down, out of sight, so the shop must also have scrolled
    // to the offer.
    EXPECT_TRUE(InViewOfTheShop(piece)) << piece.ID->name;
}

// The first tab, which the shop shows on opening, may hold news of its own beside another tab's.
TEST_F(SignpostsOnTheFloor, TheCataloguesMarkShowsTheNewsOfTheFirstTabBeforeAnyOther) {
    StartShop();
    UnlockAllResearch();
    const FurnitureTemplate& table = NewlyUnlocked("CafeTable");
    const FurnitureTemplate& decoration = NewlyUnlocked("Aquarium");
    player.WaitFor("FurnitureShop/Badge", 2).Click("HUD/FurnitureShop").Wait(0.5f);
    EXPECT_TRUE(Player::Sees(table.ID->name + "/New")) << "the table's news is shown, not passed over unseen";
    // Closing after the first look uses up only the news of the tab that was shown. The badge
    // stays for the other, and the next opening goes there.
    player.Click("FurnitureShop/Close").Wait(0.5f);
    EXPECT_TRUE(Player::Sees("FurnitureShop/Badge")) << "the decoration is still to be seen";
    player.Click("HUD/FurnitureShop").Wait(0.5f);
    EXPECT_TRUE(Player::Sees(decoration.ID->name + "/New"));
}

// One stamp may bring two decorations, one at the top of the category and one far below it.
TEST_F(SignpostsOnTheFloor, TheCataloguesMarkStaysForNewFurnitureThatWasNeverScrolledTo) {
    StartShop();
    UnlockAllResearch();
    const FurnitureTemplate& top = NewlyUnlocked("BalloonBunch");
    const FurnitureTemplate& low = NewlyUnlocked("Aquarium");
    player.WaitFor("FurnitureShop/Badge", 2).Click("HUD/FurnitureShop").Wait(0.5f);
    ASSERT_TRUE(InViewOfTheShop(top));
    // Makes sure that both offers do not fit into the window together, as otherwise the low one
    // would count as seen on the first visit.
    ASSERT_FALSE(InViewOfTheShop(low)) << "the aquarium is below the fold";
    player.Click("FurnitureShop/Close").Wait(0.5f);
    EXPECT_TRUE(Player::Sees("FurnitureShop/Badge")) << "the aquarium is still to be seen";
    player.Click("HUD/FurnitureShop").Wait(0.5f);
    EXPECT_TRUE(InViewOfTheShop(low));
    EXPECT_TRUE(Player::Sees(low.ID->name + "/New"));
    // News is used up piece by piece, according to what was in view and not to which tab was open.
    EXPECT_FALSE(Player::Sees(top.ID->name + "/New")) << "the balloons were seen the first time";
    player.Click("FurnitureShop/Close").Wait(0.5f);
    EXPECT_FALSE(Player::Sees("FurnitureShop/Badge"));
}

// Red and green as the rest of the game draws them, on the ink of the amount's plate.
TEST_F(SignpostsOnTheFloor, TheDaysTakingsAreInTheColoursOfTheGame) {
    const auto luminance = [](Color color) {
        // Undoes the curve of sRGB, since brightness can be added up only in linear light. The
        // weights on the next line let green count most and blue least.
        const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    };
    for (const int takings : {1234, -80}) {
        SCOPED_TRACE(takings);
        StartShop();
        // Written before the day is finished, as the closing screen takes its amount from these
        // numbers.
        Shop().stats.moneyReceived = takings;
        Shop().FinishDay();
        player.WaitFor("EndOfDay/Continue").Wait(0.5f);
        const Text& amount = *Player::Find("Takings/Amount").GetInChildren<Text>();
        EXPECT_EQ(amount.GetText(), StringExtensions::ToMoneyString(takings));
        const Color color = amount.GetColor();
        EXPECT_NE(color, Color::Hex(0x00ff00));
        // Checks both ways at once: 1234 must have more green than red, and -80 must not.
        EXPECT_EQ(color.g > color.r, takings >= 0);
        // The usual contrast ratio, with the text as the lighter of the two. Against pure black
        // the text would need a luminance above 0.175, because 0.225 / 0.05 is 4.5; a lighter ink
        // asks for more.
        EXPECT_GT((luminance(color) + 0.05f) / (luminance(Palette::Ink) + 0.05f), 4.5f) << "readable on ink";
    }
}

// The screens above as they look, in both languages.
class ShotsOfSignposts : public Signposts {};

TEST_F(ShotsOfSignposts, TheCalendarSaysWhyTodayTakesNoEvent) {
    StartStoryShop();
    UnlockTheTeaParty();
    // No day has passed here, so day 1 is today. The wait is short enough for the refusal to be
    // still in the picture.
    player.Click("Clock/Badge").Click("Events/TeaParty").Click("Days/Day1").Wait(0.5f);
    ShootAll("signpost_calendar_refused");
}

TEST_F(ShotsOfSignposts, TheCalendarOnceAPlanFollowsARefusal) {
    StartStoryShop();
    UnlockTheTeaParty();
    player.Click("Clock/Badge").Click("Events/TeaParty").Click("Days/Day1").Wait(0.5f);
    // Follows straight on the refusal, so the picture shows whether the plan has cleared it.
    player.Click("Events/TeaParty").Click("Days/Day3").Wait(0.5f);
    ShootAll("signpost_calendar_planned_after_refusal");
}

TEST_F(ShotsOfSignposts, TheRewardsOfAPaintCardEachByName) {
    StartStoryShop();
    for (ProgressionDataLevel& level : ProgressionData::Parse("Underfoot")->levels) {
        // Unlocks every level of the card but marks none as new, since the picture is about the
        // names and not the badges.
        level.isUnlocked = true;
    }
    player.Click("HUD/FurnitureShop").Click("Categories/Floors").Wait(0.5f);
    ShootAll("signpost_paint_names");
}

using ShotsOfSignpostsOnTheFloor = SignpostsOnTheFloor;

TEST_F(ShotsOfSignpostsOnTheFloor, CustomersWaitWhileSomethingIsCarried) {
    StartShop();
    Furniture& table = Goods::Stand("WoodenTable", {14, 16});
    ItemRenderer& teapot = Goods::Put("teapot", table);
    OpenQuietly();
    // The pointer moves off the table first, so that the carried teapot and the note can both be
    // seen. A wait of 3 is past the note's delay.
    player.Wait(0.5f).Click(teapot).MoveTo({1100, 520}).Wait(3);
    ShootAll("signpost_hands_full");
}

TEST_F(ShotsOfSignpostsOnTheFloor, NothingIsForSale) {
    StartShop();
    Goods::Stand("WoodenTable", {14, 16});
    OpenQuietly();
    // Long enough for the note, which comes up between 1 and 2.5 after the opening.
    player.Wait(3);
    ShootAll("signpost_bare_shelves");
}

TEST_F(ShotsOfSignpostsOnTheFloor, AnItemThatFitsNowhereNear) {
    StartShop();
    Furniture& rack = Goods::Stand("ClothesRack", {20, 15}, true);
    Goods::Fill(rack, "Clothes");
    const auto box = Goods::Deliver({"sundress"});
    // The shop stays closed here, so the card is shown without the note about waiting customers.
    player.Step().Click(*box->renderer).MoveToWorld(Goods::SlotOf(rack, {2, 0})).Wait(1);
    ShootAll("signpost_put_back");
}

TEST_F(ShotsOfSignpostsOnTheFloor, TheTallestCardOfACarriedItemBesideTheBin) {
    StartShop();
    Furniture& rack = Goods::Stand("ClothesRack", {20, 15}, true);
    Goods::Fill(rack, "Clothes");
    const auto box = Goods::Deliver({"snowglobe"});
    OpenQuietly();
    // The points for opening have to be gone before the item is picked up, or they would be in the
    // picture.
    player.Wait(1).WaitUntil([] { return !Player::Sees("ShopPoints/Popup"); }, 15, "the opening's points to go");
    player.Click(*box->renderer).MoveToWorld(Goods::SlotOf(rack, {2, 0})).Wait(2.5f);
    ShootAll("signpost_card_beside_bin");
}

TEST_F(ShotsOfSignpostsOnTheFloor, AFullTrashCan) {
    StartShop();
    SceneObject& can = Goods::Stand("TrashCan", {8, 20}).Object();
    player.Step(2);
    for (const Vec2i cell : {Vec2i{14, 12}, {16, 14}}) {
        EXPECT_TRUE(Game().trashManager->TrySpawnTrash(GridSettings::Furniture().CellToWorldCenter(cell)));
        // The first round fills the can and the second is refused. The pointer then rests on the
        // can, which keeps the refusal on screen.
        player.PointAt(can).RightClick().Wait(1);
    }
    ShootAll("signpost_trash_full");
}

TEST_F(ShotsOfSignpostsOnTheFloor, TheDaysTakings) {
    StartShop();
    Shop().stats.moneyReceived = 1234;
    Shop().FinishDay();
    player.WaitFor("EndOfDay/Continue").Wait(1);
    ShootAll("signpost_takings");
}

TEST_F(ShotsOfSignpostsOnTheFloor, TheCataloguesMarkInTheEvening) {
    StartShop();
    UnlockNewFurniture();
    RunToTheEvening().Wait(1);
    ShootAll("signpost_catalogue_badge_evening");
}

TEST_F(ShotsOfSignpostsOnTheFloor, TheCatalogueRefusedInTheEvening) {
    StartShop();
    UnlockNewFurniture();
    RunToTheEvening();
    // The reason has gone again after 4, so the picture is taken after 1.
    player.Click("HUD/FurnitureShop").Wait(1);
    ShootAll("signpost_catalogue_refused_evening");
}

TEST_F(ShotsOfSignpostsOnTheFloor, TheClockAtClosing) {
    StartShop();
    OpenQuietly();
    // As in the test of the clock, an unfinished buyer is what holds the shop in its closing
    // state.
    WaitForBuyer();
    Shop().SetShopTimer(Shop().shopOpenTime);
    player.WaitUntil([] { return Shop().ShopIsClosing(); }, 30, "closing time").Wait(1);
    ShootAll("signpost_clock_closing");
}

TEST_F(ShotsOfSignpostsOnTheFloor, TheCatalogueOpensOnTheNewFurniture) {
    StartShop();
    UnlockNewFurniture();
    // The badge is pictured on its own before the click, because looking at the furniture puts it
    // out.
    player.WaitFor("FurnitureShop/Badge", 2).Screenshot("signpost_catalogue_badge");
    player.Click("HUD/FurnitureShop").Wait(0.5f);
    ShootAll("signpost_catalogue_news");
}

} // namespace
} // namespace gleanwick

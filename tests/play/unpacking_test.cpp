/*
 * Plays through the handling of goods and furniture: taking items out of boxes, placing, turning
 * and cancelling, storage, the bin and the phone's offers. The fixture is parametrised, so each
 * test runs once with the mouse and once with the gamepad, and the helpers choose the matching key
 * or button. SetUp puts one wooden table into a fresh shop, and most tests deliver a box, lift
 * something from it and follow the item in the hand. Many end by checking that the game state is
 * back to Game, because a drag or a window that is left open would show there.
 */
#include "core/persistence/game_settings.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/scheduling/customer.h"
#include "engine/audio/audio.h"
#include "engine/canvas/element.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/canvas/theme.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_id.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "input/camera/camera_movement.h"
#include "input/selection/selection_manager.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/inventory_box.h"
#include "items/boxes/item_box.h"
#include "items/boxes/item_inventory.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_tag.h"
#include "items/placement/item_place_manager.h"
#include "items/placement/item_renderer.h"
#include "localisation/terms/brin_loca.h"
#include "localisation/terms/locale.h"
#include "support/game_test.h"
#include "support/goods.h"
#include "ui/hud/bin.h"
#include "ui/hud/hover_info/contributions_info_view.h"
#include "ui/hud/hover_info/item_info_tag.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

using testing::ElementsAre;

class Unpacking : public GameTest, public testing::WithParamInterface<Hands> {
protected:
    void SetUp() override {
        StartShop();
        table = Goods::Stand("WoodenTable", {15, 16});
        player.Use(GetParam());
    }

    bool UsesMouse() const { return GetParam() == Hands::Mouse; }
    void Turn() { UsesMouse() ? player.Press("r") : player.PressPad("buttonNorth"); }
    void Cancel() { UsesMouse() ? player.Press("Escape") : player.PressPad("buttonEast"); }
    // Furniture mode has to be chosen first, so that the click lifts the table even when goods
    // stand on it, as in the recycling tests.
    void LiftTable() {
        Game().selectionManager->SetSelectionMode(IDMode::Furniture);
        player.Click(*table);
    }

    static ItemRenderer* InHand() { return ItemRenderer::GetDraggedItem(); }
    static GameState State() { return Game().stateManager->gameState.CurrentState(); }
    // Looks into the first storage box only and gives null for an empty slot. Slots lie five to a
    // row and are numbered from 1 on the screen: Slot2 is {1, 0}, Slot6 is {0, 1} and Slot8 is {2,
    // 1}.
    static Item* Stored(Vec2i slot) { return Game().itemInventory->itemBoxes.front()->TryGetItemAtPosition(slot); }

    // The handle turns false when the piece is destroyed, which is how the bin tests see that the
    // table is gone.
    Handle<Furniture> table;
};

// The enum's name becomes the suffix of each test's name, so a failure tells whether it came from
// the mouse or the gamepad.
INSTANTIATE_TEST_SUITE_P(, Unpacking, testing::Values(Hands::Mouse, Hands::Gamepad),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_P(Unpacking, ItemsGoFromTheBoxOntoTablesAndRails) {
    Furniture& rack = Goods::Stand("ClothesRack", {20, 15}, true);
    const auto box = Goods::Deliver({"teapot", "sundress"});
    // Items leave a box in the order they were delivered: this click takes the teapot, and the
    // next one the sundress.
    player.Step().Click(*box->renderer);
    Handle item = InHand();
    ASSERT_TRUE(item);
    EXPECT_FALSE(box->closed);
    EXPECT_TRUE(Player::Sees("ItemInfo/Kitchen"));
    EXPECT_FALSE(Player::Sees("ItemInfo/Hint")) << "A teapot stands anywhere";

    player.ClickAtWorld(FurnitureManager::Cell2World({10, 19}));
    // A refused click leaves the item in the hand, so the drag can go on from here.
    EXPECT_EQ(InHand(), item.Get()) << "The floor takes no items";
    player.ClickAtWorld(Goods::SlotOf(*table, {2, 1}));
    EXPECT_EQ(item->parentGrid, table->grids[0]);
    EXPECT_EQ(item->cell, (Vec2i{2, 1}));
    EXPECT_EQ(State(), GameState::Game);

    player.Click(*box->renderer);
    item = InHand();
    // The sundress was the last item, so the box loses its renderer while the dress is still being
    // carried.
    EXPECT_FALSE(box->renderer) << "An empty box goes away";
    EXPECT_TRUE(Player::Sees("ItemBin"));
    player.ClickAtWorld(Goods::SlotOf(*table, {0, 0}));
    EXPECT_EQ(InHand(), item.Get()) << "A dress does not stand";
    EXPECT_EQ(Player::TextOf("ItemInfo/Hint"), BrinLoca::Translate("Game/HangsOnARail")) << "and the card says so";
    Turn();
    player.ClickAtWorld(Goods::SlotOf(rack, {3, 0}));
    EXPECT_EQ(item->parentGrid, rack.grids[0]);
    EXPECT_EQ(item->cell, (Vec2i{3, 0}));
    EXPECT_TRUE(item->IsFlippedInWorld());
    EXPECT_FALSE(Player::Sees("ItemBin"));
}

TEST_P(Unpacking, WhereTheHandShowsNoFitTheClickIsRefusedAndWhereItFitsItLands) {
    Furniture& shelf = Goods::Stand("PineShelf", {17, 12});
    Furniture& rack = Goods::Stand("ClothesRack", {20, 15}, true);
    // A full rack separates the two reasons for a refusal: the sundress is of the right kind but
    // finds no room, while the teapot is told that it needs a top, room or not.
    Goods::Fill(rack, "Clothes");
    const auto outline = [] { return InHand()->spriteRenderer->GetMaterial().outlineColor; };
    const auto impossible = [] { return Audio::TimesPlayed("ui/impossible"); };
    struct Case {
        std::string_view item;
        Vec2 aim;
        /// Empty where it fits.
        std::string refusal;
        FurniturePlacementGrid* lands = nullptr;
    };
    // The last argument of SlotOf picks the shelf's board. The mannequin is too tall for boards 0
    // and 1 and fits on board 2. The teapots then go to boards 1 and 0 in the same column; each
    // board has its own grid, so the items placed before don't block them.
    const Case cases[] = {
        {"sundress", Goods::SlotOf(shelf, {1, 0}, 1), "Game/HangsOnARail"},
        {"sundress", Goods::SlotOf(rack, {2, 0}), "Game/NoRoomHere"},
        {"teapot", Goods::SlotOf(rack, {2, 0}), "Game/StandsOnATop"},
        {"mannequin", Goods::SlotOf(shelf, {1, 0}, 0), "Game/TooTallHere"},
        {"mannequin", Goods::SlotOf(shelf, {1, 0}, 1), "Game/TooTallHere"},
        {"mannequin", Goods::SlotOf(shelf, {1, 0}, 2), "", shelf.grids[2].Get()},
        {"teapot", Goods::SlotOf(shelf, {1, 0}, 1), "", shelf.grids[1].Get()},
        {"teapot", Goods::SlotOf(shelf, {1, 0}, 0), "", shelf.grids[0].Get()},
    };
    for (const Case& attempt : cases) {
        SCOPED_TRACE(fmt::format("{} {}", attempt.item, attempt.refusal));
        const auto box = Goods::Deliver({attempt.item});
        player.Step().Click(*box->renderer);
        const Handle carried = InHand();
        ASSERT_TRUE(carried);
        // Whether the item fits is worked out while frames run, so the pointer rests for two
        // frames before the hand is examined.
        player.MoveToWorld(attempt.aim).Step(2);
        const bool fits = attempt.refusal.empty();
        EXPECT_EQ(carried->canBePlaced, fits);
        EXPECT_EQ(outline(), fits ? Color::White() : Furniture::outlinePlacementImpossibleColor);
        if (!fits) EXPECT_EQ(Player::TextOf("ItemInfo/Hint"), BrinLoca::Translate(attempt.refusal));
        EXPECT_EQ(Player::Sees("ItemInfo/PutBack"), !fits) << "the way back, where nothing takes it";

        // The sound counter runs on through all cases, so each case compares with the value just
        // before its own click: one more for a refusal, none for a fit.
        const int refused = impossible();
        player.Click();
        EXPECT_EQ(impossible(), refused + (fits ? 0 : 1));
        if (fits) {
            EXPECT_EQ(carried->parentGrid, attempt.lands);
        } else {
            EXPECT_EQ(InHand(), carried.Get());
            // Empties the hand for the next case, because nothing new can be picked up while an
            // item is being carried.
            Cancel();
        }
        EXPECT_EQ(State(), GameState::Game);
    }
}

TEST_P(Unpacking, ItemsThatShareATagWithTheOneInHandAreMarkedNearIt) {
    const auto box = Goods::Deliver({"teapot", "teapot"});
    player.Step().Click(*box->renderer);
    player.ClickAtWorld(Goods::SlotOf(*table, {2, 1}));
    const Handle first = table->grids[0]->itemRenderers.front();
    // Reads the material anew on each call, so it shows the outline of the teapot on the table at
    // that moment.
    const auto outline = [&first] { return first->spriteRenderer->GetMaterial().outlineColor; };
    player.Click(*box->renderer);
    ASSERT_TRUE(InHand());
    SceneObject& view = Game().contributionInfoView->Object();
    const auto markers = [&view] { return view.GetAllInChildren<ContributionAnimator>().size(); };

    player.MoveToWorld(Goods::SlotOf(*table, {0, 0})).Step(2);
    // One neighbour shares a tag with the item in hand, so there is one marker.
    EXPECT_EQ(markers(), 1u);
    EXPECT_EQ(outline(), ItemTag::Parse("Porcelain")->color) << "in the colour of the first tag they share";
    player.MoveToWorld(Goods::SlotOf(*table, {0, 1})).Step(2);
    EXPECT_EQ(markers(), 1u) << "The marker stays while the item moves along the table";
    EXPECT_GT(outline().a, 0);
    player.ClickAtWorld(Goods::SlotOf(*table, {0, 0}));
    // The outline goes at once when the item is put down. The marker takes longer, so its end is
    // checked only after a second and a half, when the view has switched itself off too.
    EXPECT_EQ(outline().a, 0);
    player.Wait(1.5f);
    EXPECT_EQ(markers(), 0u);
    EXPECT_FALSE(view.IsActiveSelf());
}

TEST_P(Unpacking, ATagChipTakesTheColoursOfItsLevelAsTheLevelChanges) {
    const ItemInfoTagColors& colors = ItemInfoTag::ColorsOf(ItemInfoTag::Style::Bar);
    // Looks up the chip on each call instead of keeping a reference, since the card changes
    // between the checks. A level without a colour makes at() throw, so the test fails rather than
    // reading past the list.
    const auto expectLevel = [&](int level, std::string_view when) {
        const ItemInfoTag& chip = *Player::Find("ItemInfo/Kitchen").Get<ItemInfoTag>();
        EXPECT_EQ(chip.BackgroundColor(), colors.levelColors.at(level)) << when;
        EXPECT_EQ(chip.FillColor(), colors.levelFillColors.at(level)) << when;
    };
    ItemRenderer& first = Goods::Put("teapot", *table);
    player.Step().PointAt(first.Object()).Step(2);
    expectLevel(0, "alone");

    const auto box = Goods::Deliver({"teapot"});
    player.Step().Click(*box->renderer);
    player.MoveToWorld(FurnitureManager::Cell2World({10, 19})).Step(2);
    // Over the floor the carried teapot has no neighbour and stays at level 0. Beside the other
    // one they form a chain of two, which is level 1.
    expectLevel(0, "carried over the floor");
    player.MoveToWorld(Goods::SlotOf(*table, {2, 1})).Step(2);
    expectLevel(1, "carried beside another teapot");
    // The click puts the second teapot down. The pointer then leaves the table first, so the card
    // that is checked comes from hovering and not from the drag.
    player.Click().MoveToWorld(FurnitureManager::Cell2World({10, 19})).Step(2);
    player.PointAt(first.Object()).Step(2);
    expectLevel(1, "hovered in a chain of two");
}

// Where nothing near takes the carried item, the card says why and how it goes back to where it came from.
TEST_P(Unpacking, AnItemThatFitsNowhereNearSaysHowItGoesBack) {
    Furniture& rack = Goods::Stand("ClothesRack", {20, 15}, true);
    Goods::Fill(rack, "Clothes");
    const auto box = Goods::Deliver({"sundress", "teapot"});
    player.Step().Click(*box->renderer);
    const Handle carried = InHand();
    ASSERT_TRUE(carried);
    player.MoveToWorld(Goods::SlotOf(rack, {2, 0})).Step(2);
    // The rest of the test depends on a refusal, so it stops here if the full rack takes the dress
    // after all.
    ASSERT_FALSE(carried->canBePlaced);
    EXPECT_EQ(Player::TextOf("ItemInfo/Hint"), BrinLoca::Translate("Game/NoRoomHere"));
    ASSERT_TRUE(Player::Sees("ItemInfo/PutBack"));
    const Locale& hint = *Player::Find("ItemInfo/PutBack").Get<Locale>();
    EXPECT_EQ(hint.inputMappings.at(0).InputAction, "Interface/Cancel") << "the key that the hint shows";
    // The placeholder must have been replaced by the key; a raw "{Button}" would mean that the
    // hint was never filled in.
    EXPECT_EQ(Player::TextOf("ItemInfo/PutBack").find("{Button}"), std::string::npos);

    Cancel();
    player.Step(2);
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_EQ(box->items.size(), 2U) << "the dress is back in its box";
    EXPECT_FALSE(Player::Sees("ItemInfo/PutBack"));
}

TEST_P(Unpacking, TurningGoesRoundAndCancellingRestoresThePose) {
    // The same steps run on a normal and on a mirrored table, because the pose is compared as it
    // looks in the world, and the furniture's own mirroring must not change the result.
    Furniture& mirrored = Goods::Stand("WoodenTable", {19, 16}, true);
    for (Furniture* piece : {table.Get(), &mirrored}) {
        ItemRenderer& radio = Goods::Put("radio", *piece);
        const auto pose = [&radio] { return std::pair(radio.IsFlippedInWorld(), radio.isRotated); };
        player.Step().Click(radio);
        // There are four poses. Starting from {false, false}, the fourth turn comes back to it,
        // and the fifth leaves the radio rotated but not flipped, which is the pose that
        // cancelling must restore further down.
        for (const auto& expected :
             {std::pair{false, true}, {true, true}, {true, false}, {false, false}, {false, true}}) {
            Turn();
            EXPECT_EQ(pose(), expected);
        }
        player.Click();
        EXPECT_EQ(radio.cell, Vec2i{}) << "An item that is put down where it was lifted stays there";

        const Vec2 position = radio.Object().Position();
        player.Click(radio).MoveToWorld(Goods::SlotOf(piece == &mirrored ? *table : mirrored, {2, 2}));
        Turn();
        Turn();
        Cancel();
        // Two turns had taken the radio from {false, true} by way of {true, true} to {true,
        // false}. Cancelling brings back the pose, the position and the grid it was lifted from,
        // although the pointer is over the other table.
        EXPECT_EQ(pose(), std::pair(false, true));
        EXPECT_EQ(radio.Object().Position(), position);
        EXPECT_EQ(radio.parentGrid, piece->grids[0]);
        EXPECT_EQ(State(), GameState::Game);
    }
}

TEST_P(Unpacking, NoSecondDragStartsAndReservedItemsStay) {
    ItemRenderer& teapot = Goods::Put("teapot", *table);
    const auto box = Goods::Deliver({"cactus"});
    // Turning with an empty hand must have no effect, so this comes before anything is lifted.
    Turn();
    player.Click(teapot);
    // The box and the table are called directly, without the pointer, so that the refusal comes
    // from the drag in progress and not from what lies under the cursor.
    box->renderer->Click({});
    box->renderer->RightClick({});
    table->StartDragging();
    // Null means that the placing was refused; callers of StartPlaceItem have to expect it while
    // something is in the hand.
    EXPECT_EQ(Game().itemPlaceManager->StartPlaceItem(Goods::Named("radio")), nullptr);
    EXPECT_EQ(InHand(), &teapot);
    EXPECT_EQ(box->items.size(), 1);
    EXPECT_FALSE(*Furniture::draggedFurniture);
    Cancel();

    Customer customer;
    customer.gameID = 7;
    ASSERT_TRUE(teapot.ReserveItem(customer));
    player.Click(teapot).RightClick().RightClick();
    // A reserved item can be neither lifted nor locked: the click leaves the hand empty, and the
    // right clicks leave the teapot unlocked.
    EXPECT_FALSE(InHand() || teapot.lockedAsDecoration);
}

TEST_P(Unpacking, ALockedItemIsNotForSale) {
    ItemRenderer& teapot = Goods::Put("teapot", *table);
    player.Step().PointAt(teapot.Object());
    // With the mouse, two right clicks with pauses between them lock the teapot and release it
    // again, so for both devices it is unlocked and for sale at the next line.
    if (UsesMouse()) player.RightClick().Wait(0.6f).RightClick().Wait(0.3f);
    EXPECT_TRUE(teapot.CanBeBought(false));
    player.RightClick();
    EXPECT_FALSE(teapot.CanBeBought(false));
    EXPECT_TRUE(Player::Sees("ItemInfo"));
    // The card of a locked item still opens, but without its tags.
    EXPECT_FALSE(Player::Sees("ItemInfo/Tags"));
}

TEST_P(Unpacking, ABoxInTheShopBlocksOpening) {
    const auto box = Goods::Deliver({"teapot"});
    // The right click lifts the box as a whole, and the next click sets it down on the shop's
    // floor, where it stands in the way of opening.
    player.Step().RightClick(box->renderer->Object()).ClickAtWorld(FurnitureManager::Cell2World({12, 18}));
    EXPECT_FALSE(Game().shopManager->CanOpenShop(false));
    player.Click("HUD/OpenShop").Wait(0.6f);
    EXPECT_TRUE(Player::Sees("Warning"));
    player.Click(*box->renderer).ClickAtWorld(Goods::SlotOf(*table, {0, 0}));
    // Taking out the only item makes the box disappear, and with it the reason to keep the shop
    // closed.
    EXPECT_TRUE(Game().shopManager->CanOpenShop(false));
}

TEST_P(Unpacking, StorageTakesSwapsAndReturnsItems) {
    const auto box = Goods::Deliver({"teapot", "cactus"});
    player.Click("Inventory/Storage").Click(*box->renderer).Click("Slots/Slot2");
    EXPECT_EQ(Stored({1, 0}), &Goods::Named("teapot"));
    EXPECT_FALSE(InHand());

    // The slot is taken, so this is a swap: the cactus goes in and the teapot comes back into the
    // hand.
    player.Click(*box->renderer).Click("Slots/Slot2");
    EXPECT_EQ(Stored({1, 0}), &Goods::Named("cactus"));
    ASSERT_EQ(InHand()->item, &Goods::Named("teapot"));
    // The teapot goes to Slot6, which frees the hand, and the second click then lifts the cactus
    // out of Slot2. The slot is empty while the cactus is carried, until cancelling returns it.
    player.Click("Slots/Slot6").Click("Slots/Slot2");
    EXPECT_FALSE(Stored({1, 0}));
    Cancel();
    EXPECT_EQ(Stored({1, 0}), &Goods::Named("cactus"));

    Item& sign = Goods::Named("salesign");
    Game().itemPlaceManager->StartPlaceItem(sign);
    // Neither the taken Slot2 nor the empty Slot3 accepts the sign. Cancelling sends it to the
    // inventory count instead, and the selection changes to furniture.
    player.Click("Slots/Slot2").Click("Slots/Slot3");
    Cancel();
    EXPECT_EQ(sign.data.inventory, 1);
    EXPECT_EQ(Game().selectionManager->SelectionMode(), IDMode::Furniture);

    SaveAndReload();
    // The goods are looked up by name again after the reload, so the checks see the loaded data
    // and not what was there before.
    EXPECT_EQ(Stored({1, 0}), &Goods::Named("cactus"));
    EXPECT_EQ(Stored({0, 1}), &Goods::Named("teapot"));
    EXPECT_FALSE(Stored({2, 0}));
    EXPECT_EQ(Goods::Named("salesign").data.inventory, 1);
}

TEST_P(Unpacking, CancellingUndoesASwapAndThenEmptiesTheHand) {
    const auto box = Goods::Deliver({"teapot", "cactus"});
    player.Click("Inventory/Storage").Click(*box->renderer).Click("Slots/Slot2");
    player.Click(*box->renderer).Click("Slots/Slot2");
    // After the swap the teapot is in the hand and the cactus in Slot2. The first cancel exchanges
    // them again. The second has to put the cactus away, and as its box is empty and gone, it goes
    // to the first free slot, {0, 0}.
    Cancel();
    EXPECT_EQ(Stored({1, 0}), &Goods::Named("teapot"));
    Cancel();
    EXPECT_EQ(Stored({0, 0}), &Goods::Named("cactus"));
    EXPECT_FALSE(InHand());
}

TEST_P(Unpacking, TheInventoryKeyRestsBehindAWindowThatUsesTheCursor) {
    // Pressing right on the pad's cross opens storage during normal play, but the menu is open
    // here and uses the buttons itself, so the state must stay at Pause.
    player.Click("Inventory/Storage").Click("HUD/Menu").PressPad("dpad/up").PressPad("dpad/right").Step();
    EXPECT_EQ(State(), GameState::Pause);
}

TEST_P(Unpacking, StorageBoxesAreSoldUpToTheLimit) {
    // Without money the purchase fails, and the one box from the start is still the only one.
    Game().shopManager->CheatSetMoney(0);
    player.Click("Inventory/Storage").Click("NewBox").Click("StorageExpansion/Buy").Click("StorageExpansion/Cancel");
    EXPECT_EQ(Game().itemInventory->itemBoxes.size(), 1);

    Game().shopManager->AddMoney(100'000);
    // The NewBox button disappears at the limit of eight boxes, which ends the loop. The money
    // added above has to cover seven purchases, or the loop would go on without end.
    while (Player::Sees("NewBox")) {
        player.Click("NewBox").Click("StorageExpansion/Buy");
    }
    EXPECT_EQ(Game().itemInventory->itemBoxes.size(), 8);
    EXPECT_LT(Game().shopManager->Money(), 100'000);
    EXPECT_EQ(State(), GameState::Game);
}

TEST_P(Unpacking, TheBinStandsOnTheHudOverNoBoxAndSaysWhatComesBack) {
    std::vector<std::shared_ptr<ItemBox>> boxes;
    for (int i = 0; i < 4; ++i) {
        boxes.push_back(Goods::Deliver({"teapot", "cactus"}));
    }
    player.Step().Click(*boxes.front()->renderer);
    ASSERT_TRUE(InHand());
    // Bottom and top are compared with y pointing upwards, so the bin's lower edge must lie above
    // the buttons' upper edge. At the sides, one unit of difference is allowed.
    AtEveryZoomTheBinHidesNothing([](const Rect& bin, const Rect& column) {
        EXPECT_GT(bin.min.y, column.max.y) << "on top of the HUD's buttons";
        EXPECT_GE(bin.min.x, column.min.x - 1);
        EXPECT_LE(bin.max.x, column.max.x + 1);
    });
    player.Click("ItemBin");
    EXPECT_EQ(Player::TextOf("RecyclePopup/Text"), BrinLoca::Translate("Game/RecycleText"));
    player.Click("RecyclePopup/No");
    Cancel();

    LiftTable();
    player.Click("FurnitureBin");
    // A tenth of the price comes back, rounded down by the integer division: a price of 129 gives
    // 12 coins.
    const std::string refund = std::to_string(table->IngamePrice() / 10);
    EXPECT_THAT(Player::TextOf("RecyclePopup/Text"), testing::HasSubstr("<nobr>" + refund + " coins</nobr> come back"));
    player.Click("RecyclePopup/Yes");
    EXPECT_FALSE(table);
}

TEST_P(Unpacking, TheBinStandsOnTheHudsButtonsAtEverySizeAndInEveryLanguageAndGoesWithThem) {
    const auto box = Goods::Deliver({"teapot"});
    player.Step().Click(*box->renderer);
    ASSERT_TRUE(InHand());
    for (const BrinLanguage language : {BrinLanguage::German, BrinLanguage::English}) {
        SpeakIn(language);
        for (const Vec2i size : {Vec2i{1280, 720}, Vec2i{1920, 1080}, Vec2i{1280, 1024}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", EnumName(language), size.x, size.y));
            Screen::SetResolution(size.x, size.y, Screen::Mode());
            // The layout follows a new resolution in the next frame, so the rectangles are read
            // only after this step.
            player.Step();
            const Rect bin = Player::Find("Bins").Get<Element>()->ScreenRect();
            const Rect column = Player::Find("ScreenButtons").Get<Element>()->ScreenRect();
            // Turns the gap from units into pixels: a column 252 pixels wide has 2 pixels to the
            // unit, so the expected distance is twice Theme::Gap.
            const float pixelsPerUnit = column.Width() / 126;
            EXPECT_NEAR(bin.min.y - column.max.y, Theme::Gap * pixelsPerUnit, 0.01f);
            EXPECT_NEAR(bin.min.x, column.min.x, 0.01f);
            EXPECT_NEAR(bin.max.x, column.max.x, 0.01f);
        }
    }
    // The item stays in the hand while the HUD is hidden, so the bin has to come back with it.
    Game().uiManager->ShowIngameUI(false);
    EXPECT_FALSE(Player::Sees("ItemBin")) << "it stands on the HUD, and goes with it";
    Game().uiManager->ShowIngameUI(true);
    player.Step();
    EXPECT_TRUE(Player::Sees("ItemBin"));
}

TEST_P(Unpacking, TheBinAsksUntilToldNotTo) {
    const Handle teapot = &Goods::Put("teapot", *table);
    player.Step().Click(*teapot).Click("ItemBin");
    Cancel();
    EXPECT_EQ(InHand(), teapot.Get()) << "Closing the question does not end the drag";
    // The tick counts even when the answer is No: the teapot survives this click, but the next
    // click on the bin destroys it without a question.
    player.Click("ItemBin").Click("DontShowAgain").Click("RecyclePopup/No");
    EXPECT_TRUE(teapot);
    player.Click("ItemBin");
    EXPECT_FALSE(teapot);
    EXPECT_FALSE(GameSettings::Instance().general.RecycleConfirmationPopup);
    EXPECT_EQ(State(), GameState::Game);
}

TEST_P(Unpacking, TheBinIgnoresLateAnswersAndSurvivesTheLossOfItsItem) {
    const Handle teapot = &Goods::Put("teapot", *table);
    Bin& bin = *Game().uiManager->binUI;
    player.Step().Click(*teapot).Click("ItemBin").Click("RecyclePopup/No");
    // The question has been answered with No, so a Yes that arrives afterwards must not destroy
    // the teapot.
    bin.Yes();
    ASSERT_TRUE(teapot);

    player.Click("ItemBin");
    // The item vanishes while the question about it is still open. Yes then has nothing to recycle
    // and must simply close the popup and leave the game state in order.
    teapot->DestroyDraggedItem();
    player.Click("RecyclePopup/Yes");
    EXPECT_FALSE(Player::Sees("RecyclePopup"));
    EXPECT_EQ(State(), GameState::Game);
}

TEST_P(Unpacking, ARecycledPieceIsRefundedAndItsGoodsArePacked) {
    Goods::Put("teapot", *table);
    const int money = Game().shopManager->Money();
    // Price and owned amount are read now, because the table no longer exists when they are
    // compared at the end.
    const int refund = table->IngamePrice() / 10;
    const int owned = table->ID->data.inventoryAmount;

    table->canBeDeleted = false;
    LiftTable();
    player.Click("FurnitureBin");
    // A piece that may not be deleted stays in the hand, so the state is still FurniturePlacement
    // and the table can go on to the next attempt.
    EXPECT_EQ(State(), GameState::FurniturePlacement);

    table->canBeDeleted = true;
    // Packing the teapot needs a box, and none is allowed. The whole recycling has to stop before
    // anything changes: the table, its goods and the money stay as they were.
    Game().boxManager->maxBoxesInShop = 0;
    player.Click("FurnitureBin").Click("PackAndRecyclePopup/Yes").Click("MaxBoxesPopup/Okay");
    EXPECT_TRUE(table && table->HasAnyItem());
    EXPECT_EQ(Game().shopManager->Money(), money);

    Game().boxManager->maxBoxesInShop = 1;
    player.Click("FurnitureBin").Click("PackAndRecyclePopup/Yes");
    EXPECT_FALSE(table);
    EXPECT_THAT(Game().boxManager->itemBoxes.back()->items, ElementsAre(&Goods::Named("teapot")));
    EXPECT_EQ(Game().shopManager->Money(), money + refund);
    // The piece is sold off and not put away, so the owned amount must not grow.
    EXPECT_EQ(FurnitureID::GetFromID("WoodenTable")->data.inventoryAmount, owned);
    EXPECT_EQ(State(), GameState::Game);
}

TEST_P(Unpacking, ARecycledPieceSendsItsDecorationsBackToStorage) {
    Goods::Put("cakedome", *table);
    const int stored = Goods::Named("cakedome").data.inventory;
    LiftTable();
    // A cake dome is a decoration and returns to the inventory count, so no box is needed and the
    // ordinary question appears instead of the one about packing.
    player.Click("FurnitureBin").Click("RecyclePopup/Yes");
    EXPECT_FALSE(table);
    EXPECT_EQ(Goods::Named("cakedome").data.inventory, stored + 1);
    EXPECT_EQ(State(), GameState::Game);
}

TEST_P(Unpacking, ThePhoneSellsAndRerollsOffers) {
    auto& boxes = Game().boxManager->itemBoxes;
    boxes.clear();
    // The phone lists offers by rising price: 0, 10, 30, 500. Offer3 is therefore the one for 30,
    // and once it is sold the 500 moves up into its place, which is why the second Buy is refused.
    for (const int price : {30, 0, 500, 10}) {
        boxes.push_back(Game().boxManager->MakeCheatBox(&Goods::Named("teapot")));
        boxes.back()->price = price;
    }
    const int money = Game().shopManager->Money();
    player.Click("HUD/Phone");
    EXPECT_EQ(Player::TextOf("Details/Buy"), "Take it");
    player.Click("Offer3").Click("Details/Buy").Click("Details/Buy");
    EXPECT_EQ(Game().shopManager->Money(), money - 30) << "The next offer is too dear";
    EXPECT_FALSE(Player::Sees("Offer4"));
    const auto priceColor = [](const std::string& path) {
        return Player::Find(path).GetInChildren<Text>()->GetColor();
    };
    EXPECT_EQ(priceColor("Details/Price/Amount"), Theme::WarningTextColor) << "as its refusal says";
    EXPECT_EQ(priceColor("Offer3/Price"), Theme::WarningTextColor);
    EXPECT_EQ(priceColor("Offer2/Price"), Theme::TextColor) << "ten coins are in the till";

    // The price of new offers doubles, 3, then 6, then 12. Ten hearts pay for the first two and
    // leave 7, then 1; the third click is refused and costs nothing.
    Game().shopManager->CheatSetCommunityPoints(10);
    player.Click("Reroll");
    EXPECT_EQ(priceColor("Reroll/Price"), Theme::TextColor) << "six of seven hearts";
    player.Click("Reroll").Click("Reroll");
    EXPECT_EQ(Game().shopManager->CommunityPoints(), 1);
    EXPECT_EQ(priceColor("Reroll/Price"), Theme::WarningTextColor) << "twelve of one heart, as its refusal says";
    // Three offers were left after the purchase; swapping fills the list up to four again and
    // replaces the old ones, so the one for 500 is gone.
    EXPECT_EQ(boxes.size(), 4);
    EXPECT_EQ(std::ranges::count(boxes, 500, &ItemBox::price), 0);

    player.Click("Phone/Requests");
    EXPECT_FALSE(Player::Sees("Reroll"));
    Cancel();
    player.WaitFor("HUD/Phone");
    EXPECT_EQ(State(), GameState::Game);
}

// A greyed button beside a price that the hearts cover says why it is off, and only while it is.
TEST_P(Unpacking, NewOffersSayWhyTheyAreOff) {
    auto& boxes = Game().boxManager->itemBoxes;
    boxes.clear();
    boxes.push_back(Game().boxManager->MakeCheatBox(&Goods::Named("teapot")));
    // The only offer is free and hearts are plentiful, so neither coins nor hearts can be the
    // reason when the button goes off below.
    boxes.back()->price = 0;
    Game().shopManager->CheatSetCommunityPoints(20);
    player.Click("HUD/Phone");
    EXPECT_TRUE(Player::Find("Phone/Reroll").Get<Selectable>()->IsInteractable());
    EXPECT_FALSE(Player::Sees("Phone/RerollNote"));

    player.Click("Details/Buy");
    EXPECT_FALSE(Player::Find("Phone/Reroll").Get<Selectable>()->IsInteractable());
    EXPECT_EQ(Player::TextOf("Phone/RerollNote"), "Nothing left to swap until tomorrow.");
    if (UsesMouse()) player.Click("Phone/Reroll");
    // Clicking the greyed button must not cost any hearts.
    EXPECT_EQ(Game().shopManager->CommunityPoints(), 20);
    player.Click("Phone/Requests");
    EXPECT_FALSE(Player::Sees("Phone/RerollNote")) << "it belongs to the offers";
    Cancel();
    player.WaitFor("HUD/Phone");

    Game().shopManager->NextDay();
    player.Click("HUD/Phone");
    EXPECT_TRUE(Player::Find("Phone/Reroll").Get<Selectable>()->IsInteractable());
    EXPECT_FALSE(Player::Sees("Phone/RerollNote")) << "the next day brings offers to swap";
    Cancel();
    player.WaitFor("HUD/Phone");
    EXPECT_EQ(State(), GameState::Game);
}

TEST_P(Unpacking, KeysSwitchTheInventory) {
    // Switches between storage and furniture: from storage it closes the slots and opens the
    // furniture panel.
    const auto toggle = [this] { UsesMouse() ? player.Press("tab") : player.PressPad("select"); };
    toggle();
    EXPECT_EQ(Game().selectionManager->SelectionMode(), IDMode::Furniture);
    toggle();
    UsesMouse() ? player.Click("Inventory/Storage") : player.PressPad("dpad/right");
    EXPECT_TRUE(Player::Sees("Slots"));
    toggle();
    EXPECT_TRUE(Player::Sees("FurnitureInventory/Panel"));
    EXPECT_FALSE(Player::Sees("Slots"));
    toggle();

    // The radio is stored directly at {2, 1}, which the screen shows as Slot8, so the clicks also
    // check that both count the slots in the same way.
    Game().itemInventory->itemBoxes.front()->TryStoreItemAt({2, 1}, Goods::Named("radio"));
    player.Click("Boxes/Box1").Click("Slots/Slot8").ClickAtWorld(Goods::SlotOf(*table, {1, 1}));
    EXPECT_THAT(table->GetAllItems(), ElementsAre(&Goods::Named("radio")));
}

} // namespace
} // namespace gleanwick

/*
 * Plays the shop with simulated fingers and checks what the game state and the screen show
 * afterwards. The fixture picks a phone or tablet layout from its parameter, starts the shop and
 * stands one table, which the tests then fill, move or cover. Input goes through `player`, whose
 * calls chain, and frames pass with Step or Wait, so the place of those calls within a chain is
 * part of what is tested. Results are read from the game's own objects and from what is visible,
 * mostly after the finger has lifted. The last suite is a long run through a whole trading day.
 */
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer.h"
#include "engine/base/enum_names.h"
#include "engine/canvas/element.h"
#include "engine/devices/devices.h"
#include "engine/render/screen.h"
#include "floor/furniture/change_sprite_on_click.h"
#include "floor/furniture/cycling_decoration.h"
#include "floor/grid/grid_settings.h"
#include "floor/rooms/room_style.h"
#include "floor/rooms/room_style_changer.h"
#include "floor/trash/trash_can.h"
#include "floor/trash/trash_manager.h"
#include "input/actions/brin_input.h"
#include "input/camera/camera_movement.h"
#include "input/selection/selection_manager.h"
#include "input/touch/device_layout.h"
#include "input/touch/touch_screen_drag_controller.h"
#include "input/touch/touchscreen_input.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/inventory_box.h"
#include "items/boxes/item_box.h"
#include "items/boxes/item_inventory.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "support/floor_test.h"
#include "support/shop_stage.h"

namespace gleanwick {
namespace {

// A world point, not a cell: the paint test clicks here and then reads the style of the Shop's
// RightWall.
constexpr Vec2 OnTheRightWall{6, 22};

class Fingers : public FloorTest, public testing::WithParamInterface<DeviceLayout> {
protected:
    // The layout is chosen before the shop starts, and the hands are set on the running shop. The
    // table's cell {15, 16} matters to the tests that move it or aim at its slots; the last Step
    // lets a frame pass before the test body begins.
    void SetUp() override {
        GetParam() == DeviceLayout::Phone ? UsePhone() : UseTablet();
        StartShop().Use(Hands::Finger);
        table = Goods::Stand("WoodenTable", {15, 16});
        player.Step();
    }

    // Empty while no item is carried. An item that a tap has merely selected is found through
    // Selected instead.
    static ItemRenderer* InHand() { return ItemRenderer::GetDraggedItem(); }
    static IClickable* Selected() { return Game().touchscreenDragController->GetLastDraggedItem().Get(); }
    // Looks into the first storage box alone, and needs at least one to exist.
    static Item* Stored(Vec2i slot) { return Game().itemInventory->itemBoxes.front()->TryGetItemAtPosition(slot); }
    static Vec2 View() { return Game().cameraMovement->Object().Position(); }
    // Converted from the cell at each call instead of being kept, because a screen point goes
    // stale once the camera has moved.
    static Vec2 BareFloor() { return Player::ToScreen(Floor().Cell2World({12, 20})); }

    Handle<Furniture> table;
};

const auto BothLayouts = testing::Values(DeviceLayout::Phone, DeviceLayout::Tablet);
const auto LayoutName = [](const auto& info) { return std::string(EnumName(info.param)); };
// With the empty prefix the tests are named by suite, test and layout, so that one layout can be
// run on its own.
INSTANTIATE_TEST_SUITE_P(, Fingers, BothLayouts, LayoutName);

// The same box is used in three ways, and the count of its items tells them apart: a tap hands out
// an item, a press that slides off hands out an item too, and carrying the box hands out none.
TEST_P(Fingers, ABoxGivesAnItemToATapOrASlideAndComesAlongWhenHeld) {
    const auto box = Goods::Deliver({"teapot", "radio", "cactus"});
    player.Step().Tap(box->renderer->Object());
    const Handle teapot = InHand();
    ASSERT_TRUE(teapot);
    EXPECT_TRUE(Player::Sees("ItemInfo"));
    player.ClickAtWorld(Goods::SlotOf(*table, {2, 1}));
    EXPECT_EQ(teapot->cell, (Vec2i{2, 1}));
    EXPECT_EQ(State(), GameState::Game);

    // The press lasts long enough for the ring to show, but the finger then leaves the box before
    // lifting, which must yield an item and not the box itself.
    player.PointAt(box->renderer->Object()).PointerDown().Wait(0.9f);
    EXPECT_TRUE(Player::Sees("HoldIndicator/Ring"));
    player.MoveTo(BareFloor()).PointerUp();
    ASSERT_TRUE(InHand()) << "The floor takes no items";
    player.TapAt(BareFloor() + Vec2{0, 200});
    EXPECT_FALSE(InHand()) << "A tap elsewhere puts it back";
    // Three items were delivered. The teapot stays on the table, and the second item left the box
    // and came back, so two remain; one would mean that the returned item was lost.
    EXPECT_EQ(box->items.size(), 2u);

    player.RightClick(box->renderer->Object());
    EXPECT_FALSE(Player::Sees("HoldIndicator/Ring") || Player::Sees("FurnitureBin") || Player::Sees("TurnFurniture"));
    CarryTo({12, 15}).Click();
    EXPECT_EQ(box->renderer->cell, (Vec2i{12, 15}));
    // Carrying the box must not spill or hand out what is in it.
    EXPECT_EQ(box->items.size(), 2u);
}

TEST_P(Fingers, ATremblingTapSelectsAnItemForTurningLockingAndRecycling) {
    const Handle<ItemRenderer> radio = Goods::Put("radio", *table);
    const Vec2 position = radio->Object().Position();
    const Vec2 pixel = Player::PixelOf(radio->Object());
    // The finger rests for four frames, strays by three pixels on both axes and lifts where it
    // landed. That must count as a tap, so the radio is selected and has not moved at all.
    player.FingerDown(0, pixel).Step(4).FingerMove(0, pixel + Vec2{3, 3}).Step().FingerUp(0, pixel).Step();
    EXPECT_EQ(Selected(), radio.Get());
    EXPECT_EQ(radio->Object().Position(), position);

    player.Click("TurnItem").Step().Click("TouchControls/Lock").Step();
    // One press of the turn button rotates the radio without flipping it, and the lock takes hold
    // in the same selection, with no second tap on the item.
    EXPECT_TRUE(radio->isRotated && !radio->IsFlipped() && radio->lockedAsDecoration);
    EXPECT_EQ(radio->Object().Position(), position);
    EXPECT_EQ(State(), GameState::Game);

    // Refusing keeps the radio on the table but ends the selection, which is why the next chain
    // has to tap it again before it can reach the bin.
    player.Click("ItemBin").Click("RecyclePopup/No");
    EXPECT_THAT(table->AllRenderers(), testing::ElementsAre(radio.Get()));
    EXPECT_FALSE(Player::Sees("ItemBin"));
    player.Tap(radio->Object()).Click("ItemBin").Click("RecyclePopup/Yes");
    // The handle turns false once its item is destroyed. A plain reference could not be asked
    // this.
    EXPECT_FALSE(radio || table->HasAnyItem());

    // The radio was locked as decoration when it went into the bin; the teapot is not locked and
    // must go the same way.
    player.Click(Goods::Put("teapot", *table)).Click("ItemBin").Click("RecyclePopup/Yes");
    EXPECT_FALSE(table->HasAnyItem());
    EXPECT_EQ(State(), GameState::Game);
}

// Four boxes are delivered first, so that there is something for the bin to cover. The inherited
// helper supplies the rectangles of the bin and of the HUD's column for the checks inside the
// lambda.
TEST_P(Fingers, TheBinStandsBesideTheHudOverNoBoxOrControl) {
    for (int i = 0; i < 4; ++i) {
        Goods::Deliver({"teapot"});
    }
    const Handle<ItemRenderer> radio = Goods::Put("radio", *table);
    player.Step().Tap(radio->Object());
    ASSERT_EQ(Selected(), radio.Get());
    AtEveryZoomTheBinHidesNothing([](const Rect& bin, const Rect& column) {
        EXPECT_LT(bin.max.x, column.min.x) << "beside the HUD's buttons";
        // Screen y grows upwards, so this keeps the bin's top edge under the top of the column.
        EXPECT_LT(bin.max.y, column.max.y);
        for (const std::string_view control : {"TurnItem", "TouchControls/Lock"}) {
            EXPECT_FALSE(bin.Overlaps(Player::Find(control).Get<Element>()->ScreenRect())) << control;
        }
    });
    // After the zooming the bin must still act on the radio that was selected before it.
    player.Click("ItemBin").Click("RecyclePopup/Yes");
    EXPECT_FALSE(radio);
}

TEST_P(Fingers, AReservedItemIsShownButNeitherTurnedNorRecycled) {
    ItemRenderer& radio = Goods::Put("radio", *table);
    Customer customer;
    customer.gameID = 77;
    // The reservation is made straight on the item, by a customer who is just a local object with
    // an id and does not walk through the shop.
    radio.ReserveItem(customer);
    player.Step().Tap(radio.Object()).Click("TurnItem").Click("ItemBin");
    EXPECT_FALSE(radio.isRotated || Player::Sees("RecyclePopup"));
}

TEST_P(Fingers, ItemsAreDraggedIntoAndOutOfTheStorage) {
    // The panel's Slot7 is cell {1, 1} of the first storage box, which is how the checks below
    // find the teapot.
    player.Click("Inventory/Storage").Click(Goods::Put("teapot", *table)).Click("Slots/Slot7");
    EXPECT_EQ(Stored({1, 1}), &Goods::Named("teapot"));
    player.Click(Goods::Put("radio", *table)).Click("Slots/Slot7");
    EXPECT_EQ(Stored({1, 1}), &Goods::Named("teapot")) << "A full slot sends the item back";
    // The one item on the table is the radio, which the full slot has sent back.
    EXPECT_EQ(table->AllRenderers().size(), 1u);

    // A tap on the slot leaves the teapot stored. It comes out with the click that is followed by
    // a place on the table.
    player.Tap(Player::Find("Slots/Slot7"));
    EXPECT_EQ(Stored({1, 1}), &Goods::Named("teapot"));
    player.Click("Slots/Slot7").ClickAtWorld(Goods::SlotOf(*table, {2, 2}));
    EXPECT_FALSE(Stored({1, 1}));
    EXPECT_EQ(table->AllRenderers().size(), 2u);
    // None of these drags may have panned the camera, so it still stands exactly where it started.
    EXPECT_EQ(View(), Game().cameraMovement->startPosition);
}

TEST_P(Fingers, FurnitureAndPaintComeOutOfTheInventory) {
    // Taken before anything changes. The floor must read the same after the shelf is taken back
    // and again after the table's removal is refused.
    const std::string before = Occupancy();
    // Two in stock make both directions visible: placing one leaves 1, and taking it back gives 2
    // again.
    Owned("PineShelf") = 2;
    RoomStyle::Parse("PlainPlaster")->state.AddAmountForIndex(1, 2);
    player.Click("Inventory/Furniture").Click("SubTabs/Shelves").Click("Stock/PineShelf");
    // Caught while the shelf is still being dragged, so that the later checks follow this very
    // piece.
    const Handle<Furniture> shelf = *Furniture::draggedFurniture;
    CarryTo({19, 18}).Click();
    EXPECT_EQ(Owned("PineShelf"), 1);
    EXPECT_EQ(shelf->cell, (Vec2i{19, 18}));
    player.Click("TurnFurniture").Step();
    EXPECT_TRUE(shelf->isFlipped && !shelf->isDragging);
    // Turning may shift the shelf to a neighbouring cell. A diagonal neighbour is about 1.41 away
    // and passes; two cells along a row is 2 away and fails.
    EXPECT_LE(Distance(shelf->cell.ToVec2(), {19, 18}), 1.5f);
    player.TapAt(BareFloor()).Click(*shelf).Click("FurnitureInventory/TakeBack");
    EXPECT_EQ(Owned("PineShelf"), 2);
    EXPECT_EQ(Occupancy(), before);

    // With the teapot on it the table cannot simply be stored: a popup asks first, and No must
    // leave the floor as it was.
    Goods::Put("teapot", *table);
    Game().selectionManager->SetSelectionMode(IDMode::Furniture);
    player.Click(*table).Click("FurnitureInventory/TakeBack").Click("CantStorePopup/No");
    EXPECT_EQ(Occupancy(), before);

    player.Click("Tabs/Paint").Click("Paints/PlainPlaster#1").ClickAtWorld(OnTheRightWall);
    EXPECT_EQ(RoomNamed("Shop").Object().Find("RightWall")->Get<RoomStyleChanger>()->Serialize().index, 1);
    EXPECT_EQ(State(), GameState::Game);
}

TEST_P(Fingers, ATouchOnTheInventoryPutsDownACarriedBox) {
    Owned("PineShelf") = 2;
    const auto box = Goods::Deliver({"teapot"});
    player.Click("Inventory/Furniture").Click("SubTabs/Shelves");
    box->renderer->RightClick({});
    ASSERT_TRUE(box->renderer->isDragging);
    player.Tap(Player::Find("Stock/PineShelf"));
    EXPECT_FALSE(box->renderer->isDragging);
    // The tap may or may not also take a shelf out. Either 2 in stock and none standing, or 1 in
    // stock and one out, adds up to 2, so no shelf is lost or doubled.
    EXPECT_EQ(Owned("PineShelf") + (PieceOf("PineShelf") ? 1 : 0), 2);
}

// Three gestures on the same can: a press that slides off neither sweeps nor moves it, a tap
// sweeps the litter into it, and a click picks it up for carrying.
TEST_P(Fingers, ATrashCanSweepsOnATapAndMovesWhenHeld) {
    auto& can = dynamic_cast<TrashCan&>(Goods::Stand("TrashCan", {19, 16}));
    Game().trashManager->TrySpawnTrash(GridSettings::Furniture().CellToWorldCenter({12, 18}));
    player.Wait(1).PointAt(can.Object()).PointerDown().MoveTo(BareFloor()).PointerUp().Wait(1);
    EXPECT_FALSE(can.IsFull() || can.isDragging) << "Sliding off does nothing";
    Game().cameraMovement->Focus(can.Object().Position(), true);
    player.Tap(can.Object());
    EXPECT_TRUE(can.IsFull());
    player.Click(can);
    CarryTo({19, 19}).Click();
    EXPECT_EQ(can.cell, (Vec2i{19, 19}));
}

TEST_P(Fingers, ATapUsesADecorationOnce) {
    auto& easel = dynamic_cast<CyclingDecoration&>(Goods::Stand("Easel", {19, 16}));
    player.Step().Tap(easel.Object());
    // A tap that counted both on landing and on lifting would step past the first change of
    // picture.
    EXPECT_EQ(easel.picture->currentIndex, 1);
}

TEST_P(Fingers, TheCameraPansIsThrownAndPinched) {
    const Vec2 start = View();
    // Under a millimetre of travel is still no pan. The distance is given in millimetres, so that
    // it stays the same for a finger whatever the screen's pixel density.
    player.Drag(BareFloor(), BareFloor() + Vec2{Screen::Millimetres(0.8f), 0}).Step();
    EXPECT_EQ(View(), start);
    player.Drag(BareFloor(), BareFloor() + Vec2{300, 0});
    const Vec2 released = View();
    player.Wait(1);
    const Vec2 rest = View();
    // Dragging to the right pulls the view to the left. The view at release already lies more than
    // 3 units over, and the throw must carry it at least another 0.5 before it comes to rest.
    EXPECT_LT(released.x, start.x - 3);
    EXPECT_LT(rest.x, released.x - 0.5f);
    player.Step(2);
    EXPECT_EQ(View(), rest);

    // The second finger takes back what the first has picked up.
    ItemRenderer& teapot = Goods::Put("teapot", *table);
    const Vec2 first = Player::PixelOf(teapot.Object());
    const float zoom = Game().cameraMovement->Zoom();
    player.FingerDown(0, first).Step(4).FingerDown(1, first + Vec2{100, 0}).Step();
    // The fingers start 100 pixels apart and each moves outwards by 20 pixels a round. After ten
    // rounds they are 500 apart, which must lower the zoom value by more than 3.
    for (float spread = 20; spread <= 200; spread += 20) {
        player.FingerMove(0, first - Vec2{spread, 0}).FingerMove(1, first + Vec2{100 + spread, 0}).Step();
    }
    EXPECT_LT(Game().cameraMovement->Zoom(), zoom - 3);
    EXPECT_FALSE(InHand() || Selected());
    const Vec2 pinched = View();
    // Both fingers lift at a pixel far from where they last were: finger 1 was 300 pixels to its
    // right and finger 0 200 to its left. Taken as movement, these jumps would drag the view.
    player.FingerUp(1, first).Step(3).FingerUp(0, first).Step(3);
    EXPECT_LT(Distance(View(), pinched), 0.01f) << "Lifting a finger does not jolt the view";

    // The key press changes the device while the throw may still be running, and the touch delta
    // must be exactly zero by then.
    player.Drag(Screen::Size().ToVec2() * 0.7f, Screen::Size().ToVec2() * 0.6f).Press("leftShift");
    EXPECT_EQ(Game().touchscreenInput->TouchDeltaPosition(), Vec2{}) << "A throw ends with the change of device";
}

// The piece is picked up with the frame after the finger lands, so that a swipe from it at once carries it.
TEST_P(Fingers, AQuickSwipeThatStartsOnAPieceCarriesItAndLeavesTheViewStill) {
    // In furniture mode the finger takes hold of the table itself.
    Game().selectionManager->SetSelectionMode(IDMode::Furniture);
    const Vec2 view = View();
    const Vec2 start = Player::PixelOf(table->Object());
    player.FingerDown(0, start).Step();
    EXPECT_FALSE(table->isDragging) << "not yet in the frame it lands in";
    player.Step();
    EXPECT_TRUE(table->isDragging) << "picked up in the frame after it lands, before the finger moves";
    for (int frame = 1; frame <= 3; ++frame) {
        // Four millimetres a frame, twelve in all: far more than would start a pan on bare floor,
        // yet the view must not move while the table is carried.
        player.FingerMove(0, start + Vec2{Screen::Millimetres(4) * static_cast<float>(frame), 0}).Step();
    }
    EXPECT_TRUE(table->isDragging);
    EXPECT_EQ(View(), view);
    player.FingerUp(0, start + Vec2{Screen::Millimetres(12), 0}).Step();
}

TEST_P(Fingers, APanelKeepsTapsAndDropsFromWhatLiesBeneath) {
    ItemRenderer& teapot = Goods::Put("teapot", *table);
    ItemRenderer& radio = Goods::Put("radio", Goods::Stand("WoodenTable", {19, 16}));
    player.Click("Inventory/Storage");
    // A point just inside the panel, 12 pixels left of its top right corner and 60 below it.
    const Vec2 rim = Element::Of(Player::Find("ItemInventory/Panel")).ScreenRect().max - Vec2{12, 60};
    const float unit = Player::ToScreen({1, 0}).x - Player::ToScreen({0, 0}).x;
    // Slides the view until the teapot lies under that point. With 100 pixels to a unit and the
    // teapot 300 pixels to the right of the rim, the view moves 3 units right and the teapot's
    // picture 300 pixels left.
    Game().cameraMovement->Focus(View() + (Player::PixelOf(teapot.Object()) - rim) / unit, true);
    const Vec2 view = View();
    player.Step().Drag(rim, rim + Vec2{200, 0});
    EXPECT_FALSE(Selected());
    EXPECT_EQ(View(), view);
    player.Click(radio).ClickAt(rim).Step(2);
    // The radio was let go over the panel while this table lay beneath. The table must still hold
    // the teapot alone.
    EXPECT_EQ(table->AllRenderers().size(), 1u);
}

TEST_P(Fingers, ATapJustBesideAButtonClicksIt) {
    const Rect resume = Element::Of(player.Click("HUD/Menu").Step().Find("Pause/Resume")).ScreenRect();
    // The miss at 4 millimetres comes first, because the hit at 1.5 closes the pause menu and
    // would leave nothing to miss.
    EXPECT_TRUE(player.TapAt({resume.Center().x, resume.max.y + Screen::Millimetres(4)}).Step().Sees("Pause/Resume"));
    EXPECT_FALSE(
        player.TapAt({resume.Center().x, resume.max.y + Screen::Millimetres(1.5f)}).Step().Sees("Pause/Resume"));
}

TEST_P(Fingers, ChangingTheDeviceInTheMiddleOfADragLosesNothing) {
    ItemRenderer& teapot = Goods::Put("teapot", *table);
    // Each pair begins a drag with one device and ends it with the other, first for an item and
    // then for furniture.
    for (const auto& [from, to] : {std::pair{Hands::Finger, Hands::Mouse},
                                   {Hands::Mouse, Hands::Finger},
                                   {Hands::Finger, Hands::Gamepad},
                                   {Hands::Gamepad, Hands::Finger}}) {
        SCOPED_TRACE(fmt::format("{} to {}", EnumName(from), EnumName(to)));
        // The goal alternates between the two slots, so every round has to move the teapot; a drop
        // that did nothing would show.
        const Vec2i slot = teapot.cell == Vec2i{} ? Vec2i{2, 2} : Vec2i{};
        Game().selectionManager->SetSelectionMode(IDMode::Items);
        // The device changes while the teapot hangs over the floor, and the same item must still
        // be in hand a frame later.
        player.Use(from).Click(teapot).MoveTo(BareFloor()).Use(to).Step();
        EXPECT_EQ(InHand(), &teapot);
        EXPECT_TRUE(Player::Sees("ItemBin"));
        player.ClickAtWorld(Goods::SlotOf(*table, slot));
        EXPECT_EQ(teapot.cell, slot);

        const Vec2i cell = table->cell == Vec2i{15, 16} ? Vec2i{13, 17} : Vec2i{15, 16};
        // Lets go of the item's selection before the mode changes to furniture.
        player.ClickAt(BareFloor());
        Game().selectionManager->SetSelectionMode(IDMode::Furniture);
        player.Use(from).Click(*table);
        // The table is put into other hands halfway, at a cell that is not its goal, so the new
        // device has to carry it the rest of the way.
        CarryTo({20, 11}).Use(to);
        CarryTo(cell).Click().ClickAt(BareFloor()).Step();
        EXPECT_EQ(table->cell, cell);
        EXPECT_EQ(State(), GameState::Game);
        EXPECT_FALSE(Selected() || Player::Sees("FurnitureBin") || Player::Sees("ItemInfo"));
        EXPECT_EQ(Player::Sees("HUD/Menu"), to == Hands::Finger);
    }
}

TEST_P(Fingers, APenDragsWithoutAnOffset) {
    ItemRenderer& teapot = Goods::Put("teapot", *table);
    const int pen = Devices::Instance().Add(DeviceKind::Pen, "Pen");
    // Sends one change from the pen and lets three frames pass, so that moving, pressing and
    // lifting arrive one after another.
    const auto post = [&](auto change) {
        Devices::Instance().Post({pen, change});
        player.Step(3);
    };
    const Vec2 start = Player::PixelOf(teapot.Object());
    player.Use(Hands::Mouse);
    post(PointerMove{start});
    EXPECT_TRUE(BrinInput::IsMouseKeyboard());
    post(ControlChange{"tip", 1});
    // The pen moves by exactly the screen distance between the two slots. Had the item been
    // shifted away from the tip, as might suit a finger, it would land in another slot.
    post(PointerMove{start + Player::ToScreen(Goods::SlotOf(*table, {2, 2})) -
                     Player::ToScreen(Goods::SlotOf(*table, {}))});
    post(ControlChange{"tip", 0});
    EXPECT_EQ(teapot.cell, (Vec2i{2, 2}));
}

using LongFingers = Fingers;
// The alias gives the long test a suite name of its own, so it needs its own instantiation and can
// be filtered separately.
INSTANTIATE_TEST_SUITE_P(, LongFingers, BothLayouts, LayoutName);

TEST_P(LongFingers, AWholeDay) {
    ShopManager& shop = *Game().shopManager;
    const auto box = Goods::Deliver({"teapot", "cactus", "teapot_1"});
    // The box gives one item to each click, so three rounds empty it onto three different slots.
    for (const Vec2i slot : {Vec2i{0, 0}, {2, 0}, {2, 2}}) {
        player.Step().Click(*box->renderer).ClickAtWorld(Goods::SlotOf(*table, slot));
    }
    const int money = shop.Money();
    player.Click("HUD/OpenShop").Click("ShopPoints/Close").Click("HUD/Speed1").Click("HUD/Speed2");
    EXPECT_EQ(ShopManager::GameSpeed(), 4);
    // Asks anew at each call, since the buying customer changes and may be missing.
    const auto payer = [] { return Stage::CustomerIn(CustomerState::Buying); };
    // Each wait ends when somebody is ready to pay or the shop has closed, and the loop ends once
    // the day can be ended. The second look for a payer is needed because the wait may have ended
    // with the closing.
    while (!player.WaitUntil([&] { return payer() || shop.ShopIsClosed(); }, 300).Sees("HUD/EndDay")) {
        if (payer()) player.Click(*payer());
        player.Wait(0.5f);
    }
    EXPECT_GT(shop.Money(), money);
    player.Click("HUD/EndDay").Wait(5).Click("EndOfDay/Continue").Wait(3);
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_TRUE(Player::Sees("HUD/OpenShop"));
}

} // namespace
} // namespace gleanwick

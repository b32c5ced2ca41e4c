/*
 * Plays through buying, placing, turning, storing, binning and painting, and compares the stock,
 * the grid and the game state with what they were before. Furnishing runs its tests once with the
 * mouse and once with the gamepad, and Turn and Cancel pick the matching button. Browsing covers
 * the inventory's focus, the picking of drawn shapes and the furniture shop's offers, while
 * KeyCaps needs no shop and checks the labels of keys in two languages. Many tests take the text
 * from Occupancy before they act and expect the same text once a piece is gone or back in place.
 */
#include "core/persistence/brin_save_game.h"
#include "core/persistence/game_settings.h"
#include "engine/base/enum_names.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "floor/furniture/furniture_category.h"
#include "floor/rooms/progression_data.h"
#include "floor/rooms/room_style.h"
#include "floor/rooms/room_style_changer.h"
#include "input/actions/brin_input.h"
#include "input/camera/camera_movement.h"
#include "input/glyphs/key_cap.h"
#include "input/selection/selection_manager.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "localisation/terms/brin_loca.h"
#include "support/floor_test.h"
#include "ui/controls/brindlewood_button.h"
#include "ui/screens/furniture_goods.h"

#include <map>

namespace gleanwick {
namespace {

// World points for ClickAtWorld, not grid cells. The paint tests depend on the first hitting the
// segment RightWall and the second hitting the floor.
constexpr Vec2 OnTheRightWall{6, 22};
constexpr Vec2 OnTheFloor{0, 16};

class Furnishing : public FloorTest, public testing::WithParamInterface<Hands> {
protected:
    // The hands are chosen after the shop has started. A test that restarts the game has to choose
    // them again.
    void SetUp() override { StartShop().Use(GetParam()); }

    Player& Turn() { return GetParam() == Hands::Gamepad ? player.PressPad("buttonNorth") : player.Press("R"); }
    Player& Cancel() { return GetParam() == Hands::Gamepad ? player.PressPad("buttonEast") : player.Press("Escape"); }

    // Leaves the shop closed, so two calls can follow each other. The goods may carry a colour
    // index after a hash, as in PlainPlaster#1. Nothing here checks that the purchase succeeded.
    void Buy(const std::string& category, const std::string& goods) {
        player.Click("HUD/FurnitureShop").Click("Categories/" + category).Click("Offers/" + goods);
        player.Click("FurnitureShop/Close").Wait(0.4f);
    }

    // Reads the paint through Serialize, the form that describes style and colour index together.
    // The segment has to exist in the room, since the result of Find is used without a check.
    static SerializedRoomStyleData PaintOf(std::string_view segment) {
        return RoomNamed("Shop").Object().Find(segment)->Get<RoomStyleChanger>()->Serialize();
    }
};

TEST_P(Furnishing, BuyPlaceFlipMoveAndPutAway) {
    const std::string empty = Occupancy();
    // The till holds the price of one shelf, so the first purchase empties it and the second finds
    // nothing to pay with. The stock of 2 expected below therefore counts one shelf from before
    // the purchases.
    Game().shopManager->CheatSetMoney(FurnitureTemplate::Parse("PineShelf")->IngamePrice());
    Buy("Shelves", "PineShelf");
    Buy("Shelves", "PineShelf");
    EXPECT_EQ(Game().shopManager->Money(), 0);
    EXPECT_EQ(Owned("PineShelf"), 2);

    player.Click("Inventory/Furniture").Click("SubTabs/Shelves").Click("Stock/PineShelf");
    // The piece leaves the stock as soon as it is picked up, not when it is set down.
    EXPECT_EQ(Owned("PineShelf"), 1);
    // A copy of the handle, because the dragged one changes once the piece is dropped. It also
    // turns false when the shelf is destroyed, which a plain reference could not show.
    const Handle<Furniture> shelf = *Furniture::draggedFurniture;
    CarryTo({20, 12}).Click();
    EXPECT_EQ(State(), GameState::FurniturePlacement) << "the event space takes no furniture";
    // While carried, the piece has a sorting order of its own, 9999.
    EXPECT_EQ(shelf->SortingOrder(), 9999);
    Turn();
    CarryTo({16, 16}).Click();
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_EQ(shelf->cell, (Vec2i{16, 16}));
    // maxCell is the last cell covered, not one past it: from 16,16 to 17,18 the turned shelf
    // takes 2 by 3 cells.
    EXPECT_EQ(shelf->maxCell, (Vec2i{17, 18}));

    // The second click drops the shelf without moving the pointer, so lifting must not shift the
    // piece relative to it.
    player.Click(*shelf).Wait(0.2f).Click();
    EXPECT_EQ(shelf->cell, (Vec2i{16, 16})) << "lifting and dropping moves nothing";
    player.Click(*shelf);
    CarryTo({19, 17}).Click();
    // Both ends of the move are checked: the old cell is free again, and 19,18 is blocked although
    // only 19,17 was aimed at, since the shelf reaches beyond its first cell.
    EXPECT_FALSE(Cells().GetCell(16, 16).isBlocked);
    EXPECT_TRUE(Cells().GetCell(19, 18).isBlocked);

    player.Click(*shelf).Click("FurnitureInventory/TakeBack");
    EXPECT_FALSE(shelf);
    EXPECT_EQ(Owned("PineShelf"), 2);
    EXPECT_EQ(Occupancy(), empty);
    EXPECT_EQ(State(), GameState::Game);
}

TEST_P(Furnishing, CancellingRestoresEverything) {
    Furniture& sofa = Goods::Stand("Sofa", {15, 16}, true);
    const std::string before = Occupancy();
    player.Click("Inventory/Furniture");
    // One, two and three turns reach the three orientations other than the one the sofa starts in,
    // so cancelling has to undo each of them.
    for (int turns = 1; turns <= 3; ++turns) {
        player.Click(sofa);
        for (int i = 0; i < turns; ++i) {
            Turn();
        }
        // Starting from flipped and not rotated, one turn gives not flipped and rotated, two give
        // flipped and rotated, and three give neither. For turns == 2 the pair is therefore true,
        // true.
        EXPECT_EQ(std::pair(sofa.isFlipped, sofa.isRotated), std::pair(turns == 2, turns < 3));
        CarryTo({19, 18});
        Cancel();
        EXPECT_EQ(std::pair(sofa.isFlipped, sofa.isRotated), std::pair(true, false));
        EXPECT_EQ(Occupancy(), before);
        // Asserted, because the next round can lift the sofa only from the plain game state.
        ASSERT_EQ(State(), GameState::Game);
    }

    // A piece fresh from the stock has no place to return to, so cancelling puts it back in the
    // stock and leaves the grid as it was.
    player.Click("Tabs/Decor").Click("SubTabs/Carpets").Click("Stock/RagRug");
    CarryTo({15, 16});
    Cancel();
    EXPECT_EQ(Owned("RagRug"), 1);
    EXPECT_EQ(Occupancy(), before);
}

TEST_P(Furnishing, AStockedPieceIsPutAwayOnlyAfterAsking) {
    const Handle<Furniture> table = Goods::Stand("WoodenTable", {16, 16});
    Goods::Put("teapot", *table);
    Goods::Put("radio", *table);
    Goods::Put("cakedome", *table);
    // Answering No must leave the table in the hand with its three goods still on it.
    player.Click("Inventory/Furniture").Click(*table).Click("FurnitureInventory/TakeBack").Click("CantStorePopup/No");
    EXPECT_EQ(State(), GameState::FurniturePlacement);
    EXPECT_EQ(table->GetAllItems().size(), 3u);

    player.Click("FurnitureInventory/TakeBack").Click("CantStorePopup/Yes");
    EXPECT_FALSE(table);
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_EQ(Owned("WoodenTable"), 2);
    // The three goods part ways: the teapot and the radio go into a new box, while the cake dome,
    // which has a stock of its own, returns to the inventory. That makes two in the box and one in
    // stock.
    EXPECT_EQ(Game().boxManager->itemBoxes.back()->items.size(), 2u);
    EXPECT_TRUE(PieceOf("ItemBox"));
    EXPECT_EQ(Item::Parse("cakedome")->data.inventory, 1);

    player.Click("Tabs/Decor").Click("SubTabs/Trinkets").Click("Stock/CakeDome");
    EXPECT_EQ(Item::Parse("cakedome")->data.inventory, 0);
    // The same button takes back an item that came from the stock, not just furniture.
    player.Click("FurnitureInventory/TakeBack");
    EXPECT_EQ(Item::Parse("cakedome")->data.inventory, 1);
    EXPECT_EQ(State(), GameState::Game);
}

TEST_P(Furnishing, AnEmptyTabSaysWhetherTheStockWaitsUnderAnother) {
    for (FurnitureCategory* category : FurnitureCategory::GetAll()) {
        for (const FurnitureGoods& goods : FurnitureGoods::Of(*category)) {
            // Adding the negative of what is owned brings the stock to zero whatever the shop
            // started with. This is done before the panel opens.
            goods.AddOwned(-goods.Owned());
        }
    }
    player.Click("Inventory/Furniture").Click("SubTabs/Cabinets");
    EXPECT_EQ(player.TextOf("Stock/Empty"), BrinLoca::Translate("Game/FurnitureInventoryEmpty"));

    // Owned hands out a reference, so the stock can be set by assignment. With one rack in stock,
    // the Tables tab has to use the other message, which says that the emptiness is only here.
    Owned("ClothesRack") = 1;
    player.Click("SubTabs/Tables");
    EXPECT_EQ(player.TextOf("Stock/Empty"), BrinLoca::Translate("Game/FurnitureInventoryEmptyHere"));
    player.Click("SubTabs/Racks");
    EXPECT_TRUE(player.Sees("Stock/ClothesRack"));
    EXPECT_FALSE(player.Sees("Stock/Empty"));
}

TEST_P(Furnishing, TheLastPieceCarriedOutLeavesOnlyThePutAwayAreaOverItsTab) {
    for (FurnitureCategory* category : FurnitureCategory::GetAll()) {
        for (const FurnitureGoods& goods : FurnitureGoods::Of(*category)) {
            goods.AddOwned(-goods.Owned());
        }
    }
    // The single rack is the whole stock, so picking it up empties the tab while its piece is
    // still in the hand. That is the moment in which the message and the put-away area could
    // overlap.
    Owned("ClothesRack") = 1;
    player.Click("Inventory/Furniture").Click("SubTabs/Racks").Click("Stock/ClothesRack");
    ASSERT_EQ(State(), GameState::FurniturePlacement);
    EXPECT_TRUE(player.Sees("FurnitureInventory/TakeBack"));
    EXPECT_FALSE(player.Sees("Stock/Empty")) << "the tab may not say that it is empty under the offer to put it away";
    player.PointAt("FurnitureInventory/TakeBack");
    EXPECT_FALSE(player.Sees("Stock/Empty")) << "nor when pointed at";

    player.Click("FurnitureInventory/TakeBack");
    EXPECT_EQ(State(), GameState::Game);
    // Putting the rack away must bring its entry back, as the second half of the test picks it up
    // from there again.
    EXPECT_TRUE(player.Sees("Stock/ClothesRack"));
    player.Click("Stock/ClothesRack");
    CarryTo({16, 16}).Click();
    ASSERT_EQ(State(), GameState::Game);
    EXPECT_FALSE(player.Sees("FurnitureInventory/TakeBack"));
    EXPECT_EQ(player.TextOf("Stock/Empty"), BrinLoca::Translate("Game/FurnitureInventoryEmpty"))
        << "once it stands, the empty tab says so again";
}

TEST_P(Furnishing, ABinnedPieceIsGoneForGood) {
    const std::string empty = Occupancy();
    const Handle<Furniture> table = Goods::Stand("WoodenTable", {16, 16});
    player.Click("Inventory/Furniture").Click(*table).Wait(0.3f).Click("FurnitureBin").Click("RecyclePopup/Yes");
    EXPECT_FALSE(table);
    // Putting the table away would have made this 2. Binning leaves the stock at 1, and the cells
    // are freed all the same.
    EXPECT_EQ(Owned("WoodenTable"), 1);
    EXPECT_EQ(Occupancy(), empty);
    EXPECT_EQ(State(), GameState::Game);
}

TEST_P(Furnishing, PaintAWallAndAFloorInAColour) {
    Buy("Walls", "PlainPlaster#1");
    Buy("Floors", "Linoleum#0");
    // The floor is clicked first, with wall paint on the brush. The click has to be refused
    // without using up the paint, since the next one paints the wall with it.
    player.Click("Inventory/Furniture").Click("Tabs/Paint").Click("Paints/PlainPlaster#1").ClickAtWorld(OnTheFloor);
    EXPECT_EQ(State(), GameState::PaintShop) << "a floor takes no wall paint";
    player.ClickAtWorld(OnTheRightWall);
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_TRUE(Player::Sees("Paints/MintStripes")) << "the old paint comes back";
    // The one bucket that was bought is now on the wall, so its entry is gone from the list.
    EXPECT_FALSE(Player::Sees("Paints/PlainPlaster#1"));

    player.Click("SubTabs/Floors").Click("Paints/Linoleum#0").Click("Inventory/Furniture");
    EXPECT_EQ(State(), GameState::Game) << "closing the panel puts the brush down";
    EXPECT_EQ(Game().selectionManager->SelectionMode(), IDMode::Furniture);
    // No tab is chosen after the panel is opened again, so it has to come back showing the floor
    // paints.
    player.Click("Inventory/Furniture").Wait(0.3f).Click("Paints/Linoleum#0").ClickAtWorld(OnTheFloor);

    SaveAndReload();
    EXPECT_EQ(PaintOf("RightWall").style->name, "PlainPlaster");
    EXPECT_EQ(PaintOf("RightWall").index, 1);
    // The left wall keeps its old paint, as a wall is painted on its own and not with the whole
    // room.
    EXPECT_EQ(PaintOf("LeftWall").style->name, "MintStripes");
    // The new floor also changes the ground type of the cells that are walked on, here read at
    // 15,15.
    EXPECT_EQ(Cells().GetWalkCell(15, 15).groundType, GroundType::Plastic);
    // The index -1 stands for a style without a colour index. The replaced planks are back in
    // stock once, and the linoleum is used up.
    EXPECT_EQ(RoomStyle::Parse("OakPlanks")->state.GetAmountForColorIndex(-1), 1);
    EXPECT_EQ(RoomStyle::Parse("Linoleum")->state.GetAmountForColorIndex(0), 0);
}

TEST_P(Furnishing, ARemappedKeyWithoutAPictureShowsAsAKeyCapWithItsName) {
    // The remapping is given as JSON, keyed by the action's name. It changes the binding with
    // index 0 to the T key and leaves the gamepad's button alone, which is why the two branches
    // below expect different pictures.
    GameSettings::Instance().remapping["Game/Option"] = R"({"bindings": [{"index": 0, "path": "<Keyboard>/t"}]})";
    GameSettings::Instance().SettingsChanged();
    // SetUp has already started a shop. The new run has to get by with the stored setting, and it
    // needs its save game and its hands anew.
    Restart();
    Play(BrinSaveGame::New("Test Shop", "Robin")).Use(GetParam());
    Furniture& table = Goods::Stand("WoodenTable", {15, 16});
    Game().selectionManager->SetSelectionMode(IDMode::Furniture);
    player.Click(table).Step(3);
    ASSERT_EQ(Furniture::draggedFurniture->Get(), &table);

    ASSERT_TRUE(Player::Sees("Hints/Rotate"));
    const Sprite shown = Player::Find("Hints/Rotate").GetAllInChildren<Image>().front()->GetSprite();
    EXPECT_TRUE(shown);
    EXPECT_EQ(shown, BrinInput::TryGetGlyph("Game/Option"));
    if (GetParam() == Hands::Mouse) {
        EXPECT_EQ(shown.Name(), "") << "drawn for the key";
        EXPECT_EQ(KeyCapLabel("t"), "T");
        EXPECT_EQ(BrinInput::TryGetGlyphMarkup("Game/Option"), "<b>T</b>");
        const bool wasFlipped = table.isFlipped;
        // Presses the new key itself instead of calling Turn, which would send R.
        player.Press("t").Step();
        EXPECT_NE(table.isFlipped, wasFlipped) << "and the key does what the hint says";
    } else {
        EXPECT_EQ(shown.Name(), "glyphs/xbox_north") << "a pad keeps its own";
    }
    EXPECT_EQ(KeyCap("t"), KeyCap("t")) << "drawn once";
}

class KeyCaps : public GameTest {};

TEST_F(KeyCaps, NameTheKeyAsItsCapDoesInThePlayersLanguage) {
    Launch();
    // Each row holds the key's path, its English label and its German one. Rows with the same text
    // twice are keys whose label must not change with the language.
    const std::tuple<const char*, const char*, const char*> keys[]{{"t", "T", "T"},
                                                                   {"f5", "F5", "F5"},
                                                                   {"leftShift", "Shift", "Umschalt"},
                                                                   {"rightCtrl", "Ctrl", "Strg"},
                                                                   {"keypad7", "Num 7", "Num 7"},
                                                                   {"pageUp", "PgUp", "Bild auf"},
                                                                   {"space", "Space", "Leertaste"},
                                                                   {"semicolon", "Semicolon", "Semicolon"},
                                                                   {"numLock", "Num Lock", "Num Lock"}};
    for (const auto& [path, english, german] : keys) {
        EXPECT_EQ(KeyCapLabel(path), english) << path;
    }
    // Drawn before the language changes, to show at the end that the earlier picture is not handed
    // out again.
    const Sprite english = KeyCap("space");
    BrinLoca::SetCurrentLanguage(BrinLanguage::German);
    for (const auto& [path, english, german] : keys) {
        EXPECT_EQ(KeyCapLabel(path), german) << path;
    }
    EXPECT_NE(KeyCap("space"), english) << "the cap says it anew";
}

// As the keyboard reports them: "Left" is "leftArrow", "Left GUI" "leftGUI", "Numlock" "numlock".
TEST_F(KeyCaps, NameEveryKeyAsTheKeyboardReportsIt) {
    Launch();
    const std::tuple<const char*, const char*, const char*> keys[]{
        {"leftArrow", "Left", "Links"},    {"rightArrow", "Right", "Rechts"},
        {"upArrow", "Up", "Hoch"},         {"leftGUI", "Super", "Super"},
        {"rightGUI", "Super", "Super"},    {"numlock", "Num Lock", "Num Lock"},
        {"printScreen", "Print", "Druck"}, {"scrollLock", "Scroll Lock", "Rollen"},
        {"application", "Menu", "Menü"},   {";", ";", ";"},
        {"keypad+", "Num +", "Num +"},     {"leftAlt", "Alt", "Alt"}};
    for (const auto& [path, english, german] : keys) {
        EXPECT_EQ(KeyCapLabel(path), english) << path;
    }
    BrinLoca::SetCurrentLanguage(BrinLanguage::German);
    for (const auto& [path, english, german] : keys) {
        EXPECT_EQ(KeyCapLabel(path), german) << path;
    }
}

TEST_P(Furnishing, TheCameraStaysOverTheRoomsThatExistAndFollowsANewOne) {
    // Pans for six seconds, meant to be enough to run into the camera's limit, and returns where
    // the camera ended. A diagonal holds two keys at once, and they are released afterwards so
    // that the camera does not drift on into the next pan.
    const auto pan = [this](Vec2 direction) {
        if (GetParam() == Hands::Gamepad) {
            player.Tilt("rightStick", direction).Wait(6).Tilt("rightStick", {});
        } else {
            std::vector<std::string> keys;
            if (direction.x != 0) keys.emplace_back(direction.x < 0 ? "a" : "d");
            if (direction.y != 0) keys.emplace_back(direction.y < 0 ? "s" : "w");
            for (const std::string& key : keys) {
                player.Hold(key);
            }
            player.Wait(6);
            for (const std::string& key : keys) {
                player.Release(key);
            }
        }
        return Game().gameCam->Object().Position();
    };
    // Counts how many of the room's four corners lie in the window. The far corners are start plus
    // size, so they mark the outer edge of the last cells.
    const auto shopOnScreen = [] {
        const Rect screen{{0, 0}, Screen::Size().ToVec2()};
        int cornersShown = 0;
        const RoomBounds cells = RoomNamed("Shop").cellSettings.bounds;
        for (const Vec2i corner : {Vec2i{cells.startX, cells.startY}, Vec2i{cells.startX + cells.sizeX, cells.startY},
                                   Vec2i{cells.startX, cells.startY + cells.sizeY},
                                   Vec2i{cells.startX + cells.sizeX, cells.startY + cells.sizeY}}) {
            cornersShown += screen.Contains(Player::ToScreen(FurnitureManager::Cell2World(corner)));
        }
        return cornersShown;
    };
    // Each pan starts where the one before it ended. At least two corners of the shop must stay in
    // view after it, so the camera cannot lose the room sideways or diagonally.
    for (const Vec2 direction :
         {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{0, -1}, Vec2{-1, -1}, Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}}) {
        pan(direction);
        EXPECT_GE(shopOnScreen(), 2) << "after panning towards " << direction.x << ", " << direction.y;
    }

    // The limit on the right is measured before the gallery is unlocked. Afterwards the same pan
    // must get more than 4 world units further.
    const float rightmost = pan({1, 0}).x;
    RoomNamed("Gallery").Unlock();
    EXPECT_GT(pan({1, 0}).x, rightmost + 4) << "the camera may look at the new room";
}

INSTANTIATE_TEST_SUITE_P(With, Furnishing, testing::Values(Hands::Mouse, Hands::Gamepad),
                         [](const auto& info) { return EnumName(info.param); });

using Browsing = FloorTest;

TEST_F(Browsing, TheGamepadWorksTheInventoryByFocus) {
    // Gives an empty name when nothing has the focus, so a lost focus shows as a failed comparison
    // and not as a crash.
    const auto focused = [] { return CanvasEvents::Selected() ? CanvasEvents::Selected()->Object().name : ""; };
    StartShop().Use(Hands::Gamepad).PressPad("select").PressPad("dpad/right").Wait(0.3f);
    EXPECT_EQ(focused(), "SideTable");
    // After changing the list with either button, the focus must already be on one of its entries,
    // without another press of the dpad.
    player.PressPad("buttonNorth");
    EXPECT_EQ(focused(), "PineShelf");
    player.PressPad("rightShoulder");
    EXPECT_EQ(focused(), "PottedFern");

    player.PressPad("buttonSouth");
    ASSERT_EQ(State(), GameState::FurniturePlacement);
    CarryTo({17, 17}).Click();
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_EQ(PieceOf("PottedFern")->cell, (Vec2i{17, 17}));

    RoomStyle::Parse("PlainPlaster")->state.AddAmountForIndex(-1, 1);
    player.Wait(0.2f);
    // Placing the fern may leave the virtual mouse active. A press of the dpad then hands control
    // back to the focus, which the next steps rely on.
    if (BrinInput::IsVirtualMouseActive()) player.PressPad("dpad/right");
    player.PressPad("rightShoulder");
    EXPECT_EQ(focused(), "PlainPlaster");
    player.PressPad("buttonSouth").ClickAtWorld(OnTheRightWall);
    EXPECT_EQ(RoomStyle::Parse("MintStripes")->state.GetAmountForColorIndex(-1), 1);
}

TEST_F(Browsing, PickingFollowsTheDrawnShapeAtEveryZoom) {
    StartShop();
    Furniture& rack = Goods::Stand("ClothesRack", {15, 16}, true);
    player.Click("Inventory/Furniture");
    const Rect bounds = rack.spriteRenderers.front()->WorldBounds();
    CameraMovement& camera = *Game().cameraMovement;
    camera.Focus(bounds.Center(), true);
    // Tries the closest and the widest zoom the camera allows and one in between.
    for (const float zoom : {camera.minCameraSize, 11.0f, camera.maxCameraSize}) {
        camera.SetZoom(zoom);
        int hits = 0;
        for (int i = 0; i < 144; ++i) {
            // Walks a grid of 12 by 12 points over the bounds of the first layer: i % 12 is the
            // column and i / 12 the row, so i = 25 is column 1, row 2.
            const Vec2 pixel = Player::ToScreen(bounds.min + bounds.Size() * Vec2i{i % 12, i / 12}.ToVec2() / 12);
            // Moves to the centre of the pixel, so 340.8 becomes 340.5. The world point is then
            // worked out from that same centre, so the pointer and the expectation test one spot
            // and cannot differ at an edge by rounding.
            const Vec2 middle{std::floor(pixel.x) + 0.5f, std::floor(pixel.y) + 0.5f};
            player.MoveTo(middle);
            const Vec2 point = Game().gameCam->ScreenToWorldPoint(middle);
            const bool isDrawn =
                std::ranges::any_of(rack.spriteRenderers, [&](const auto& layer) { return layer->Covers(point); });
            EXPECT_EQ(Game().selectionManager->TryGetSelectedFurniture() == &rack, isDrawn) << zoom << " " << i;
            hits += isDrawn ? 1 : 0;
        }
        // Keeps the loop from passing on a rack that is missed everywhere or hit everywhere. 72 is
        // half of the 144 points.
        EXPECT_GT(hits, 3);
        EXPECT_LT(hits, 72) << "a rack is mostly air";
    }
}

TEST_F(Browsing, AnEntryStartsNoSecondDrag) {
    StartShop().Click("Inventory/Furniture");
    Item& dome = *Item::Parse("cakedome");
    dome.data.inventory = 1;
    RoomStyle::Parse("PlainPlaster")->state.AddAmountForIndex(-1, 1);
    // A box cannot be put away, so nothing covers the entries while it is carried.
    Goods::Deliver({"teapot"});
    PieceOf("ItemBox")->StartDragging();

    // One entry each of furniture, items and paint is tried. The box has to stay the dragged
    // piece, and neither the table's nor the dome's stock may go down.
    player.Click("Stock/WoodenTable").Click("Tabs/Decor").Click("SubTabs/Trinkets").Click("Stock/CakeDome");
    player.Click("Tabs/Paint").Click("Paints/PlainPlaster");
    EXPECT_EQ(State(), GameState::FurniturePlacement);
    EXPECT_EQ(*Furniture::draggedFurniture, PieceOf("ItemBox"));
    EXPECT_EQ(Owned("WoodenTable"), 1);
    EXPECT_EQ(dome.data.inventory, 1);
}

TEST_F(Browsing, TheShopMarksWhatResearchUnlockedOnce) {
    StartShop().Click("HUD/FurnitureShop");
    player.Click("NextCategory").Click("NextCategory");
    EXPECT_TRUE(Player::Sees("Offers/ChestOfDrawers"));
    EXPECT_FALSE(Player::Sees("Offers/Sideboard"));
    player.Press("Escape").Wait(0.4f);
    ASSERT_EQ(State(), GameState::Game);

    // Unlocks the level directly instead of through the research board. The hearts are set to its
    // price first, and the mark for news takes a call of its own.
    ProgressionDataLevel& level = ProgressionData::Parse("CabinetOfWonders")->levels[0];
    Game().shopManager->CheatSetCommunityPoints(level.communityPoints);
    level.Unlock();
    level.MarkNewlyUnlocked();
    // The lit mark opens the shop where the news is.
    player.Click("HUD/FurnitureShop");
    EXPECT_TRUE(Player::Sees("Categories/Cabinets/New"));
    EXPECT_TRUE(Player::Sees("Sideboard/New"));
    player.Click("Categories/Cabinets");
    // Visiting the category clears the mark, so no other sign of news may remain in the shop.
    EXPECT_FALSE(Player::Sees("FurnitureShop/New"));
}

TEST_F(Browsing, EveryPaintAndEachOfItsColoursHasItsOwnNameInEveryLanguage) {
    StartShop();
    UnlockAllResearch();
    player.Click("HUD/FurnitureShop");
    for (const BrinLanguage language : {BrinLanguage::English, BrinLanguage::German}) {
        SpeakIn(language);
        // One map serves walls and floors together, so a wall paint may not share its name with a
        // floor either. It is new for each language, as a name may recur between languages.
        std::map<std::string, std::string> offersByName;
        for (const char* category : {"Walls", "Floors"}) {
            player.Click(fmt::format("Categories/{}", category));
            for (const Handle<SceneObject>& offer : Player::Find("FurnitureShop/Offers").Children()) {
                // When the name is taken, emplace inserts nothing and returns the earlier entry,
                // so the message can name both offers.
                const auto [first, isNew] = offersByName.emplace(offer->GetInChildren<Text>()->GetText(), offer->name);
                EXPECT_TRUE(isNew) << first->first << ": " << first->second << " and " << offer->name;
            }
        }
        // Guards against lists that came out empty, in which no name could clash.
        EXPECT_GT(offersByName.size(), 60U);
    }
    BrinLoca::SetCurrentLanguage(BrinLanguage::English);
}

TEST_F(Browsing, SteppingRoundTheTabsKeepsTheShownOneInView) {
    UsePhone();
    StartShop();
    UnlockAllResearch();
    player.Click("HUD/FurnitureShop").Click("PreviousCategory");
    const auto& tabs = Player::Find("FurnitureShop/Categories").Children();
    // Searches from the end for the last active tab, since the row may hold inactive ones that are
    // not shown.
    const auto shown = std::ranges::find_if(tabs.rbegin(), tabs.rend(), &SceneObject::IsActiveSelf);
    ASSERT_NE(shown, tabs.rend());
    Element& last = Element::Of(**shown);
    ASSERT_TRUE(last.Object().Get<BrindlewoodButton>()->IsChosen());
    // The visible part equals the whole rectangle only if the scrolling row cuts nothing off the
    // tab.
    EXPECT_EQ(last.VisibleScreenRect(), last.ScreenRect());
    // One step on from the last tab leads round to the first, which must have scrolled back into
    // view.
    player.Click("NextCategory");
    Element& first = Element::Of(*tabs.front());
    EXPECT_EQ(first.VisibleScreenRect(), first.ScreenRect());
}

} // namespace
} // namespace gleanwick

/*
 * Drives the developer aids as a player would, through keys, clicks and touches: the item panel,
 * instant unpacking, the hidden screens, the touch marks, the grid view and the debug bar. Most
 * checks read what the game holds afterwards, such as its items, boxes, state and log, and some
 * read the text on the controls. Unpacking runs over several frames and shows its progress in a
 * static flag, so tests wait for that flag to drop or check it at chosen times.
 */
#include "core/lifecycle/scene_names.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer_manager.h"
#include "devtools/cheat_item_manager.h"
#include "devtools/grid_debugger.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/element.h"
#include "engine/scene/scenes.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_manager.h"
#include "input/selection/id_camera.h"
#include "input/selection/selection_manager.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_tag.h"
#include "items/placement/item_place_manager.h"
#include "items/placement/item_renderer.h"
#include "support/dev_tools_test.h"
#include "support/goods.h"

namespace gleanwick {
namespace {

class DevAids : public DevToolsTest {
protected:
    Furniture& StartWithTable() {
        // The shop has to run before furniture can be stood in it. The table's cell, (14, 14), is
        // the one the grid test looks up later.
        StartShop();
        return Goods::Stand("LongTable", {14, 14});
    }

    /// Flips a switch of the overlay's Tools tab and closes it again.
    void Switch(const std::string& aid) {
        Open("Tools");
        Click("Aids/" + aid);
        Click("BtnQuit");
    }

    void WaitForUnpacking() {
        // The flag is true while items are still being unpacked, so its drop marks the end of the
        // whole run, whether the items were placed or dropped.
        player.WaitUntil([] { return !ItemPlaceManager::CheatPlaceInstantly; });
    }

    static std::size_t ItemsInShop() { return Scenes::FindAll<ItemRenderer>().size(); }
    static std::size_t ListedItems() {
        return std::ranges::count_if(DevGui::Instance().Controls(), [](const DevGui::Control& control) {
            // Counts controls by a part of their path, so buttons of the panel outside the scroll
            // list are left out.
            return control.path.find("ItemScrollContainer") != std::string::npos;
        });
    }
};

using ShotsDevAids = DevAids;

// The alias gives tests that take screenshots a suite name of their own on the same fixture, so a
// filter can pick them out or skip them.
TEST_F(ShotsDevAids, TheItemPanelHandsOutItems) {
    Furniture& table = StartWithTable();
    Toggle("F2");
    EXPECT_EQ(Game().stateManager->CurrentGameState(), GameState::Game);
    EXPECT_EQ(ListedItems(), Item::GetAllItems().size());
    Choose("CategoryDropdown", "Kitchen");
    EXPECT_EQ(ListedItems(), ItemTag::Parse("Kitchen")->GetItemsWithTag(false).size());

    Click("teapot");
    // Without StayOpen, choosing an item closes the panel, so the next click reaches the table.
    EXPECT_FALSE(Shows("StayOpen"));
    EXPECT_EQ(ItemRenderer::GetDraggedItem()->item, &Goods::Named("teapot"));
    player.ClickAtWorld(Goods::SlotOf(table, {0, 0}));

    Toggle("F2");
    // The chosen category survives closing and reopening the panel.
    EXPECT_EQ(TextOf("CategoryDropdown"), "Kitchen");
    Click("StayOpen");
    Click("teapot");
    EXPECT_TRUE(CanvasEvents::IsPointerOverUI());
    player.Press("Escape");

    Click("SpawnAndUnpack");
    player.MoveToWorld(Goods::SlotOf(table, {3, 1}));
    WaitForUnpacking();
    // One teapot was already placed by hand, so more than two items means that the box gave at
    // least two.
    EXPECT_GT(ItemsInShop(), 2);
    // The emptied box is still listed, but its figure in the shop is gone.
    EXPECT_FALSE(Game().boxManager->itemBoxes.back()->renderer);
    ScrollTo("teapot");
    player.MoveTo(ControlAt("teapot").area.Center()).Step(2).Screenshot("devtools_items");
}

TEST_F(DevAids, UnpackingPlacesWhatFitsAndDropsTheRest) {
    Furniture& table = StartWithTable();
    const auto first = Goods::Deliver({"teapot", "teapot"});
    // A box whose only entry is null has to get through unpacking as well.
    Goods::Deliver({"teapot"})->items = {nullptr};
    Open("General");
    Click("UnpackAll");
    // Asking a second time must not place anything twice; the count stays at the two teapots from
    // the first box.
    Click("UnpackAll");
    player.MoveToWorld(Goods::SlotOf(table, {1, 1})).Wait(2);
    EXPECT_EQ(ItemsInShop(), 2);
    EXPECT_FALSE(first->renderer || ItemPlaceManager::CheatPlaceInstantly);

    // Away from the table nothing fits under the pointer: each item is dropped after about half a second, even though
    // the table still has room.
    const auto away = Goods::Deliver({"teapot", "teapot"});
    player.MoveToWorld(FurnitureManager::Cell2World({10, 19}));
    Click("UnpackAll");
    // At about half a second for each item, the first is dropped by 0.8 s and the second is still
    // being tried. After 1.3 s both are gone.
    player.Wait(0.8f);
    EXPECT_TRUE(ItemPlaceManager::CheatPlaceInstantly) << "the second item still looks for a place";
    player.Wait(0.5f);
    EXPECT_FALSE(ItemPlaceManager::CheatPlaceInstantly);
    EXPECT_TRUE(away->items.empty());
    EXPECT_EQ(ItemsInShop(), 2);
    EXPECT_EQ(ItemRenderer::GetDraggedItem(), nullptr);

    // The shop has no rail.
    const std::string& hanging = (*std::ranges::find_if(Item::GetAllItems(), &Item::IsHanging))->ID;
    Goods::Deliver({hanging, hanging});
    Click("UnpackAll");
    player.Wait(0.6f);
    EXPECT_TRUE(ItemPlaceManager::CheatPlaceInstantly);
    WaitForUnpacking();
    EXPECT_EQ(ItemsInShop(), 2);
}

TEST_F(DevAids, LeavingTheGameEndsTheUnpacking) {
    StartShop().MoveTo({100, 700});
    const auto box = Goods::Deliver({"teapot", "teapot", "teapot"});
    // Called directly instead of through the overlay, so no panel has to be closed before the game
    // is left.
    CheatItemManager::UnpackAllBoxes();
    CheatItemManager::UnpackAllBoxes();
    player.Step(2);
    Game().QuitGame();
    // Longer than the remaining teapots would need at half a second each, so the two still in the
    // box show that unpacking stopped and didn't just run late.
    player.Wait(3);
    EXPECT_FALSE(ItemPlaceManager::CheatPlaceInstantly);
    EXPECT_EQ(box->items.size(), 2);
    EXPECT_EQ(Game().stateManager->CurrentGameState(), GameState::Menu);
}

TEST_F(ShotsDevAids, TheScreensHideAndComeBack) {
    Goods::Fill(StartWithTable(), "Kitchen");
    // Looked up while the phone is still shown; the same pixel is then tested with the screens
    // hidden and shown again.
    const Vec2 phone = Player::PixelOf(Player::Find("HUD/Phone"));
    Toggle("F3");
    EXPECT_FALSE(CanvasEvents::HitTest(phone));
    player.Screenshot("devtools_hidden_ui");
    Toggle("F3");
    EXPECT_TRUE(CanvasEvents::HitTest(phone));
}

TEST_F(ShotsDevAids, FingersAreMarked) {
    StartShop();
    Switch("TouchTester");
    player.FingerDown(7, {500, 400}).FingerDown(8, {900, 600}).Step();
    // Marks are numbered by their row, not by the finger's id: fingers 7, 8 and 9 appear as 0, 1
    // and 2.
    EXPECT_EQ(TextOf("TouchTester/0"), "0/Began - [500, 400]");
    player.Step(2).FingerDown(9, {1400, 350}).Step().FingerUp(9, {1400, 350}).Step().FingerMove(8, {1000, 620}).Step();
    // The lifted finger no longer counts, though its row still shows where it ended.
    EXPECT_EQ(TextOf("TouchTester/Count"), "Touches: 2");
    EXPECT_EQ(TextOf("TouchTester/0"), "0/Stationary - [500, 400]");
    EXPECT_EQ(TextOf("TouchTester/1"), "1/Moved - [1000, 620]");
    EXPECT_EQ(TextOf("TouchTester/2"), "2/Ended - [1400, 350]");
    player.Screenshot("devtools_touches").FingerUp(7, {500, 400}).FingerUp(8, {1000, 620}).Step(3);

    // From here the player acts by touch, so the overlay must also work with fingers while it
    // switches the marks off.
    player.Use(Hands::Finger);
    Switch("TouchTester");
    EXPECT_FALSE(Shows("TouchTester/Count"));
}

TEST_F(ShotsDevAids, TheGridShowsHeatAndWalkability) {
    Goods::Fill(StartWithTable(), "Kitchen");
    const GridDebugger& grid = *Game().gridDebugger;
    Switch("DebugBar");
    Click("HeatMap");
    EXPECT_FALSE(grid.Object().IsActiveSelf()) << "the view starts switched on";
    Click("HeatMap");
    // Kept to show that changing views reuses the markers: the count must be the same after
    // Walkability, Heat and CustomerPaths.
    const std::size_t markers = grid.Object().Children().size();
    EXPECT_TRUE(grid.renderers.contains({14, 14}));

    Switch("Walkability");
    // The table stands on this cell, so it has heat but can't be walked on, and its marker goes.
    EXPECT_FALSE(grid.renderers.contains({14, 14}));
    EXPECT_TRUE(grid.renderers.contains({12, 18}));
    EXPECT_FALSE(grid.renderers.contains({2, 2})) << "that room is not bought";
    player.Screenshot("devtools_walkability");

    Switch("Heat");
    Switch("CustomerPaths");
    EXPECT_EQ(grid.Object().Children().size(), markers);
    Game().shopManager->OpenShop();
    // Waits for at least two customers, the last of them with more than four cells to walk, so
    // that the picture has paths to show.
    player.WaitUntil(
        [] {
            const auto customers = Game().customerManager->ActiveCustomers();
            return customers.size() >= 2 && customers.back().figure->path.size() > 4;
        },
        120);
    player.Step().Screenshot("devtools_heat");
}

TEST_F(DevAids, TheDebugBarActsAndQuitsWithTheWholeTeardown) {
    StartShop();
    Switch("DebugBar");
    // This save is the one that Continue loads at the end.
    Click("DebugBar/Save");
    EXPECT_EQ(Game().saveManager->GetAllSaveGames().size(), 1);
    Game().selectionManager->SetSelectionMode(IDMode::Items);
    Click("SelectionMode");
    EXPECT_EQ(Game().selectionManager->SelectionMode(), IDMode::Furniture);
    Click("PlaceTable");
    EXPECT_EQ(Game().stateManager->CurrentGameState(), GameState::FurniturePlacement);

    Click("DebugBar/Quit");
    // Checked straight after the click, with no waiting: the menu is active, no loading screen is
    // left, the static start flag is cleared and the exit was logged exactly once.
    EXPECT_EQ(Scenes::ActiveName(), SceneNames::Menu);
    EXPECT_FALSE(Player::Sees("LoadingScreen") || GameManager::ScriptsHaveStarted);
    EXPECT_EQ(LoggedLines("Calling on Exit Game Scene").size(), 1);
    player.Click("MainMenu/Continue");
    WaitForShop();
    // The game was left in the middle of placing a table, and the continued one must not inherit
    // that.
    EXPECT_TRUE(Game().itemPlaceManager->CanStartPlacing());
}

} // namespace
} // namespace gleanwick

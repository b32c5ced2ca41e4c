/*
 * Photographs the shop floor and its menus in chosen states: rooms for sale, goods that do not
 * fit, failing saves, filled inventories and remapped keys. The main fixture opens a shop and
 * stocks it with random goods; each test then steers the player to a view and takes the picture.
 * Apart from the spawning of trash, the tests here assert nothing themselves. State is set up
 * before the menu that shows it is opened.
 */
#include "core/persistence/brin_save_game.h"
#include "core/persistence/game_settings.h"
#include "core/persistence/save_manager.h"
#include "engine/base/random.h"
#include "engine/base/scope_exit.h"
#include "engine/io/files.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "floor/grid/grid_settings.h"
#include "floor/rooms/progression_data.h"
#include "floor/rooms/room_connection.h"
#include "floor/rooms/room_style.h"
#include "floor/trash/trash_manager.h"
#include "input/camera/camera_movement.h"
#include "input/selection/selection_manager.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "support/floor_test.h"

namespace gleanwick {
namespace {

class ShotsOfTheFloor : public FloorTest {
protected:
    void SetUp() override {
        StartShop();
        Goods::Stand("RoseCarpet", {14, 14});
        Goods::Stand("LemonTree", {8, 24});
        Goods::Stand("Monstera", {22, 15});
        Goods::Stand("TrashCan", {8, 20});
        Goods::Stand("FloorLamp", {18, 24});
        Fill(Goods::Stand("WhiteShelf", {19, 24}), 20);
        Fill(Goods::Stand("KitchenDresser", {22, 21}, true), 20);
        Fill(Goods::Stand("Sideboard", {22, 17}, true), 8);
        Fill(Goods::Stand("WoodenTable", {15, 15}), 9);
        Fill(Goods::Stand("ClothesRack", {10, 16}, true), 60);
        Fill(Goods::Stand("FruitCrate", {15, 10}), 3);
        player.Step();
    }

    // The number counts attempts and not goods: a pick that cannot be bought, or that finds no
    // place, uses one up. So 20 tries add at most 20 goods.
    static void Fill(Furniture& piece, int tries) {
        for (int i = 0; i < tries; ++i) {
            Item& item = *Random::Pick(Item::GetAllItems());
            if (item.canBeBought) Goods::TryPut(item, piece);
        }
    }
};

TEST_F(ShotsOfTheFloor, Rooms) {
    for (const Vec2i cell : {Vec2i{14, 12}, {16, 20}}) {
        EXPECT_TRUE(Game().trashManager->TrySpawnTrash(GridSettings::Furniture().CellToWorldCenter(cell)));
    }
    player.Screenshot("floor_furnished");
    player.PointAt(PieceOf("TrashCan")->Object()).Wait(0.3f).Screenshot("floor_trash_can");
    // Has to come before the unlocking below, while Gallery is still for sale.
    player.PointAt(RoomNamed("Gallery").roomConnections[0]->Object()).Wait(0.3f).Screenshot("floor_room_for_sale");

    Game().cameraMovement->SetZoom(21);
    Game().cameraMovement->Focus({0, 14}, true);
    RoomNamed("Gallery").Unlock();
    RoomNamed("Parlour").Unlock();
    player.MoveTo({960, 1000}).Wait(0.3f).Screenshot("floor_three_rooms");
    for (const char* room : {"Veranda", "Conservatory", "Library"}) {
        RoomNamed(room).Unlock();
    }
    player.Wait(0.3f).Screenshot("floor_all_rooms");
}

TEST_F(ShotsOfTheFloor, TagChipsByLevelAndTheCameraAtItsEdge) {
    // The fixture has already stood a wooden table elsewhere, so this one is kept by reference and
    // not looked up by name.
    Furniture& table = Goods::Stand("WoodenTable", {12, 12});
    for (int i = 0; i < 4; ++i) {
        Goods::Put("teapot", table);
    }
    player.PointAt(table.grids[0]->itemRenderers.front()->Object()).Wait(0.3f);
    ShootAll("item_info_chips");
    const auto box = Goods::Deliver({"teacup"});
    player.Step().Click(*box->renderer).MoveToWorld(Goods::SlotOf(table, {2, 2})).Wait(0.4f);
    player.Screenshot("floor_item_chips_in_hand");
    player.Press("Escape").Wait(0.3f);
    // Holds one key after the other, each long enough to run the camera up against its limit.
    for (const char* key : {"a", "s"}) {
        player.Hold(key).Wait(6).Release(key);
    }
    player.Screenshot("floor_camera_at_its_edge");
}

TEST_F(ShotsOfTheFloor, ItemInHand) {
    const auto box = Goods::Deliver({"teapot"});
    player.Step().Click(*box->renderer);
    player.MoveToWorld(Goods::SlotOf(*PieceOf("WoodenTable"), {0, 0})).Wait(0.4f).Screenshot("floor_item_in_hand");
}

TEST_F(ShotsOfTheFloor, WhatDoesNotFitAndTheBin) {
    Furniture& shelf = Goods::Stand("PineShelf", {12, 20});
    const auto box = Goods::Deliver({"mannequin", "teapot"});
    player.Step().Click(*box->renderer);
    // The cell stays {1, 0} while the grid index goes from 1 to 2, so the two views differ only in
    // which of the shelf's grids lies under the item in hand.
    player.MoveToWorld(Goods::SlotOf(shelf, {1, 0}, 1)).Wait(0.4f);
    ShootAll("floor_item_too_tall");
    player.MoveToWorld(Goods::SlotOf(shelf, {1, 0}, 2)).Wait(0.4f);
    ShootAll("floor_item_fits");
    player.Click("ItemBin").Wait(0.3f);
    ShootAll("floor_recycle_item");
    player.Click("RecyclePopup/No").Press("Escape").Wait(0.3f);

    Game().selectionManager->SetSelectionMode(IDMode::Furniture);
    player.Click(shelf).Wait(0.3f);
    ShootAll("floor_furniture_bin");
    player.Click("FurnitureBin").Wait(0.3f);
    ShootAll("floor_recycle_furniture");
}

TEST_F(ShotsOfTheFloor, FurnitureShop) {
    for (ProgressionData* card : ProgressionDataList::Instance().lists) {
        for (ProgressionDataLevel& level : card->levels) {
            level.isUnlocked = true;
        }
        // Needs at least one level on every card. The marking and unlocking are done before the
        // shop menu is opened, so the menu shows them.
        card->levels.back().MarkNewlyUnlocked();
    }
    Game().shopManager->CheatSetMoney(70);
    player.Click("HUD/FurnitureShop");
    ShootAll("furniture_shop");
    player.Use(Hands::Gamepad).Click("Categories/Walls");
    ShootAll("furniture_shop_paint");
}

TEST_F(ShotsOfTheFloor, SavesThatFail) {
    AllowLoggedError("Could not write");
    // Set up before the first fault, so that the faults are cleared however the test ends and do
    // not carry over into later tests of the same process.
    const ScopeExit heal([] { Files::InjectFaults({}); });
    // Only paths containing Savegame fail, here with permission denied. The second injection below
    // reports a full device instead.
    Files::InjectFaults([](Files::Step, const std::string& path) { return path.find("Savegame") != path.npos; },
                        EACCES);
    // 0.02 minutes is 1.2 seconds, well inside the limit of 10 for the note to appear.
    Game().saveManager->autosaveMinutes = 0.02f;
    player.WaitFor("SaveFailedNote", 10).Wait(1);
    ShootAll("save_failed_note");
    // With the autosave off, the failure pictured in the pause menu comes from the save clicked
    // there.
    Game().saveManager->autosaveEnabled = false;
    Files::InjectFaults([](Files::Step, const std::string& path) { return path.find("Savegame") != path.npos; },
                        ENOSPC);
    player.Wait(9).Press("Escape").Click("Pause/Save").Step(2);
    ShootAll("pause_save_failed");
}

TEST_F(ShotsOfTheFloor, Inventories) {
    for (FurnitureID* type : FurnitureID::GetAll()) {
        // Gives each type between 1 and 4 pieces, the same on every run: a name of 11 characters
        // gets 11 % 4 + 1 = 4, one of 8 gets 1.
        type->data.inventoryAmount = type->name.size() % 4 + 1;
    }
    player.Click("Inventory/Furniture");
    ShootAll("furniture_inventory");

    Goods::Put("salesign", *PieceOf("Sideboard"));
    player.PointAt(PieceOf("Sideboard")->Object()).Wait(0.3f).Screenshot("floor_sale");
    player.Click();
    CarryTo({20, 11}).Screenshot("floor_dragging");
    player.Click("FurnitureInventory/TakeBack");
    ShootAll("cant_store_popup");
    player.Click("CantStorePopup/No").Press("Escape").Click("Tabs/Paint");
    ShootAll("paint_inventory_empty");

    // Must follow the picture of the empty paint inventory. The index runs from -1 to 2, so
    // MintStripes gains 4 in all and PlainPlaster 8.
    for (int color = -1; color < 3; ++color) {
        RoomStyle::Parse("MintStripes")->state.AddAmountForIndex(color, 1);
        RoomStyle::Parse("PlainPlaster")->state.AddAmountForIndex(color, 2);
    }
    player.Click("SubTabs/Walls");
    ShootAll("paint_inventory");
    player.Click("Paints/MintStripes#0").MoveToWorld({9, 21}).Wait(0.3f).Screenshot("floor_painting");
}

// Derives from FloorTest directly, because the other fixture would open a shop before the test
// could change the key bindings.
class ShotsOfHints : public FloorTest {};

TEST_F(ShotsOfHints, ARemappedKeyAsAKeyCap) {
    Launch();
    GameSettings::Instance().remapping["Game/Option"] = R"({"bindings": [{"index": 0, "path": "<Keyboard>/t"}]})";
    GameSettings::Instance().remapping["Interface/MiddleClick"] =
        R"({"bindings": [{"index": 0, "path": "<Keyboard>/leftShift"}]})";
    GameSettings::Instance().SettingsChanged();
    // The restart comes after the remappings are set and announced, so the shop is opened in a
    // game that started with them.
    Restart();
    Play(BrinSaveGame::New("Test Shop", "Robin"));
    Furniture& table = Goods::Stand("WoodenTable", {15, 16});
    Game().selectionManager->SetSelectionMode(IDMode::Furniture);
    player.Click(table).Wait(0.3f);
    ShootAll("hints_key_cap");
}

} // namespace
} // namespace gleanwick

/*
 * Furnishes a shop with goods, deliveries and a partly filled storage box, then opens the
 * inventory, bins and phone and takes a picture of each situation. SetUp runs before each test and
 * leaves behind a table, a teapot standing on it and a delivered box, which the tests then fill,
 * drag or unpack. Some situations are forced by changing the managers directly, such as a box
 * limit of zero or a list with a single offer. No values are compared here; the screenshots are
 * the result.
 */
#include "core/shop/shop_manager.h"
#include "floor/furniture/furniture.h"
#include "input/camera/camera_movement.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/inventory_box.h"
#include "items/boxes/item_box.h"
#include "items/boxes/item_inventory.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_tag.h"
#include "items/placement/item_renderer.h"
#include "support/game_test.h"
#include "support/goods.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

class ShotsOfItems : public GameTest {
protected:
    void SetUp() override {
        StartShop();
        Goods::Stand("RoseCarpet", {13, 14});
        table = Goods::Stand("LongTable", {14, 15});
        teapot = Goods::Put("teapot", *table);
        Goods::Fill(Goods::Stand("SideTable", {19, 18}), "Lights", 2);
        Goods::Fill(Goods::Stand("WhiteShelf", {22, 21}, true), "Toys", 2);
        Goods::Fill(Goods::Stand("PineShelf", {20, 24}), "Books", 2);
        Goods::Fill(Goods::Stand("Sideboard", {22, 16}, true), "Retro", 2);
        Goods::Fill(Goods::Stand("ClothesRack", {10, 16}, true), "Clothes");
        Goods::Fill(Goods::Stand("FlowerCart", {15, 11}), "Plants", 2);
        Goods::Stand("Monstera", {8, 24});
        Goods::Stand("FloorLamp", {22, 15});
        Goods::Stand("CatBasket", {19, 24});
        Goods::Stand("PottedFern", {17, 11});
        Goods::Deliver({"radio"});
        // Kept for the test that unpacks it; the radio's box above only stands in the shop.
        box = Goods::Deliver({"suitcase", "cactus", "teapot_1"});
        box->tags = {ItemTag::Parse("Travel"), ItemTag::Parse("Plants"), ItemTag::Parse("Kitchen")};

        int slot = 0;
        for (const char* id : {"teddybear_2", "radio_1", "sundress_1", "bookstack_poetry", "minieasel", "football"}) {
            // Slots count through rows of five: 0 to 4 fill the first row, and slot 5, the
            // football, goes to {0, 1}.
            Game().itemInventory->itemBoxes.front()->TryStoreItemAt({slot % 5, slot / 5}, Goods::Named(id));
            ++slot;
        }
        Game().itemInventory->NewBox();
        // The boxes were changed behind the interface's back, so it has to be told to show them.
        Game().uiManager->UpdateItemInventoryUI();
        // Brings the camera to its start position, so the pictures share one view.
        Game().cameraMovement->Focus(Game().cameraMovement->startPosition, true);
        player.Wait(1);
    }

    Handle<Furniture> table;
    Handle<ItemRenderer> teapot;
    std::shared_ptr<ItemBox> box;
};

TEST_F(ShotsOfItems, FurnishedShop) {
    Goods::Fill(*table, "Porcelain", 2);
    player.Click("Inventory/Storage").PointAt(teapot->Object());
    ShootAll("furnished_shop");
}

TEST_F(ShotsOfItems, Unpacking) {
    for (const char* id : {"radio", "salesign", "cakedome", "bookstack_atlases"}) {
        Goods::Put(id, *table);
    }
    // Relies on NewBox adding a box each time; the size is the loop's only way out.
    while (Game().itemInventory->itemBoxes.size() < 7) {
        Game().itemInventory->NewBox();
    }
    Game().uiManager->UpdateItemInventoryUI();
    // Takes an item from the delivered box and holds it over the table, so the bin clicked next
    // has something to recycle.
    player.Click("Inventory/Storage").Click(*box->renderer).MoveToWorld(Goods::SlotOf(*table, {3, 1}));
    ShootAll("unpacking");
    player.Click("ItemBin");
    ShootAll("recycle");
    player.Click("No").Press("Escape").RightClick(teapot->Object()).RightClick();
    ShootAll("locked_item");
    player.Click("NewBox");
    ShootAll("storage_expansion");
    player.Press("Escape");
    // Starts the drag in code, because the furniture bin needs a piece in hand.
    table->StartDragging();
    player.Click("FurnitureBin");
    ShootAll("pack_and_recycle");
}

TEST_F(ShotsOfItems, Phone) {
    // Two days pass so that the phone has enough offers for the click on Offer4.
    Game().boxManager->OnNextDay();
    Game().boxManager->OnNextDay();
    player.Click("HUD/Phone").Click("Offer4");
    ShootAll("phone_boxes");
    // With no box allowed in the shop, the next purchase is bound to meet the limit.
    Game().boxManager->maxBoxesInShop = 0;
    player.Click("Details/Buy");
    ShootAll("box_limit");
    player.Click("Okay").Use(Hands::Gamepad).Click("Phone/Requests");
    ShootAll("phone_no_requests");
}

TEST_F(ShotsOfItems, PhoneWithNothingLeftToSwap) {
    auto& boxes = Game().boxManager->itemBoxes;
    boxes.clear();
    // A single offer, made from the teapot's item, whose details can be used without choosing it
    // first.
    boxes.push_back(Game().boxManager->MakeCheatBox(teapot->item));
    player.Click("HUD/Phone").Click("Details/Buy");
    ShootAll("phone_nothing_to_swap");
}

TEST_F(ShotsOfItems, TheCuriosOfLaterEvents) {
    Goods::Fill(*table, "Curios", 3);
    // Goes on where SetUp stopped: slots 6 to 9 are {1, 1} to {4, 1}, the rest of the second row.
    // Starting lower would aim at slots already taken.
    int slot = 6;
    for (const char* id : {"fossil_ammonite", "geode_citrine", "oldkeys_brass", "butterflycase_blue"}) {
        Game().itemInventory->itemBoxes.front()->TryStoreItemAt({slot % 5, slot / 5}, Goods::Named(id));
        ++slot;
    }
    Game().uiManager->UpdateItemInventoryUI();
    player.Click("Inventory/Storage").PointAt(Goods::Put("crystalball_mist", *table).Object());
    ShootAll("curios");

    auto& boxes = Game().boxManager->itemBoxes;
    boxes.clear();
    boxes.push_back(Game().boxManager->MakeCheatBox(ItemTag::Parse("Curios"), ItemTag::Parse("Books")));
    // A fixed price keeps the picture the same from run to run.
    boxes.back()->price = 24;
    player.Click("HUD/Phone");
    ShootAll("phone_curios");
}

} // namespace
} // namespace gleanwick

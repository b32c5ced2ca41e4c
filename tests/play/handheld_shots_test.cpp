/*
 * Walks the game through its menus and shop screens, once laid out as a phone and once as a
 * tablet, saving pictures in German and English and measuring the touch controls on the way. Menus
 * launches the game itself, while the other tests begin with the shop that Furnish builds. Steps
 * within a test depend on each other: a click needs the screen that the previous clicks left open.
 */
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "engine/base/enum_names.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/selectable.h"
#include "engine/render/screen.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_id.h"
#include "input/camera/camera_movement.h"
#include "input/touch/device_layout.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/inventory_box.h"
#include "items/boxes/item_box.h"
#include "items/boxes/item_inventory.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "localisation/terms/brin_loca.h"
#include "support/story_test.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

class ShotsOfHandhelds : public StoryTest, public testing::WithParamInterface<DeviceLayout> {
protected:
    // Runs before the test body, so the layout is set before the game is launched or a shop
    // started.
    void SetUp() override { IsPhone() ? UsePhone() : UseTablet(); }
    static bool IsPhone() { return GetParam() == DeviceLayout::Phone; }

    // Saves files such as phone_settings_de. English comes last, so the game stays in English
    // afterwards and the size check measures the English layout only.
    void Shoot(const std::string& name) {
        // Spelling out std::pair once lets the list type be deduced; the second entry converts to
        // it.
        for (const auto& [language, code] : {std::pair{BrinLanguage::German, "de"}, {BrinLanguage::English, "en"}}) {
            SpeakIn(language);
            player.Step(2).Screenshot(fmt::format("{}_{}_{}", IsPhone() ? "phone" : "tablet", name, code));
        }
        ExpectControlsToFitAFinger(name);
    }

    static void ExpectControlsToFitAFinger(const std::string& screen) {
        for (Selectable* control : Selectable::All()) {
            Element& element = control->GetElement();
            const Element* hit = CanvasEvents::HitTest(element.ScreenRect().Center());
            // Skips controls that can't be used or whose centre is covered, for example by an open
            // dialogue. A hit on a child, such as a button's label, still counts as the control.
            if (!control->IsInteractable() || !hit || !hit->IsWithin(element)) continue;
            // Padding is added in local space before the transform, so a small icon with a
            // generous touch area is judged by that area at its real scale.
            const Vec2 size = element.LocalToScreen().Bounds(element.hitPadding.Grow({{}, element.Size()})).Size();
            // The shorter side decides: at 10 pixels per millimetre, 90 by 50 pixels gives 5.0 and
            // fails, while 90 by 60 gives 6.0 and passes. EXPECT lets the loop go on to report
            // further controls.
            EXPECT_GE(std::min(size.x, size.y) / Screen::Millimetres(1), 5.8f)
                << screen << ": " << element.Object().Path();
        }
    }

    void Furnish() {
        StartStoryShop();
        player.Use(Hands::Finger);
        Goods::Stand("RoseCarpet", {13, 14});
        table = Goods::Stand("LongTable", {14, 15});
        Goods::Put("teapot", *table);
        Goods::Fill(Goods::Stand("WhiteShelf", {22, 21}, true), "Toys", 2);
        Goods::Fill(Goods::Stand("PineShelf", {20, 24}), "Books", 2);
        Goods::Fill(Goods::Stand("ClothesRack", {10, 16}, true), "Clothes");
        Goods::Stand("Monstera", {8, 24});
        Game().shopManager->CheatSetMoney(1234);
        player.Wait(1);
    }

    // Set by Furnish, so only usable after it has run.
    Handle<Furniture> table;
};

// Names the cases after the enum value instead of an index.
INSTANTIATE_TEST_SUITE_P(, ShotsOfHandhelds, testing::Values(DeviceLayout::Phone, DeviceLayout::Tablet),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_P(ShotsOfHandhelds, Menus) {
    Launch().Use(Hands::Finger).Wait(1);
    Shoot("main_menu");
    player.Click("MainMenu/Settings").Click("Settings/general");
    Shoot("settings");
    player.Click("Settings/Back").Click("Settings/twitchSettings");
    Shoot("settings_chat");
    player.Click("Settings/Done").Click("Settings/Done").Click("MainMenu/NewGame");
    Shoot("new_game");
    player.Click("Pronouns");
    Shoot("pronouns");
    Game().LoadGame(BrinSaveGame::New("Test Shop", "Robin"));
    WaitForShop().Wait(1);
    Shoot("creator");
    player.Click("CharacterCreator/TopTab").Click(*Player::Find("CharacterCreator/Top/Grid").Children().front());
    Shoot("creator_colours");
    player.Click("CharacterCreator/Done").Wait(1);
    // Gives the main menu a saved game to offer after the restart.
    Game().saveManager->Save();
    Restart().Use(Hands::Finger).Wait(1);
    Shoot("main_menu_saved");
    player.Click("MainMenu/Load");
    Shoot("load_game");
    player.Click("LoadGames/Back").Click("MainMenu/Credits").Wait(4);
    Shoot("credits");
}

TEST_P(ShotsOfHandhelds, Handling) {
    Furnish();
    const auto box = Goods::Deliver({"suitcase", "cactus"});
    Game().itemInventory->itemBoxes.front()->TryStoreItemAt({}, Goods::Named("radio"));
    Game().itemInventory->NewBox();
    // The boxes were changed directly, not through the interface, so it is refreshed by hand.
    Game().uiManager->UpdateItemInventoryUI();
    player.Step().Click(*box->renderer).ClickAtWorld(Goods::SlotOf(*table, {3, 1}));
    Shoot("selected");
    player.Click("Inventory/Storage").Tap(table->AllRenderers().back()->Object());
    Shoot("storage");
    player.Click("ItemBin");
    Shoot("recycle");
    // The pointer stays down throughout the shot and is released only afterwards.
    player.Click("No").PointAt(box->renderer->Object()).PointerDown().Wait(0.6f);
    Shoot("hold");
    player.Wait(1).PointerUp();
    // Stocks two of every furniture type before the furniture tab is opened.
    for (FurnitureID* type : FurnitureID::GetAll()) {
        type->data.inventoryAmount = 2;
    }
    player.Click("Inventory/Furniture").Tap(table->Object());
    Shoot("furniture");
}

TEST_P(ShotsOfHandhelds, Screens) {
    Furnish();
    Game().boxManager->OnNextDay();
    player.Click("HUD/Phone").Click("Offer1");
    Shoot("messages");
    player.Click("Messages/Close").Wait(0.5f).Click("HUD/FurnitureShop");
    Shoot("furniture_shop");
    player.Click("FurnitureShop/Close").Wait(0.5f).Click("HUD/Research").Wait(0.5f);
    Shoot("research");
    player.Click("ResearchBoard/Close").Wait(0.5f).Click("HUD/Menu");
    Shoot("pause");
    player.Click("Pause/Photo").Wait(0.5f);
    Shoot("photo");
}

TEST_P(ShotsOfHandhelds, Stories) {
    Furnish();
    player.Click("WallPinboard/Board").Wait(0.5f);
    Shoot("pinboard");
    player.Click("MainPage/Calendar").Wait(0.5f);
    Shoot("calendar");
    player.Click("EventView/Back").Click("MainPage/Messages").Wait(0.5f);
    Shoot("regulars");
    player.Click("Regulars/Back").Click("MainPage/Photos").Wait(0.5f);
    Shoot("album");
    player.Click("PhotoCollection/Close").Click("MainPage/Close").Wait(0.5f);
    // Starts the conversation directly; GetNext must return one, as the result is dereferenced.
    Game().uiManager->PlayConversation(*Story().GetNext());
    player.Wait(2).Click("Dialogue/Next").Wait(2);
    Shoot("dialogue");
    ReadDialogue();
}

TEST_P(ShotsOfHandhelds, Day) {
    Furnish();
    ShopManager& shop = *Game().shopManager;
    player.Click("HUD/OpenShop").Wait(1.5f);
    Shoot("points");
    player.Click("ShopPoints/Close").Wait(1);
    shop.CloseShop();
    player.WaitFor("HUD/EndDay", 200);
    // Fixed figures keep the summary independent of what customers really bought. They are set
    // after closing and before the click on EndDay, and fields not named here fall back to their
    // defaults.
    shop.stats = {.customers = 14, .itemsSold = 23, .moneyReceived = 1284, .itemList = table->GetAllItems()};
    player.Click("HUD/EndDay").Wait(5);
    Shoot("end_of_day");
}

} // namespace
} // namespace gleanwick

#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/canvas/text_field.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"
#include "support/goods.h"
#include "support/twitch_test.h"

namespace gleanwick {
namespace {

// Emoji sequences, right-to-left and CJK letters that a player or a viewer may well type.
constexpr const char* FlagShop = "Flag 🇩🇪 Shop";
constexpr const char* Flag = "🇩🇪";
constexpr const char* Mixed = "Ada 🇯🇵👋🏽👩‍👩‍👧 店 مرحبا";

class OutsideText : public GameTest {
protected:
    static const std::string& ShopName() { return Game().shopManager->ShopName; }
};

TEST_F(OutsideText, AShopNamedWithAFlagStartsShowsAndLoads) {
    Launch();
    Play(BrinSaveGame::New(FlagShop, Flag));
    EXPECT_TRUE(Game().saveManager->Save());

    Restart().WaitFor("MainMenu/Continue");
    EXPECT_EQ(Player::TextOf("Continue/ShopName"), FlagShop);
    player.Click("MainMenu/Continue");
    WaitForShop();
    EXPECT_EQ(ShopName(), FlagShop);
    player.Wait(1);
}

TEST_F(OutsideText, AFlagCanBeTypedIntoTheNewGameFields) {
    Launch().Click("MainMenu/NewGame").Click("NewGame/ShopName").Type(FlagShop);
    player.Step(3);
    EXPECT_EQ(Player::Find("NewGame/ShopName").Get<TextField>()->GetText(), FlagShop);
    player.Click("NewGame/PlayerName").Type(Mixed).Step(3).Click("NewGame/Start");
    WaitForShop();
    EXPECT_EQ(ShopName(), FlagShop);
    EXPECT_TRUE(Game().saveManager->Save());
    Restart().WaitFor("MainMenu/Continue");
    EXPECT_EQ(Player::TextOf("Continue/ShopName"), FlagShop);
}

class OutsideChat : public TwitchTest {};
class ShotsOutsideText : public TwitchTest {};

TEST_F(OutsideChat, AVisitorWithAFlagInTheNameShowsItsNamePlate) {
    StartShop();
    Connect();
    Goods::Put("teapot", Goods::Stand("WoodenTable", {15, 16}));
    player.Click("HUD/OpenShop");
    // A tag value holds no space (the line would end its tags there).
    ViewerSays(1, "!visit", "Ada🇯🇵👋🏽👩‍👩‍👧店مرحبا");
    ViewerSays(2, "!visit", Flag);
    player.WaitUntil([] { return Player::Sees("ViewerName"); });
    for (int frame = 0; frame < 60; ++frame) {
        player.Step();
        Graphics::BuildFrame();
    }
    EXPECT_GT(Player::Find("ViewerName").Get<WorldText>()->Size().x, 0);
}

// Colour emoji next to Latin, CJK, Arabic, Hebrew, Thai and Devanagari letters: in the load list, on the HUD and on
// visitors' plates.
TEST_F(ShotsOutsideText, LoadListHudAndNamePlates) {
    Launch();
    for (const auto& [shop, keeper] : {std::pair{"Bits 🇯🇵🇧🇷 1️⃣ Bobs", "Robin"},
                                       {"Ada's 👩‍👩‍👧 店 مرحبا", "שלום Eve"},
                                       {"ร้านสมศักดิ์ नमस्ते", "प्रिया"},
                                       {FlagShop, Flag}}) {
        Play(BrinSaveGame::New(shop, keeper));
        Game().saveManager->Save();
        Restart();
    }
    player.Click("MainMenu/Load");
    player.Screenshot("outside_text_load");
    player.Click("LoadGames/Back");
    Play(BrinSaveGame::New(FlagShop, Flag));
    Connect();
    Goods::Put("teapot", Goods::Stand("WoodenTable", {15, 16}));
    player.Click("HUD/OpenShop");
    ViewerSays(1, "!visit", "Kai🇩🇪👋🏽");
    ViewerSays(2, "!visit", "👩‍👩‍👧Familie");
    ViewerSays(3, "!visit", "ليلى🇯🇵学");
    player.WaitUntil([] { return Player::Sees("ViewerName"); }).Wait(12);
    player.Screenshot("outside_text_hud_and_visitors");
}

} // namespace
} // namespace gleanwick

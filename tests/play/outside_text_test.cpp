#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/persistence/savegame_utils.h"
#include "core/shop/shop_manager.h"
#include "engine/base/utf8.h"
#include "engine/canvas/text_field.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/text/shaped_text.h"
#include "engine/text/world_text.h"
#include "support/goods.h"
#include "support/twitch_test.h"

namespace gleanwick {
namespace {

// Emoji sequences, right-to-left and CJK letters that a player or a viewer may well type.
constexpr const char* FlagShop = "Flag 🇩🇪 Shop";
constexpr const char* Flag = "🇩🇪";
constexpr const char* Mixed = "Ada 🇯🇵👋🏽👩‍👩‍👧 店 مرحبا";

/// The characters of a text from left to right as they are drawn, without those that show nothing.
std::string ShownInOrder(const std::string& markup) {
    const ShapedText text{ParseMarkup(markup), Font::Rounded, false};
    std::string shown;
    for (const auto& line : text.Wrap(ShapedText::Unlimited)) {
        if (!shown.empty()) shown += '\n';
        for (const size_t i : text.VisualOrder(line)) {
            size_t at = text.Glyphs()[i].byte;
            const char32_t character = Utf8::Next(markup, at);
            if (!Utf8::IsIgnorable(character)) Utf8::Append(shown, character);
        }
    }
    return shown;
}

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

// A file that anyone may have written holds controls that would reverse the name, or what is shown after it, and line
// ends of every kind.
TEST_F(OutsideText, NamesFromASaveLoseTheirStrayDirectionsAndKeepToOneLine) {
    Launch();
    Play(BrinSaveGame::New("\u202eAnna's\u2028Shop", "\u202bLee\r\nBo\u2069"));
    EXPECT_TRUE(Game().saveManager->Save());

    Restart().WaitFor("MainMenu/Continue");
    EXPECT_EQ(Player::TextOf("Continue/ShopName"), "Anna's Shop");
    EXPECT_EQ(ShownInOrder(Player::TextOf("Continue/ShopName")), "Anna's Shop");
    player.Click("MainMenu/Continue");
    WaitForShop();
    EXPECT_EQ(ShopName(), "Anna's Shop");
    EXPECT_EQ(Game().shopManager->PlayerName, "Lee Bo");
}

// A control typed (or pasted) into a name that pairs with nothing would turn round the rest of every line that shows
// the name; the name is kept and shown as the save would give it back.
TEST_F(OutsideText, ATypedNameLosesItsStrayDirectionsAsASavedOneDoes) {
    Launch().Click("MainMenu/NewGame").Click("NewGame/ShopName").Type("\u202eAnna's Shop");
    player.Click("NewGame/PlayerName").Type("Lee\u2067 Bo").Step(3).Click("NewGame/Start");
    WaitForShop().Click("CharacterCreator/Done");
    EXPECT_EQ(ShopName(), "Anna's Shop");
    EXPECT_EQ(Game().shopManager->PlayerName, "Lee Bo");
    EXPECT_EQ(ShownInOrder(Player::TextOf("HUD/ShopName")), "Anna's Shop");

    // Renamed in the settings, the save's header takes the name as the shop does.
    player.Press("Escape").Click("Pause/Settings").Step(2).Click("Settings/shop");
    player.Click("Settings/ShopName").Type("\u202eBo's").Press("Enter");
    EXPECT_EQ(ShopName(), "Bo's");
    EXPECT_EQ(Game().saveManager->Savegame()->metaData.shopName, "Bo's");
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

// Typed a code point at a time, as a keyboard of the script sends them, a name stops at the limit between whole
// letters: the marks, jamo, skin tones and joiners of a letter that did not fit go with it.
TEST_F(OutsideText, AComplexScriptTypedACodePointAtATimeStopsAtTheLimitBetweenWholeLetters) {
    Launch().Click("MainMenu/NewGame").Click("NewGame/ShopName");
    TextField& field = *Player::Find("NewGame/ShopName").Get<TextField>();
    const std::pair<const char*, std::string> words[] = {
        {"Devanagari", "दुकान"},     {"Devanagari conjunct", "क्ष"},
        {"Thai", "ร้านค้า"},          {"Hangul jamo", "\u1100\u1161\u11A8\u1102\u1175"},
        {"skin tones", "👍🏽👋🏿"}, {"joined emoji", "👩‍👩‍👧👨🏾‍🤝‍👨🏻"},
    };
    for (const auto& [script, word] : words) {
        SCOPED_TRACE(script);
        field.SetText("");
        std::string typed;
        while (Utf8::Graphemes(typed) <= SavegameUtils::LongestName + 2)
            typed += word;
        for (const char32_t character : Utf8::Decode(typed)) {
            std::string one;
            Utf8::Append(one, character);
            player.Type(one);
        }
        EXPECT_EQ(field.GetText(), Utf8::LeftGraphemes(typed, SavegameUtils::LongestName));
    }
}

class OutsideChat : public TwitchTest {};
class ShotsOutsideText : public TwitchTest {};

// A viewer's name is laid out as a run of its own, as chat clients show it: a stray override in it turns nothing round.
TEST_F(OutsideChat, AViewersNameReversesNothingOnItsPlate) {
    StartShop();
    Connect();
    Goods::Put("teapot", Goods::Stand("WoodenTable", {15, 16}));
    player.Click("HUD/OpenShop");
    ViewerSays(1, "!visit", "\u202eAnna");
    player.WaitUntil([] { return Player::Sees("ViewerName"); });
    EXPECT_EQ(ShownInOrder(Player::Find("ViewerName").Get<WorldText>()->GetText()), "Anna");
}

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

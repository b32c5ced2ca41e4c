/*
 * Plays the menus with mouse, keyboard and gamepad and checks what they show, sound, store and
 * load. Many scenarios save shops, restart the game and then compare the screens with the loaded
 * header or with the files on disk. Some alter files in between, or while the list is open, to see
 * how damaged, deleted or oddly stamped saves are told of. The parameterised scenarios run once
 * for each kind of hands and leave the difference to small helpers. Arguments and data folders are
 * set before the launch or restart that is to meet them.
 */
#include "core/persistence/brin_save_game.h"
#include "core/persistence/file_time.h"
#include "core/persistence/game_settings.h"
#include "core/persistence/save_manager.h"
#include "core/persistence/store_file_io.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/enum_names.h"
#include "engine/base/scope_exit.h"
#include "engine/base/strings.h"
#include "engine/canvas/element.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_faults.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "engine/io/files.h"
#include "engine/io/system.h"
#include "engine/render/screen.h"
#include "input/actions/brin_input.h"
#include "input/navigation/virtual_cursor.h"
#include "localisation/terms/brin_loca.h"
#include "support/game_test.h"
#include "support/goods.h"
#include "ui/menus/credits_ui.h"
#include "ui/menus/startup_manager.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <map>

namespace gleanwick {
namespace {

class MenuTest : public GameTest {
protected:
    // Saves each shop in a run of its own, in the order given, and ends in a freshly restarted
    // game. The last name is therefore the newest: after {"Old", "Middle", "Newest"} the list has
    // Newest in slot 0 and Old in slot 2.
    void SaveShops(std::initializer_list<std::string> names) {
        Launch();
        for (const std::string& name : names) {
            Play(BrinSaveGame::New(name, "Robin"));
            Game().saveManager->Save();
            Restart();
        }
    }

    // Looks the list up anew at each call, so once the first shop is deleted, Slot(0) is the one
    // that followed it. The load screen has to be open, and an index past the end throws.
    static SceneObject& Slot(size_t index) { return *Player::Find("LoadGames/Slots").Children().at(index); }
    // Needs a loaded shop, as the save is null when none could be loaded.
    static const BrinSaveGameMetaData& Header() { return Game().saveManager->Savegame()->metaData; }
    static GameState State() { return Game().stateManager->CurrentGameState(); }
};

/// Each scenario runs with the mouse alone and with the gamepad alone.
class Menus : public MenuTest, public testing::WithParamInterface<Hands> {
protected:
    bool IsGamepad() const { return GetParam() == Hands::Gamepad; }

    // The gamepad's button acts on whatever is open and needs no path. The mouse needs a Back
    // button on the named screen, which the top page of the settings does not have.
    void GoBack(const std::string& screen) {
        IsGamepad() ? player.PressPad("buttonEast") : player.Click(screen + "/Back");
    }

    // Zero means the left end of the slider, not always the value 0: the cursor speed reads 80
    // there.
    void SlideToZero(const std::string& path) {
        // The stick has no path of its own, so the slider must be pointed at before it is tilted.
        player.PointAt(path);
        if (IsGamepad()) {
            // Held to the left long enough to run the whole way down, then let go, so that the
            // tilt does not go on into the next step.
            player.Tilt("rightStick", {-1, 0}).Wait(1.1f).Tilt("rightStick", {});
        } else {
            // Dropped at the left edge of the screen, beyond the slider's own end, so where the
            // slider starts does not matter.
            player.Drag(Player::PixelOf(Player::Find(path)), {0, 500});
        }
    }
};

// With an empty prefix and the enum's name as suffix, a run is called
// Menus.DeletingTheLastShopHidesContinueAndLoad/Gamepad, for example.
INSTANTIATE_TEST_SUITE_P(, Menus, testing::Values(Hands::Mouse, Hands::Gamepad),
                         [](const auto& run) { return std::string(EnumName(run.param)); });

TEST_P(Menus, ANewShopStartsWithWhatWasChosen) {
    Launch().Use(GetParam()).WaitFor("MainMenu/NewGame");
    // Nothing has been saved and no links are set up, so none of these buttons has anything to
    // lead to.
    for (const char* absent : {"MainMenu/Continue", "MainMenu/Load", "MainMenu/Website", "MainMenu/Feedback"}) {
        EXPECT_FALSE(Player::Sees(absent)) << absent;
    }
    player.Click("MainMenu/NewGame").Click("Pronouns").Click("Option2");
    EXPECT_EQ(Player::Sees("NewGame/Back/Glyph"), IsGamepad());
    if (IsGamepad()) {
        EXPECT_EQ(Player::Find("NewGame/Back/Glyph").Get<Image>()->GetSprite(),
                  BrinInput::TryGetGlyph("Interface/Cancel"));
    }
    // The counter runs on through the whole run, so only the difference across the step tells what
    // it played.
    const int backsBefore = Audio::TimesPlayed("ui/back");
    GoBack("NewGame");
    EXPECT_EQ(Audio::TimesPlayed("ui/back"), backsBefore + 1);
    player.Click("MainMenu/NewGame");
    // The choice made before going back is still there when the screen is opened again.
    EXPECT_EQ(Player::TextOf("Pronouns"), "she / her");

    player.Click("RandomShopName").Click("Pronouns").Click("Option1").Click("SkipTutorial");
    // The name is random, so it is read from its field before the click on Start leaves the
    // screen.
    const std::string shopName = Player::Find("NewGame/ShopName").Get<TextField>()->GetText();
    player.Click("NewGame/Start");
    WaitForShop();
    EXPECT_EQ(Header().shopName, shopName);
    EXPECT_EQ(Header().pronouns, PlayerPronouns::NonBinary);
    EXPECT_FALSE(Game().saveManager->Savegame()->tutorial.tutorialActive);
}

TEST_F(MenuTest, EverySlotTellsTheDayItsShopHasReached) {
    Launch();
    for (const auto& [name, day] : {std::pair{"Early", 3}, {"Later", 17}}) {
        Play(BrinSaveGame::New(name, "Robin"));
        // Set directly instead of playing through the days. The saved header is what the slots and
        // the card read after the restart.
        Game().shopManager->day = day;
        Game().saveManager->Save();
        Restart();
    }
    // A slot holds several texts, so the day is found by its object's name. The fallback gives a
    // readable mismatch when there is none.
    const auto dayOf = [](const SceneObject& slot) {
        for (const Text* text : slot.GetAllInChildren<Text>()) {
            if (text->Object().name == "Day") return text->GetText();
        }
        return std::string("no day");
    };
    player.WaitFor("MainMenu/Continue");
    EXPECT_EQ(dayOf(Player::Find("MainMenu/Continue")), "Day 17");
    player.Click("MainMenu/Load");
    EXPECT_EQ(dayOf(Slot(0)), "Day 17");
    EXPECT_EQ(dayOf(Slot(1)), "Day 3");
    // The list stays open while the language changes, so its texts have to follow without being
    // built by a new visit.
    SpeakIn(BrinLanguage::German);
    player.Step();
    EXPECT_EQ(dayOf(Slot(1)), "Tag 3");
    EXPECT_THAT(FindLayoutFaults(), testing::IsEmpty());
}

TEST_P(Menus, ShopsAreListedNewestFirstDeletedAndLoaded) {
    SaveShops({"Old", "Middle", "Newest"});
    player.Use(GetParam()).WaitFor("MainMenu/Continue");
    EXPECT_EQ(Player::TextOf("Continue/ShopName"), "Newest");
    player.Click("MainMenu/Load").Click(*Slot(0).Find("Row/Delete")).Click("DeletePopup/No");
    // After the No the same slot still holds Newest, and only now is it deleted. The list is then
    // Middle, Old.
    player.Click(*Slot(0).Find("Row/Delete")).Click("DeletePopup/Yes");
    const int backsBefore = Audio::TimesPlayed("ui/back");
    const int clicksBefore = Audio::TimesPlayed("ui/click");
    GoBack("LoadGames");
    EXPECT_EQ(Player::TextOf("Continue/ShopName"), "Middle");
    EXPECT_EQ(Audio::TimesPlayed("ui/back"), backsBefore + 1) << "going back sounds as going back, not as a click";
    EXPECT_EQ(Audio::TimesPlayed("ui/click"), clicksBefore);

    // After a restart the list comes from disk, so this shows that the deletion reached it. Slot 1
    // of the two that are left is Old.
    Restart().Use(GetParam()).Click("MainMenu/Load");
    ASSERT_EQ(Player::Find("LoadGames/Slots").Children().size(), 2U);
    player.Click(*Slot(1).Find("Row/Play"));
    WaitForShop();
    EXPECT_EQ(Header().shopName, "Old");
}

TEST_P(Menus, DeletingTheLastShopHidesContinueAndLoad) {
    SaveShops({"Only"});
    player.Use(GetParam())
        .Click("MainMenu/Load")
        .Click("Slots/Delete")
        .Click("DeletePopup/Yes")
        .Click("LoadGames/Back");
    // Looked at without a restart: the main menu has to notice by itself that the last shop is
    // gone.
    EXPECT_FALSE(Player::Sees("MainMenu/Continue") || Player::Sees("MainMenu/Load"));
    player.Click("MainMenu/Quit");
    EXPECT_TRUE(Engine::IsQuitting());
}

TEST_P(Menus, SettingsTakeEffectAtOnceAndSurviveARestart) {
    Launch().Use(GetParam()).Click("MainMenu/Settings");
    EXPECT_EQ(State(), GameState::Settings);
    // From the main menu there is no shop to set up, no privacy address is given, and the top page
    // has no page above it.
    EXPECT_FALSE(Player::Sees("Settings/shop") || Player::Sees("Settings/privacySettingsClicked") ||
                 Player::Sees("Settings/Back"));

    // Option1 is German, which the title shows at once as "Allgemein".
    player.Click("Settings/general").Click("Language").Click("Option1").Click("ClearFont").Click("ShowControlHints");
    player.Click("UseScreenEdgeCameraMovement");
    SlideToZero("VirtualCursorSpeed");
    SlideToZero("Saturation");
    EXPECT_TRUE(BrinInput::Instance().useScreenEdgeMovement);
    EXPECT_FLOAT_EQ(BrinInput::GetVirtualCursor().CurrentSpeed(), 80);
    EXPECT_EQ(Player::TextOf("Settings/Title"), "Allgemein");
    EXPECT_EQ(Player::Find("Settings/Title").Get<Text>()->GetFont(), Font::Clear);
    EXPECT_EQ(Screen::Saturation(), 0);
    GoBack("Settings");
    player.Click("Settings/audio");
    // The main volume goes first, and the music and effects buses must still read above zero after
    // it: each bus reports its own setting, not what is left of it after the main one.
    for (const auto& [slider, bus] :
         {std::pair{"mainVolume", "bus:/"}, {"musicVolume", "bus:/MX"}, {"soundEffectsVolume", "bus:/SFX"}}) {
        EXPECT_GT(Audio::BusVolume(bus), 0) << bus;
        SlideToZero(slider);
        EXPECT_EQ(Audio::BusVolume(bus), 0) << bus;
    }
    GoBack("Settings");
    player.Click("Settings/twitchSettings").Click("maxBoxesPerDay/Increase").Click("Settings/Done");
    EXPECT_EQ(Player::TextOf("Settings/Title"), "Einstellungen");
    player.Click("Settings/Done");
    EXPECT_EQ(State(), GameState::Menu);

    // A new run has only the settings file to go by, so all that follows was written and read
    // back.
    Restart().WaitFor("MainMenu");
    EXPECT_EQ(Player::TextOf("MainMenu/Quit"), "Beenden");
    EXPECT_EQ(Player::Find("MainMenu/Quit").GetInChildren<Text>()->GetFont(), Font::Clear);
    EXPECT_EQ(Screen::Saturation(), 0);
    EXPECT_EQ(Audio::BusVolume("bus:/MX"), 0);
    EXPECT_FALSE(GameSettings::Instance().general.ShowControlHints);
    EXPECT_EQ(GameSettings::Instance().twitchSettings.maxBoxesPerDay, 4);

    player.Use(GetParam()).Click("MainMenu/Settings");
    const int backsBefore = Audio::TimesPlayed("ui/back");
    // The mouse has no Back button to click on the top page, so that run leaves by the keyboard.
    IsGamepad() ? player.PressPad("buttonEast") : player.Press("Escape");
    EXPECT_EQ(State(), GameState::Menu);
    EXPECT_EQ(Audio::TimesPlayed("ui/back"), backsBefore + 1) << "leaving from the top page sounds as going back";
}

TEST_F(MenuTest, DoneSaysWhereItLeadsAndALongVersionWrapsBetweenTheButtons) {
    Launch().Click("MainMenu/Settings");
    // A development build names its branch, its date and its flags.
    const std::string version = "1.0.94516066 - a-rather-long-development-branch-name-for-testing - 2026-12-30 - 4211"
                                "<br>Flags: Beta, Playtest, Windows, Steam";
    // Writes the long version in again on every call, so the check does not depend on the label
    // keeping it when the page changes. It compares the drawn letters, brought to screen
    // coordinates, with the buttons, because the label's own box says nothing about where the
    // wrapped lines really run. Back is skipped on the top page, where it is not shown.
    const auto versionIsClear = [&] {
        Player::Find("Settings/Version").Get<Text>()->SetText(version);
        player.Step();
        EXPECT_THAT(FindLayoutFaults(), testing::IsEmpty());
        Element& line = Element::Of(Player::Find("Settings/Version"));
        const Rect ink = line.LocalToScreen().Bounds(line.Object().Get<Text>()->InkRect());
        for (const char* button : {"Settings/Done", "Settings/Back"}) {
            if (Player::Sees(button)) EXPECT_FALSE(ink.Overlaps(Element::Of(Player::Find(button)).ScreenRect()));
        }
    };
    versionIsClear();
    EXPECT_EQ(Player::TextOf("Settings/Done"), "Done");

    player.Click("Settings/general");
    versionIsClear();
    EXPECT_EQ(Player::TextOf("Settings/Done"), "Save") << "below the top page it leads one page up, as Back does";
    player.Click("Settings/Done");
    EXPECT_EQ(Player::TextOf("Settings/Title"), "Settings");
    EXPECT_EQ(Player::TextOf("Settings/Done"), "Done");
    player.Click("Settings/Done");
    EXPECT_EQ(State(), GameState::Menu);
}

TEST_F(MenuTest, APageBringsItsNumbersIntoRangeAndKeepsAnUnlistedChoice) {
    Launch();
    // Out of range on purpose: opening the page brings the 9 down to 5, before anything on it is
    // touched.
    GameSettings::Instance().twitchSettings.maxBoxesPerDay = 9;
    // None is not among the choices. The page shows English for it but must leave the setting
    // alone until the player picks something.
    GameSettings::Instance().general.Language = BrinLanguage::None;
    player.Click("MainMenu/Settings").Click("Settings/twitchSettings");
    EXPECT_EQ(GameSettings::Instance().twitchSettings.maxBoxesPerDay, 5);
    player.Click("Settings/Back").Click("Settings/general");
    EXPECT_EQ(Player::TextOf("Language"), "English");
    EXPECT_EQ(GameSettings::Instance().general.Language, BrinLanguage::None);
    player.Click("Language").Click("Option1");
    EXPECT_EQ(LoggedLines("[Settings] Dropdown change BrinLanguage true").size(), 1U);
}

TEST_P(Menus, SavingSaysSoAndLeavingAfterItFearsOnlyForWhatCameSince) {
    StartShop();
    player.Use(GetParam());
    const auto pause = [this] { IsGamepad() ? player.PressPad("start") : player.Press("Escape"); };
    // The comma clicks Quit first and then reads the text of the popup that this opens. The popup
    // stays open, so whoever goes on has to cancel it.
    const auto leaving = [this] { return player.Click("Pause/Quit"), Player::TextOf("QuitPopup/Text"); };
    pause();
    EXPECT_EQ(leaving(), BrinLoca::Translate("Game/QuitText")) << "a new shop that was never saved";
    // Saving also closes the pause menu, which is why the state is Game again and the next step
    // has to pause anew.
    player.Click("QuitPopup/Cancel").Click("Pause/Save").Step(2);
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_EQ(Player::TextOf("SavedNote"), BrinLoca::Translate("Game/PauseSaved"));

    pause();
    EXPECT_EQ(leaving(), BrinLoca::Translate("Game/QuitTextJustSaved"));
    // Three seconds are enough for the note about the save to disappear by itself.
    player.Click("QuitPopup/Cancel").Click("Pause/Resume").Wait(3);
    EXPECT_FALSE(Player::Sees("SavedNote"));
    EXPECT_EQ(State(), GameState::Game);

    // The new run starts a day after the last, so the save it loads no longer counts as just made
    // and the popup gives its full warning again.
    Restart();
    Play(Game().saveManager->GetNewestSavegame()->GetSavegame());
    player.Use(GetParam());
    pause();
    EXPECT_EQ(leaving(), BrinLoca::Translate("Game/QuitText")) << "a day later, in the next run";
}

// A shop saved a moment ago on its second day is no new shop.
TEST_P(Menus, TheContinueCardTellsHowLongAgoTheShopWasSaved) {
    StartShop();
    Game().shopManager->NextDay();
    player.Use(GetParam());
    const auto pause = [this] { IsGamepad() ? player.PressPad("start") : player.Press("Escape"); };
    pause();
    player.Click("Pause/Save").Step(2);
    // Saving left the pause menu, so it is opened a second time to quit.
    pause();
    player.Click("Pause/Quit").Click("QuitPopup/Confirm").WaitFor("MainMenu/Continue");
    EXPECT_THAT(Player::TextOf("Continue/Description"), testing::EndsWith("<br>Just now"));
    // The card is already on screen and has to change its wording in place.
    SpeakIn(BrinLanguage::German);
    EXPECT_THAT(Player::TextOf("Continue/Description"), testing::EndsWith("<br>Gerade eben"));
}

TEST_P(Menus, CreditsCanBeSkippedOnceTheyMove) {
    // Escape comes before the credits move and must do nothing, which the state five seconds later
    // shows. It is a key, so the hands under test are taken up again after it.
    Launch().Use(GetParam()).Click("MainMenu/Credits").Press("Escape").Use(GetParam()).Wait(5);
    EXPECT_EQ(State(), GameState::Credits);
    player.Click("Credits/Skip").WaitFor("MainMenu", 5);
    EXPECT_EQ(State(), GameState::Menu);
}

TEST_F(MenuTest, CreditsEndByThemselvesAndAtOnceWhenEmpty) {
    Launch().Click("MainMenu/Credits");
    CreditsUI& credits = *Player::Find("Credits").Get<CreditsUI>();
    // Long frames keep the roll short to run: a minute of credits takes 240 steps.
    player.frameTime = 0.25f;
    // At the end of the announced time the credits are still up, and they must leave within the
    // ten seconds that follow.
    player.Wait(credits.totalSecondsToDisplay);
    EXPECT_EQ(State(), GameState::Credits);
    player.WaitFor("MainMenu", 10);
    // The screen object outlives its closing, so emptying its entries here affects the next
    // opening, which then has to return to the menu within three frames.
    credits.settings.entries.clear();
    player.Click("MainMenu/Credits").Step(3);
    EXPECT_TRUE(Player::Sees("MainMenu"));
}

TEST(Credits, TaggedLinesBecomeLinesAndTheRestIsSkipped) {
    CodeCreditsEntry entry;
    // Five strings give two lines. The heading becomes the first, and the third string becomes a
    // single line named B. The empty string, the unknown div and the p closed by an h2 give none.
    entry.FillFromCode({"<h1>A</h1>", "", "<entry>B</entry><p>C</p>", "<div>D</div>", "<p>E</h2>"});
    ASSERT_EQ(entry.lines.size(), 2U);
    EXPECT_EQ(entry.lines[0].type, CodeCreditsEntryType::H1);
    EXPECT_EQ(entry.lines[1].name, "B");
}

TEST_F(MenuTest, TheSplashShowsOnePageAndSkipsThoseOfOtherPlatforms) {
    Boot();
    // The page is still up after 2.3 seconds, and the menu follows within another 1.5.
    player.WaitFor("Splash/Logo").Wait(2.3f);
    EXPECT_TRUE(Player::Sees("Splash"));
    player.WaitFor("MainMenu", 1.5f);
    EXPECT_FALSE(Player::Sees("BetaOverlay"));

    arguments = {"-brindlewood", "vexa"};
    Boot();
    player.WaitFor("Splash/Logo");
    // Changed while the logo is already up, on a page now meant for another platform only. The
    // menu must come within 2 seconds, sooner than the 2.3 for which the page stood above.
    Player::Find("Splash/Logo").Get<StartupAction>()->enabledOnPlatform = {PlatformFlags::Switch};
    player.WaitFor("MainMenu", 2);
    EXPECT_EQ(LoggedLines("[Startup] Trigger on should appear").size(), 1U);
    EXPECT_TRUE(Player::Sees("BetaOverlay"));
}

TEST_F(MenuTest, TypedNamesAreLiteralLimitedAndLongEnough) {
    Launch().Click("MainMenu/NewGame").Click("NewGame/ShopName").Type("<size=9>ab</size>");
    const Selectable& start = *Player::Find("NewGame/Start").Get<Selectable>();
    EXPECT_FALSE(start.interactable);
    // A letter with its marks, a syllable and a family each count as one letter, here as in the settings.
    const auto letters = [](int count) {
        // Taken in turn, so letters(4) ends with the first kind again. They have 3, 3 and 5 code
        // points, which makes letters(40) 146 code points long: a limit that counted those instead
        // of visible letters would cut far earlier.
        const std::array<std::string, 3> each{"e\u0301\u0323", "กี่", "👨\u200D👩\u200D👧"};
        std::string text;
        for (int i = 0; i < count; ++i)
            text += each.at(static_cast<size_t>(i % 3));
        return text;
    };
    // Typed on behind the "ab" that is left of the first text. The name is full at 25 letters, so
    // 23 of these 40 are kept and the rest are dropped. The player's name then gets only
    // characters that show nothing.
    player.Type(letters(40)).Click("NewGame/PlayerName").Type("\u200B \u2060\u00AD");
    EXPECT_FALSE(start.interactable) << "a name that shows nothing";
    // Selecting all first replaces the invisible characters instead of adding to them.
    player.PressWithControl("a").Type("<br>General/Yes").Click("NewGame/Start");
    WaitForShop();
    EXPECT_TRUE(Game().saveManager->Save());

    Restart().WaitFor("MainMenu/Continue");
    EXPECT_EQ(Player::TextOf("Continue/ShopName"), "ab" + letters(23));
    // The card's text uses br for its own line break, so the typed one has to arrive escaped. Only
    // the second br here is a real break.
    EXPECT_THAT(Player::TextOf("Continue/Description"), testing::StartsWith(Literal("<br>General/Yes") + "<br>"));

    player.Click("MainMenu/Continue");
    WaitForShop();
    player.Press("Escape").Click("Pause/Settings").Step(2).Click("Settings/shop");
    // Here typing replaces the name that the field held: nothing of the old one is left in the 25
    // letters that are kept.
    player.Click("Settings/PlayerName").Type(letters(40)).Press("Enter");
    EXPECT_EQ(Header().playerName, letters(25));
    // A name that shows nothing is refused on Enter. The header keeps the old name, and the field
    // has to show it again too.
    player.Click("Settings/ShopName").Type("\u200B  ").Press("Enter");
    EXPECT_EQ(Header().shopName, "ab" + letters(23));
    EXPECT_EQ(Player::Find("Settings/ShopName").Get<TextField>()->GetText(), "ab" + letters(23));
}

TEST_F(MenuTest, ARefusedNameShowsTheKeptOneWholeEvenWhenItIsLongerThanTheLimit) {
    // 39 letters, more than the 25 that can be typed. The save is made directly, so no field has
    // cut the name.
    const std::string older = "Older saves took names of forty letters"; // and keep them
    SaveShops({older});
    player.Click("MainMenu/Continue");
    WaitForShop();
    player.Press("Escape").Click("Pause/Settings").Step(2).Click("Settings/shop");
    EXPECT_EQ(Player::Find("Settings/ShopName").Get<TextField>()->GetText(), older);
    // Refusing puts the old name back into the field, and this must not pass through the limit on
    // typing, which would leave 25 of its 39 letters.
    player.Click("Settings/ShopName").Type("\u200B").Press("Enter");
    EXPECT_EQ(Header().shopName, older);
    EXPECT_EQ(Player::Find("Settings/ShopName").Get<TextField>()->GetText(), older);
}

TEST_F(MenuTest, ABrokenByteInANameShowsAsAReplacementAndTheShopLoads) {
    SaveShops({"Broken"});
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
        if (entry.is_regular_file() && entry.path().parent_path().filename() == "Savegame") {
            std::string text = Files::Read(entry.path().string());
            // 8 is the name's length with its quotes. The byte ff never occurs in valid UTF-8, so
            // it has to be replaced on reading while the rest of the name stays.
            text.replace(text.find("\"Broken\""), 8, "\"Bro\xffken\"");
            Files::Write(entry.path().string(), text);
        }
    }
    Restart().WaitFor("MainMenu/Continue");
    EXPECT_EQ(Player::TextOf("Continue/ShopName"), "Bro\uFFFDken");
    player.Click("MainMenu/Continue");
    WaitForShop();
    EXPECT_EQ(Header().shopName, "Bro\uFFFDken");
}

TEST_F(MenuTest, ASaveThatCannotBeReadIsNotLoaded) {
    SaveShops({"Broken"});
    player.Click("MainMenu/Load");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
        if (entry.is_regular_file() && entry.path().parent_path().filename() == "Savegame") {
            // In the middle, where the list does not look.
            std::fstream(entry.path()).seekp(static_cast<std::streamoff>(entry.file_size() * 3 / 4)) << "\n}}}]]]\n";
        }
    }
    AllowLoggedError("");
    player.Click("Slots/Play");
    EXPECT_EQ(Player::TextOf("DamagedPopup/ShopName"), "Broken");
    player.Click("DamagedPopup/Okay");
    // The failed attempt leaves its mark on the slot, which did not know of the damage before.
    EXPECT_THAT(Player::TextOf("Slot/Description"), testing::HasSubstr(BrinLoca::Translate("Menu/Damaged")));
    // Continue offers the same save and has to end in the same popup, not in a half-loaded shop.
    player.Click("LoadGames/Back").Click("MainMenu/Continue").Wait(2);
    EXPECT_EQ(Player::TextOf("DamagedPopup/ShopName"), "Broken");
    EXPECT_THAT(Player::TextOf("Continue/Description"), testing::HasSubstr(BrinLoca::Translate("Menu/Damaged")));
    player.Click("DamagedPopup/Okay");
    EXPECT_EQ(Game().saveManager->Savegame(), nullptr);
    EXPECT_TRUE(Player::Sees("MainMenu"));
}

TEST_F(MenuTest, APlaytestRunNeitherSeesNorChangesTheRealShops) {
    // The real run's saves, settings, store and log, file by file.
    const auto realFiles = [this] {
        std::map<std::string, std::string> files;
        for (const std::string& file : Files::List(dataFolder.Path(), Files::Depth::WithSubfolders)) {
            if ((file.starts_with("Android/") && !file.starts_with("Android/Logs/")) || file.starts_with("Store/") ||
                file == "Player.log") {
                files[file] = Files::Read(dataFolder.Path() + "/" + file);
            }
        }
        return files;
    };
    SaveShops({"Real"});
    // The game is shut down before the files are read, so that writes made at its end are in the
    // picture too.
    Shutdown();
    const auto before = realFiles();
    // Makes sure that the store's copy of the real shop is among the files compared. Without it
    // the comparison below could pass while saying nothing about the store.
    ASSERT_EQ(std::ranges::count_if(before, [](const auto& file) { return file.first.ends_with(".saved"); }), 1);

    arguments = {"-Brindlewood-Playtest"};
    Launch();
    EXPECT_FALSE(Player::Sees("MainMenu/Continue") || Player::Sees("MainMenu/Load"));
    Play(BrinSaveGame::New("Trial", "Robin")).Wait(3).Press("Escape").Click("Pause/Save").Step(2);
    player.Wait(1).Press("Escape").Click("Pause/Quit").Click("QuitPopup/Confirm").Wait(3);
    player.Click("MainMenu/Quit");
    Shutdown();
    const auto after = realFiles();
    for (const auto& [file, bytes] : before) {
        EXPECT_TRUE(after.contains(file) && after.at(file) == bytes) << file << " changed";
    }
    // The loop finds files that changed or went away, and the equal count then rules out added
    // ones.
    EXPECT_EQ(after.size(), before.size());
    // The trial shop did get saved, in the store folder that belongs to playtest runs.
    EXPECT_EQ(Files::List(dataFolder.Path() + "/Store Playtest/local-player/saves").size(), 1U);

    arguments.clear();
    Launch().Click("MainMenu/Load");
    ASSERT_EQ(Player::Find("LoadGames/Slots").Children().size(), 1U);
    player.Click("Slots/Play");
    WaitForShop();
    EXPECT_EQ(Header().shopName, "Real");
}

TEST_P(Menus, ContinuingReadsTheSaveOnce) {
    Launch();
    Play(BrinSaveGame::New("Shop", "Robin"));
    // Puts an item into the save whose name can be altered in the file.
    Goods::Put("teapot", Goods::Stand("WoodenTable", {15, 16}));
    Game().saveManager->Save();
    const BrinSaveGame& save = *Game().saveManager->Savegame();
    // The path is worked out while this run's save is loaded, because the restart below ends the
    // run that owns it.
    const std::string file =
        StoreFileIOStandalone::GetFilePath(save.serializedFolder, save.serializedFile, StoreFileIO::FileEnding);
    std::string text = Files::Read(file);
    ASSERT_TRUE(Strings::Contains(text, "\"teapot\""));
    // As an older version would find an item that a newer one brought.
    Files::Write(file, Strings::ReplaceAll(text, "\"teapot\"", "\"teapod\""));
    ExpectLoggedError("Could not load item");

    Restart().Use(GetParam()).Click("MainMenu/Continue");
    WaitForShop();
    // Each reading of the save would log the unknown item, so a single line shows that the file
    // was read once.
    EXPECT_EQ(LoggedLines("Item could not be loaded from JSON: teapod").size(), 1U);
    EXPECT_TRUE(Strings::Contains(Files::Read(file), "\"teapod\"")) << "The file keeps what this version cannot read";
}

// As an XDG_DATA_HOME that is a file gives it.
TEST_F(MenuTest, ADataFolderThatCannotBeMadeIsNamedAtTheStart) {
    // Nothing of the store can be kept there either.
    for (const char* failure :
         {"Not a directory", "File IO error: FailRead", "Could not signin", "Could not authenticate"}) {
        AllowLoggedError(failure);
    }
    // A file stands where the path needs a folder, so the data folder cannot be created beneath
    // it.
    Files::Write(dataFolder.Path() + "/file", "");
    const std::string folder = dataFolder.Path() + "/file/gleanwick-goods";
    System::SetDataFolder(folder);
    Launch().WaitFor("FolderPopup");
    EXPECT_THAT(Player::TextOf("FolderPopup/Text"), testing::HasSubstr(folder));
    EXPECT_THAT(Player::TextOf("FolderPopup/Text"),
                testing::HasSubstr(BrinLoca::Translate("Menu/FolderReasonNotAFolder")));
    player.Click("FolderPopup/Okay").Step(2);
    EXPECT_FALSE(Player::Sees("FolderPopup"));
    // Going in and out of the settings brings the main menu up again, and the popup must not come
    // with it.
    player.Click("MainMenu/Settings").Step(2).Press("Escape").Step(2);
    EXPECT_FALSE(Player::Sees("FolderPopup")) << "it is told once";

    // With a folder that can be written the next start has nothing to tell.
    System::SetDataFolder(dataFolder.Path());
    Restart();
    EXPECT_FALSE(Player::Sees("FolderPopup"));
}

// The cause of a common fault follows the player's language, as the rest of the popup does.
TEST_F(MenuTest, TheReasonThatTheDataFolderCannotBeWrittenIsToldInThePlayersLanguage) {
    for (const char* failure :
         {"Not a directory", "File IO error: FailRead", "Could not signin", "Could not authenticate"}) {
        AllowLoggedError(failure);
    }
    // The folder is set for the whole program, so it is put back however the test ends, even when
    // it stops early.
    const ScopeExit heal([&] { System::SetDataFolder(dataFolder.Path()); });
    Files::Write(dataFolder.Path() + "/file", "");
    System::SetDataFolder(dataFolder.Path() + "/file/gleanwick-goods");
    Launch().WaitFor("FolderPopup");
    // The popup stays open while the language changes twice, so the reason must be translated when
    // shown and not fixed when the fault was found.
    for (const auto& [language, sentence] :
         {std::pair{BrinLanguage::German, "Wo ein Ordner dieses Pfads sein sollte, liegt eine Datei."},
          {BrinLanguage::English, "A file stands where a folder of this path should be."}}) {
        SpeakIn(language);
        player.Step();
        EXPECT_THAT(Player::TextOf("FolderPopup/Text"), testing::HasSubstr(sentence)) << EnumName(language);
        // The system's own wording must not reach the player in either language.
        EXPECT_THAT(Player::TextOf("FolderPopup/Text"), testing::Not(testing::HasSubstr("Not a directory")));
    }
}

TEST_F(MenuTest, AShopDeletedMeanwhileIsToldOfAsGoneNotDamaged) {
    SaveShops({"Kept", "Gone"});
    // The list is opened before the file goes, so it still offers the shop and learns of the loss
    // only at the click.
    player.Click("MainMenu/Load");
    ASSERT_EQ(Player::Find("LoadGames/Slots").Children().size(), 2U);
    // As another copy of the game would delete it.
    const std::string folder = dataFolder.Path() + "/Android/Savegame/";
    for (const std::string& name : Files::List(folder)) {
        if (name.starts_with("Gone")) Files::Remove(folder + name);
    }
    // Gone was saved last and so has slot 0.
    player.Click(*Slot(0).Find("Row/Play"));
    EXPECT_EQ(Player::TextOf("DamagedPopup/Title"), BrinLoca::Translate("Menu/GoneTitle"));
    EXPECT_EQ(Player::TextOf("DamagedPopup/Text"), BrinLoca::Translate("Menu/GoneText"));
    // Closing the popup also takes the slot away, which leaves Kept alone in the list.
    player.Click("DamagedPopup/Okay").Step(2);
    ASSERT_EQ(Player::Find("LoadGames/Slots").Children().size(), 1U);
    EXPECT_EQ(Slot(0).GetAllInChildren<Text>().at(0)->GetText(), "Kept");
}

// As a clock that ran ahead to the year 2100 stamps a save, and then goes back.
TEST_F(MenuTest, AShopStampedInTheFutureCountsAsPlayedWhenFoundAndAgesFromThen) {
    using namespace std::chrono;
    SaveShops({"Ahead"});
    const std::string folder = dataFolder.Path() + "/Android/Savegame/";
    const auto ahead = sys_days(2100y / January / 1);
    for (const std::string& name : Files::List(folder)) {
        const std::string path = folder + name;
        const std::string text = Files::Read(path);
        // Points just behind the key, at the first digit. The old number runs up to the next
        // comma, so the text in front and the rest from that comma on are kept around the new one.
        const std::size_t stamp = text.find("\"lastPlayed\": ") + std::string_view("\"lastPlayed\": ").size();
        Files::Write(path, text.substr(0, stamp) + std::to_string(FileTime::From(ahead)) +
                               text.substr(text.find(',', stamp)));
        // The file's own time is moved as well, so that it does not contradict the stamp inside.
        ASSERT_TRUE(Files::SetModifiedAt(path, ahead));
    }
    Restart().WaitFor("MainMenu/Continue");
    ASSERT_EQ(Player::TextOf("Continue/ShopName"), "Ahead");
    // A shop cannot have been played in the future, so it counts as played at the moment it was
    // found.
    EXPECT_THAT(Player::TextOf("Continue/Description"), testing::EndsWith("<br>Just now"));

    Play(BrinSaveGame::New("Later", "Robin"));
    // Puts Later clearly behind the moment at which Ahead was found.
    player.Wait(2);
    Game().saveManager->Save();
    // Two runs, because the time given to Ahead has to be remembered. Were it set to now again at
    // each start, Ahead would pass Later and never be some time "ago".
    for (int run = 0; run < 2; ++run) {
        Restart().WaitFor("MainMenu/Continue");
        EXPECT_EQ(Player::TextOf("Continue/ShopName"), "Later") << "in run " << run;
        player.Click("MainMenu/Load");
        ASSERT_EQ(Player::Find("LoadGames/Slots").Children().size(), 2U);
        EXPECT_EQ(Slot(0).GetAllInChildren<Text>().at(0)->GetText(), "Later");
        // Each run starts a day later.
        EXPECT_THAT(Slot(1).GetAllInChildren<Text>().at(2)->GetText(), testing::HasSubstr("ago")) << "below the day";
        player.Click("LoadGames/Back");
    }
}

// Files are deleted by the player, or by a deletion mark that can itself be read whole. A damaged one is a damaged
// save, for which its backup stands in.
TEST_F(MenuTest, ADamagedDeletionMarkLeavesItsBackupToStandIn) {
    Launch();
    Play(BrinSaveGame::New("Kept", "Robin"));
    Goods::Put("teapot", Goods::Stand("WoodenTable", {15, 16}));
    Game().saveManager->Save();
    // Saved twice, so that the first save becomes the backup of the second.
    Game().saveManager->Save();
    const BrinSaveGame& save = *Game().saveManager->Savegame();
    const std::string file =
        StoreFileIOStandalone::GetFilePath(save.serializedFolder, save.serializedFile, StoreFileIO::FileEnding);
    Shutdown();
    std::string text = Strings::ReplaceAll(Files::Read(file), "\"isDeleted\": false", "\"isDeleted\": true");
    const std::size_t teapot = text.find("\"teapot\"");
    ASSERT_NE(teapot, std::string::npos);
    // 8 is the length of the item's name with its quotes, so the new field lands right behind it.
    // The text is still well-formed, but the number does not fit into 32 bits, which makes the
    // save damaged although its header says deleted.
    text.insert(teapot + 8, ",\"id\":99999999999");
    Files::Write(file, text);
    AllowLoggedError("");

    // The second start shows that the first neither used up the backup nor acted on the mark.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Launch().WaitFor("MainMenu/Continue");
        EXPECT_EQ(Player::TextOf("Continue/ShopName"), "Kept");
        player.Click("MainMenu/Continue");
        WaitForShop();
        EXPECT_EQ(Header().shopName, "Kept");
        EXPECT_TRUE(Files::Exists(file + ".backup"));
    }
    // Loading from the backup must not write over the damaged file.
    EXPECT_EQ(Files::Read(file), text) << "kept for the player to see until the shop is saved";

    // The player's own delete takes the shop that the list offers, files and all.
    Restart().Click("MainMenu/Load");
    ASSERT_EQ(Player::Find("LoadGames/Slots").Children().size(), 1U);
    player.Click("Slots/Delete").Click("DeletePopup/Yes");
    EXPECT_THAT(Player::Find("LoadGames/Slots").Children(), testing::IsEmpty());
    EXPECT_FALSE(Files::Exists(file + ".backup")) << "no longer standing in";
    Restart();
    EXPECT_FALSE(Player::Sees("MainMenu/Continue"));
    // The menu could merely hide the shop, so the manager is asked as well.
    EXPECT_THAT(Game().saveManager->GetAllSaveGames(), testing::IsEmpty());
}

TEST_P(Menus, ADamagedSaveIsListedExplainedAndDeleted) {
    SaveShops({"Good"});
    // Unreadable from its first byte, and neither a backup nor the cloud has it.
    const std::filesystem::path broken = dataFolder.Path() + "/Android/Savegame/Lost_24-01-02-03-04-05.brin";
    std::ofstream(broken) << "\x89PNG\r\n";
    ExpectLoggedError("Failed to get meta data: FailDeserialize, Serializer error: invalid JSON at line 1");
    AllowLoggedError("Serializer error: invalid JSON at line 1");

    Restart().Use(GetParam()).WaitFor("MainMenu/Continue");
    // It has no readable time of play, so it goes behind Good in the list and is not offered by
    // Continue.
    EXPECT_EQ(Player::TextOf("Continue/ShopName"), "Good") << "a save of unknown age is not the newest";
    player.Click("MainMenu/Load");
    ASSERT_EQ(Player::Find("LoadGames/Slots").Children().size(), 2U);
    const std::vector<Text*> texts = Slot(1).GetAllInChildren<Text>();
    ASSERT_GE(texts.size(), 2U);
    EXPECT_EQ(texts[0]->GetText(), broken.stem().string()) << "named by its file";
    EXPECT_THAT(texts[1]->GetText(), testing::HasSubstr(BrinLoca::Translate("Menu/Damaged")));
    player.Click(*Slot(1).Find("Row/Play"));
    EXPECT_EQ(Player::TextOf("DamagedPopup/ShopName"), broken.stem().string());
    // This closes the popup alone. The list stays open beneath it, and the delete below goes on
    // from there.
    IsGamepad() ? player.PressPad("buttonEast") : player.Click("DamagedPopup/Okay");
    EXPECT_FALSE(Player::Sees("DamagedPopup"));
    EXPECT_EQ(State(), GameState::Menu);

    player.Click(*Slot(1).Find("Row/Delete")).Click("DeletePopup/Yes");
    EXPECT_FALSE(std::filesystem::exists(broken));
    ASSERT_EQ(Player::Find("LoadGames/Slots").Children().size(), 1U);
    // The deletion has to last: a new start must not find the damaged save again.
    Restart().Use(GetParam()).Click("MainMenu/Load");
    EXPECT_EQ(Player::Find("LoadGames/Slots").Children().size(), 1U);
    EXPECT_EQ(Player::TextOf("Slot/ShopName"), "Good");
}

TEST_F(MenuTest, AShopWithHugeNamesIsStillListedAfterARestart) {
    // One letter to the eye, thousands of characters to the file.
    std::string marked = "A";
    // Each mark takes two bytes in UTF-8, so the one visible letter has 34,001 bytes.
    for (int i = 0; i < 17000; ++i)
        marked += "\u0308";
    Launch();
    Play(BrinSaveGame::New(marked, marked));
    ASSERT_TRUE(Game().saveManager->Save());

    Restart().WaitFor("MainMenu/Continue");
    // The card may show a shortened name, so it only has to be a beginning of the full one.
    EXPECT_TRUE(marked.starts_with(Player::TextOf("Continue/ShopName")));
    player.Click("MainMenu/Load");
    ASSERT_EQ(Player::Find("LoadGames/Slots").Children().size(), 1U);
    std::vector<BrinSaveGameMetaData> listed = Game().saveManager->GetAllSaveGames();
    // The list must lead to the full save, with the name uncut.
    EXPECT_EQ(listed.at(0).GetSavegame()->metaData.shopName, marked);
}

TEST_F(MenuTest, ALinkWithAnAddressGetsAButton) {
    std::vector<std::string> opened;
    // Stands in for opening a browser. The address is the last part of the command, and returning
    // true reports that the launch worked.
    System::SetLauncher([&opened](const std::vector<std::string>& command) {
        opened.push_back(command.back());
        return true;
    });
    // Written before the launch that makes the buttons. The entry named Gone has no address and so
    // must get none.
    std::ofstream(dataFolder.Path() + "/services.json")
        << R"({"links": {"feedback": "https://example.org/f", "privacy": "https://example.org/p",
                         "support": "https://example.org/s",
                         "social": [{"name": "Forum", "address": "https://example.org"}, {"name": "Gone"}]}})";
    Launch().Click("MainMenu/Forum").Click("MainMenu/Feedback");
    EXPECT_FALSE(Player::Sees("MainMenu/Gone"));
    // Restarted between the two halves, so the flag checked next, set by the click on Feedback,
    // has come through the settings file.
    Restart().Click("MainMenu/Settings").Click("Settings/privacySettingsClicked").Click("Settings/supportLink");
    EXPECT_TRUE(GameSettings::Instance().FeedbackFormClicked);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org", "https://example.org/f", "https://example.org/p",
                                             "https://example.org/s"));
    // The first launcher refers to the local list, so it is replaced before that list goes out of
    // scope.
    System::SetLauncher([](const std::vector<std::string>&) { return true; });
}

} // namespace
} // namespace gleanwick

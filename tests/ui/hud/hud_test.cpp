/*
 * Plays the shop through its HUD, popups, pause menu and end-of-day screen with mouse, keyboard
 * and gamepad, and checks the state, texts and savegames that result. The fixture starts a shop
 * before each of its tests, and player chains the input with the waits that fades and popups need,
 * so shortening a wait can make the next click miss its target. Two plain tests need no running
 * game: one for the rolling counter and one for reading tag colours. The last two tests walk
 * through a day and the covering screens for screenshots, each picture depending on the clicks
 * before it.
 */
#include "core/lifecycle/game_data_container.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/scope_exit.h"
#include "engine/canvas/element.h"
#include "engine/canvas/plate.h"
#include "engine/io/files.h"
#include "engine/io/members.h"
#include "engine/scene/scenes.h"
#include "floor/furniture/furniture.h"
#include "input/actions/brin_input.h"
#include "localisation/terms/brin_loca.h"
#include "support/game_test.h"
#include "support/goods.h"
#include "ui/controls/brindlewood_button.h"
#include "ui/hud/counter_roll.h"
#include "ui/hud/hover_info/item_info_tag.h"
#include "ui/screens/fullscreen_fade.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

class Hud : public GameTest {
protected:
    void SetUp() override { StartShop(); }

    static ShopManager& Shop() { return *Game().shopManager; }
    static GameState State() { return Game().stateManager->CurrentGameState(); }
    static bool IsChosen(std::string_view path) { return Player::Find(path).Get<BrindlewoodButton>()->IsChosen(); }

    // Gives customers something to buy in tests that let the day run.
    static void StockTheShop() {
        Goods::Fill(Goods::Stand("WoodenTable", {15, 15}), "Kitchen", 3);
        Goods::Fill(Goods::Stand("PineShelf", {19, 23}), "Toys", 2);
    }
};

TEST(CounterRoll, RollsForATimeThatGrowsWithTheDifference) {
    CounterRoll roll;
    roll.JumpTo(100);
    EXPECT_TRUE(roll.Advance(101, 0));
    // Starts afresh, so the step of one above leaves no trace in the numbers that follow.
    roll.JumpTo(100);
    roll.Advance(200, 0.25f);
    EXPECT_EQ(roll.Displayed(), 150);
    // The expected 130 fits a roll that keeps its start of 100 and its half-second length and
    // changes only its target: 0.375 s of 0.5 s is three quarters of the way, and 100 + 0.75 * 40
    // = 130. Starting again from the displayed 150 could not give it.
    roll.Advance(140, 0.125f);
    EXPECT_EQ(roll.Displayed(), 130) << "a new target bends the running roll";
    // This brings the time to the full 0.5 s, where the roll has to land exactly on its target,
    // even one close to the largest int, without overflow or rounding.
    roll.Advance(INT32_MAX - 1, 0.125f);
    EXPECT_EQ(roll.Displayed(), INT32_MAX - 1);
}

TEST(TagChipColours, AListOfTheWrongLengthIsNamed) {
    for (const char* list : {"levelColors", "levelFillColors", "levelTextColors"}) {
        // Doubled braces come out of fmt as single ones, so the first round parses {"levelColors":
        // ["#4a3340", "#fff6e5"]}: two colours, which is not one for each level. The error has to
        // begin with the name of the list at fault.
        const Json json = Json::Parse(fmt::format(R"({{"{}": ["#4a3340", "#fff6e5"]}})", list));
        ItemInfoTagColors colors;
        EXPECT_THAT([&] { FromJson(JsonInput(json, Reading::Strict), colors); },
                    testing::ThrowsMessage<JsonError>(fmt::format("{}: need one colour for each level", list)));
    }
}

TEST_F(Hud, TheSpeedsAreLockedFromEachMorningUntilTheShopOpens) {
    // The second round shows that the lock returns with a new morning and is not just the state of
    // a fresh game. Two days played from day 1 end on day 3.
    for (int day = 1; day <= 2; ++day) {
        EXPECT_FALSE(Player::Find("HUD/Speed2").Get<BrindlewoodButton>()->IsInteractable());
        player.Click("HUD/OpenShop");
        EXPECT_TRUE(IsChosen("HUD/Speed1"));
        // Speed 0 is the pause and brings up the tint; choosing another speed has to take it away
        // again.
        player.Click("HUD/Speed0");
        EXPECT_TRUE(Player::Sees("PauseTint"));
        player.Click("HUD/Speed2");
        EXPECT_EQ(ShopManager::GameSpeed(), 2);
        EXPECT_FALSE(Player::Sees("PauseTint"));

        Shop().EndDayFast();
        player.Wait(0.6f).Click("HUD/EndDay").Click("EndOfDay/Continue");
    }
    EXPECT_EQ(Shop().day, 3);
}

// Once the shop has closed its clock stands still for the day, and the speeds say so instead of the one chosen before.
TEST_F(Hud, TheClosedShopsSpeedsShowTheStoppedClock) {
    // Both rounds share one game, so the gamepad plays the day after the mouse's.
    for (const Hands hands : {Hands::Mouse, Hands::Gamepad}) {
        SCOPED_TRACE(EnumName(hands));
        player.Use(hands).Click("HUD/OpenShop").Wait(0.2f);
        // The points popup may or may not come with the opening. If it does, it has to be closed
        // first, by pad or by mouse, before the speeds are used.
        if (Player::Sees("ShopPoints/Close") && hands == Hands::Gamepad) {
            player.PressPad("buttonEast").PressPad("buttonSouth");
        } else if (Player::Sees("ShopPoints/Close")) {
            player.Click("ShopPoints/Close");
        }
        // The fastest speed is chosen on purpose: after closing, its button must give way to
        // Speed0, although the player never clicked that.
        player.Wait(0.5f).Click("HUD/Speed4").Wait(0.5f);
        EXPECT_TRUE(IsChosen("HUD/Speed4"));

        Shop().EndDayFast();
        player.Wait(0.6f);
        ASSERT_TRUE(Shop().ShopIsClosed());
        EXPECT_EQ(ShopManager::GameSpeed(), 0);
        EXPECT_TRUE(IsChosen("HUD/Speed0"));
        EXPECT_FALSE(IsChosen("HUD/Speed4")) << "fast forward stays lit over a clock that has stopped";

        player.Click("HUD/EndDay").Click("EndOfDay/Continue");
        EXPECT_TRUE(IsChosen("HUD/Speed0")) << "the locked morning";
        EXPECT_FALSE(IsChosen("HUD/Speed4"));
    }
}

TEST_F(Hud, ALoadedDayGoesOnWithoutItsOpening) {
    StockTheShop();
    player.Step().Click("HUD/OpenShop").Wait(10);
    // Read after the opening, so the points already include what it paid.
    const int points = Shop().CommunityPoints();
    const float timer = Shop().ShopTimer();
    EXPECT_GT(points, 0);

    SaveAndReload();
    EXPECT_FALSE(Player::Sees("ShopPoints/Popup") || Player::Sees("PauseTint"));
    EXPECT_TRUE(IsChosen("HUD/Speed1"));
    // Not an exact match, because the clock may run on between the reading and the end of the
    // reload.
    EXPECT_GE(Shop().ShopTimer(), timer);
    // Gives a repeated opening bonus time to arrive; the points must still be those from before
    // the save.
    player.Wait(5);
    EXPECT_EQ(Shop().CommunityPoints(), points);
}

TEST_F(Hud, ThePointsPopupPaysOnceAndRoundsDown) {
    Game().uiManager->ShowCommunityPoints(6, 27, 100);
    player.Wait(0.5f).Click("ShopPoints/Close");
    EXPECT_EQ(Shop().CommunityPoints(), 7);
    player.Wait(0.3f);
    EXPECT_EQ(Player::TextOf("PointsNote"), "+8");
    EXPECT_FALSE(Player::Sees("ConversationNote"));

    // Hiding the popup after it has paid must not make it pay again, neither at once nor during
    // the next five seconds.
    Player::Find("ShopPoints").SetActive(false);
    player.Wait(5);
    EXPECT_EQ(Shop().CommunityPoints(), 7);
    EXPECT_EQ(Player::TextOf("HUD/Points"), "7");
}

TEST_F(Hud, OnAnEventDayThePointsPopupWaitsBehindTheFadeWithTheHudHidden) {
    Game().gameEventManager->ScheduleEvent(Shop().day, GameEvent::Parse("TeaParty"));
    std::string calls;
    // Replaced by the next call before it gets anywhere, so its callback must never run: "stale"
    // is missing from the calls expected below.
    Game().fullscreenFade->FadeInAndOut("Replaced", [&] { calls += "stale "; });
    // The third argument runs while the screen is black and the second when the fade is over,
    // hence "black done ".
    Game().fullscreenFade->FadeInAndOut("A fair!", [&] { calls += "done "; }, [&] { calls += "black "; });
    // Asked for while the fade is running, so the popup has to wait: it is still hidden after 2.9
    // seconds and appears within the second after that. Nobody clicks it, yet its 10 points are
    // paid.
    Game().uiManager->ShowCommunityPoints(10, 0, 0);
    Game().uiManager->ShowIngameUI(false);

    player.Wait(2.9f);
    EXPECT_EQ(State(), GameState::Fade);
    EXPECT_FALSE(Player::Sees("ShopPoints/Popup"));
    player.WaitFor("ShopPoints/Popup", 1).Wait(3.1f);
    EXPECT_EQ(calls, "black done ");
    EXPECT_EQ(Shop().CommunityPoints(), 10);
}

// An object can keep the screen covered: enabled, it fades to opaque black in half a second, slowly at first; disabled,
// it fades back. The story box's cut-scene covers the screen with one.
TEST_F(Hud, AnObjectWithAScreenFadeCoversTheScreenWhileItIsActive) {
    SceneObject& curtain = Scenes::ActiveRoot().AddChild("Curtain");
    // Switched off before the component is added, so the fade starts at the SetActive(true) below
    // and not while the test is still setting up.
    curtain.SetActive(false);
    curtain.Add<ScreenFadeOnActive>();
    const auto cover = [] { return Element::Of(Player::Find("Fade/Layer")).alpha; };

    curtain.SetActive(true);
    player.Step(4);
    // The limit is what an even half-second fade would reach in 5/32 s: 0.15625 / 0.5 = 0.3125. A
    // fade that starts slowly has to lie below it.
    EXPECT_LT(cover(), 5.0f / 32 / 0.5f) << "eased in";
    EXPECT_EQ(State(), GameState::Fade);
    player.Wait(0.4f);
    EXPECT_EQ(cover(), 1);
    EXPECT_EQ(Player::Find("Fade/Layer").Get<Plate>()->color, Color::Black());
    player.Wait(1);
    EXPECT_EQ(cover(), 1) << "for as long as it is active";

    curtain.SetActive(false);
    // The game state comes back at once, while the picture still needs its half second to clear.
    EXPECT_EQ(State(), GameState::Game);
    player.Wait(0.6f);
    EXPECT_FALSE(Player::Sees("Fade/Layer"));

    // The same component sits on the UI manager's blackout object, so story fades follow the same
    // rules.
    Game().uiManager->FadeToBlack();
    ASSERT_TRUE(Game().uiManager->blackout->IsActiveSelf());
    EXPECT_TRUE(Game().uiManager->blackout->Get<ScreenFadeOnActive>());
    player.Wait(1.1f);
    EXPECT_EQ(cover(), 1);
    Game().uiManager->FadeBack();
    player.Wait(1.1f);
    EXPECT_FALSE(Player::Sees("Fade/Layer"));
}

TEST_F(Hud, OpeningTheRegisterIsCounted) {
    SceneObject& till = Player::Find("Register");
    // Three clicks in a row raise the count to 1, not 3.
    player.Click(till).Click(till).Click(till);
    EXPECT_EQ(Game().saveManager->Savegame()->achievements["CashRegister"], 1);
}

TEST_F(Hud, EscapeClosesOnlyTheTopOfThePauseMenu) {
    // The first Escape opens the menu and the second closes only the quit popup over it, which
    // leaves the state at Pause.
    player.Press("Escape").Click("Pause/Quit").Press("Escape").Step(2);
    EXPECT_EQ(State(), GameState::Pause);
    EXPECT_FALSE(Player::Sees("QuitPopup"));
    player.Press("Escape").Step(2);
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_FALSE(Game().saveManager->GetNewestSavegame());

    // A save that works also closes the menu, which is why the state is back to Game without
    // another Escape.
    player.Click("HUD/Menu").Click("Pause/Save").Step(2);
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_TRUE(Game().saveManager->GetNewestSavegame());
}

TEST_F(Hud, ASaveThatFailsKeepsThePauseMenuOpenAndSaysSo) {
    ExpectLoggedError("No space left on device");
    // The injected fault applies to the file layer as a whole, so it is lifted on every way out of
    // the test; otherwise later tests would fail to save.
    const ScopeExit heal([] { Files::InjectFaults({}); });
    Files::InjectFaults([](Files::Step, const std::string& path) { return path.find("Savegame") != path.npos; });
    player.Press("Escape").Click("Pause/Save").Step(2);
    EXPECT_TRUE(Player::Sees("PauseMenu/SaveFailed"));

    Files::InjectFaults({});
    // The save now works and closes the menu, so this Escape opens it again. The message from the
    // failed attempt must not reappear with it.
    player.Click("Pause/Save").Step(2).Press("Escape");
    EXPECT_TRUE(Player::Sees("PauseMenu"));
    EXPECT_FALSE(Player::Sees("PauseMenu/SaveFailed"));
}

// As a disk that is full, a folder that turns read-only and one that is taken away each fail.
TEST_F(Hud, EverySaveThatFailsSaysWhyOnceAndLeavesNoTemporaryFile) {
    AllowLoggedError("Could not write");
    const ScopeExit heal([] { Files::InjectFaults({}); });
    const std::string folder = dataFolder.Path() + "/Android/Savegame";
    // Fails only the write step, with the given errno, and only for savegame paths; other steps
    // and files go through. The errno decides which message is expected.
    const auto failWith = [](int error) {
        Files::InjectFaults(
            [](Files::Step step, const std::string& path) {
                return step == Files::Step::Write && path.find("Savegame") != path.npos;
            },
            error);
    };
    // Gives an empty text when no note is on screen, so one comparison covers both its absence and
    // its wording.
    const auto note = [] { return Player::Sees("SaveFailedNote") ? Player::TextOf("SaveFailedNote") : ""; };

    failWith(EACCES);
    // 0.05 minutes are three seconds, well within the ten allowed for the note to appear.
    Game().saveManager->autosaveMinutes = 0.05f;
    player.WaitUntil([&] { return !note().empty(); }, 10, "the autosave's note");
    EXPECT_EQ(note(), BrinLoca::Translate("Game/SaveFailedNoPermission"));
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_FALSE(Files::IsFolder(folder) && !Files::List(folder).empty()) << "nothing is left of the write";
    // Autosaving stops first, or another failure during the nine seconds could bring up a new note
    // and hide whether the old one went away.
    Game().saveManager->autosaveEnabled = false;
    player.Wait(9);
    EXPECT_EQ(note(), "") << "it is told once";

    failWith(ENOSPC);
    // Going to the next day saves too, which gives the second error its own way in.
    Shop().NextDay();
    player.Step();
    EXPECT_EQ(note(), BrinLoca::Translate("Game/SaveFailedNoSpace"));
    // Lets this note run out, since the next case expects no note beside the menu's message.
    player.Wait(9);

    failWith(ENOENT);
    player.Press("Escape").Click("Pause/Save").Step(2);
    EXPECT_EQ(Player::TextOf("PauseMenu/SaveFailed"), BrinLoca::Translate("Game/SaveFailedNoFolder"));
    EXPECT_EQ(note(), "") << "the menu tells of its own save";

    Files::InjectFaults({});
    player.Click("Pause/Save").Step(2);
    // Checked after a save that works: one savegame remains, and nothing temporary from the three
    // failures.
    EXPECT_THAT(Files::List(folder), testing::Each(testing::Not(testing::HasSubstr(".temp"))));
    EXPECT_EQ(Files::List(folder).size(), 1U);
}

TEST_F(Hud, TheSettingsRenameTheShopAndLeadToTheCreator) {
    player.Press("Escape")
        .Click("Pause/Settings")
        .Step(2)
        .Click("Settings/shop")
        .Click("Settings/ShopName")
        .Type("<b>");
    player.Click("Settings/characterCreator").Step(3);
    // The pause and settings states must be gone from the stack, not merely covered by the
    // creator.
    EXPECT_THAT(Game().stateManager->gameState.States(),
                testing::ElementsAre(GameState::Game, GameState::CharacterCreator));
    EXPECT_THAT(Player::TextOf("HUD/ShopName"), testing::HasSubstr("<b>"));
    EXPECT_EQ(Game().saveManager->Savegame()->metaData.shopName, Shop().ShopName);
}

TEST_F(Hud, ThePauseMenuStaysShutWhileASaveWouldLoseSomething) {
    GameStateStack& states = Game().stateManager->gameState;
    for (const GameState below :
         {GameState::ItemPlacement, GameState::FurniturePlacement, GameState::CharacterCreator}) {
        states.Push(below);
        // The popup covers the state under test, so Escape has to respect a state that is not on
        // top of the stack.
        states.Push(GameState::Popup);
        player.Press("Escape");
        EXPECT_FALSE(Player::Sees("PauseMenu")) << EnumName(below);
        // Clears both pushed states, so each round starts from plain Game.
        states.Reset(GameState::Game);
    }
}

TEST_F(Hud, TheNightShowsTheEndedDayAndRemembersItsBrightness) {
    // Twelve items sold, but the screen is expected to show nine entries.
    Shop().stats.itemList.assign(12, &Goods::Named("teapot"));
    Shop().EndDayFast();
    player.Wait(0.6f).Click("HUD/Menu").Click("Pause/Resume").Step(2).Click("HUD/EndDay").Wait(7);
    EXPECT_EQ(Player::TextOf("EndOfDay"), "Day 1 is done");
    EXPECT_EQ(Player::Find("EndOfDay/Sold").Children().size(), 9u);
    // The savegame already holds day 2 while the screen still reports day 1, so quitting during
    // the night loses nothing of the ended day.
    EXPECT_EQ(Game().saveManager->GetNewestSavegame().value().day, 2);

    for (int i = 0; i < 12; ++i) {
        player.Click("EndOfDay/Darker");
    }
    player.Click("EndOfDay/Quieter").Click("EndOfDay/Continue");
    EXPECT_FLOAT_EQ(Audio::BusVolume("bus:/").value(), 0.9f);
    SaveAndReload();
    // Saving again after the reload shows that the brightness was read back in and not just left
    // in the old file.
    Game().saveManager->Save();
    EXPECT_EQ(Game().saveManager->Savegame()->extras["SleepMonitorBrightness"], 1);
}

TEST_F(Hud, AGamepadGetsThroughADay) {
    player.Use(Hands::Gamepad).Click("HUD/OpenShop").Wait(0.2f).PressPad("buttonEast").PressPad("buttonSouth");
    EXPECT_FALSE(Player::Sees("ShopPoints/Close")) << "the back button closes it";
    player.Wait(0.5f).Click("HUD/Speed4");
    EXPECT_EQ(ShopManager::GameSpeed(), 4);
    // The first press opens the pause menu and the second closes it.
    player.PressPad("start").PressPad("start").Step(2);
    EXPECT_EQ(State(), GameState::Game) << "the pause button also resumes";
    player.PressPad("start").Click("Pause/Save");
    Shop().EndDayFast();
    // Were the inventory to take the focus here, the virtual mouse would switch off and the pad
    // would be steering the inventory.
    player.Wait(0.6f).PressPad("dpad/right");
    EXPECT_TRUE(BrinInput::IsVirtualMouseActive()) << "the closed shop's inventory does not take the focus";
    player.Click("HUD/EndDay").Click("EndOfDay/Continue");
    EXPECT_EQ(Shop().day, 2);
    EXPECT_EQ(State(), GameState::Game);
}

using ShotsHud = Hud;

TEST_F(ShotsHud, ADay) {
    StockTheShop();
    Shop().AddMoney(1134);
    player.Wait(1);
    ShootAll("hud_morning");
    player.Click("HUD/OpenShop").Wait(0.5f);
    ShootAll("hud_points");
    player.Click("ShopPoints/Close").Wait(0.6f).Screenshot("hud_points_note").Wait(70);
    ShootAll("hud_open");
    player.Press("Escape");
    ShootAll("pause");
    player.Click("Pause/Quit");
    ShootAll("pause_quit");
    player.Click("QuitPopup/Cancel").Click("Pause/Save").Wait(0.3f);
    ShootAll("pause_saved");
    // The quit popup is pictured a second time because a save has just been made; the earlier
    // picture shows it without one.
    player.Press("Escape").Click("Pause/Quit");
    ShootAll("pause_quit_just_saved");
    player.Click("QuitPopup/Cancel").Click("Pause/Resume");
    // Closing and closed are two states with a picture each, so the second is set directly.
    Shop().CloseShop();
    ShootAll("hud_closing");
    Shop().SetShopState(ShopState::Closed);
    player.Wait(1);
    ShootAll("hud_closed");

    const std::vector<Item*>& goods = Game().gameDataContainer->serializedItems.All();
    // Replaces the day's real figures with fixed ones, so the picture does not depend on what
    // customers happened to buy.
    Shop().stats = {.customers = 14, .itemsSold = 23, .moneyReceived = 1284, .itemList = goods};
    player.Click("HUD/EndDay").Wait(5);
    ShootAll("end_of_day");
}

TEST_F(ShotsHud, Covers) {
    Game().fullscreenFade->FadeIn({}, "Game/HudClosing");
    player.Wait(1.2f).Screenshot("fade");
    Game().QuitGame();
    player.Step(7).Screenshot("loading");
}

} // namespace
} // namespace gleanwick

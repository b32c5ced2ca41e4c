/*
 * Plays through the Twitch account page, the linking popup, the end-of-day panel and the pause
 * menu as a player would, then checks what the screens say and what was sent or stored. The
 * fixture's service and chat supply the other side: a test queues the service's answers first,
 * then clicks the button whose requests use them up in that order. Linking has time limits, so
 * tests move the game clock in long frames instead of waiting in real time. The last two tests
 * take pictures of the same screens.
 */
#include "core/lifecycle/scene_load_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/assets/bitmap.h"
#include "engine/base/time.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "platform/twitch/twitch_authenticator.h"
#include "support/twitch_test.h"

namespace gleanwick {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class TwitchScreens : public TwitchTest {
protected:
    void OpenTwitchPage() { Launch().Click("MainMenu/Settings").Click("Settings/twitchSettings"); }

    static bool CanClick(std::string_view path) { return Player::Find(path).Get<Selectable>()->IsInteractable(); }

    /// Long frames, each after a moment of real time in which the service can answer.
    static constexpr float StepOfGameTime = 0.25f;

    // Runs frames of StepOfGameTime until the game clock has moved on by the given seconds, so 200
    // seconds take about 800 frames. The end is worked out once and captured by value, before the
    // first frame runs.
    void AwaitGameTime(double seconds) {
        const double end = Time::SinceStart() + seconds;
        Await([end] { return Time::SinceStart() >= end; }, StepOfGameTime);
    }

    // Returns half a second after the Continue button appears, so callers can click or look at the
    // evening screen at once.
    void EndTheDay() {
        Game().shopManager->FinishDay();
        player.WaitFor("EndOfDay/Continue").Wait(0.5f);
    }
};

using ShotsTwitch = TwitchScreens;

} // namespace

TEST_F(TwitchScreens, AStreamerTypesTheAccountConnectsAndDisconnects) {
    OpenTwitchPage();
    EXPECT_FALSE(Player::Sees("TwitchAccount/Token"));
    // The token's field is out of sight until this click, so typing into it has to come
    // afterwards.
    player.Click("TwitchAccount/HideAccount");
    player.Click("TwitchAccount/UserName").Type("Streamer");
    player.Click("TwitchAccount/Channel").Type("shop");
    player.Click("TwitchAccount/Token").Type(std::string("oauth:") + Token);
    // No file may hold the token in readable form, even though it has just been entered.
    EXPECT_THAT(FilesWith(Token), IsEmpty());

    // Showing the page anew empties the token's field, but not the token.
    player.Click("Settings/Back").Click("Settings/twitchSettings").Click("TwitchAccount/Connect");
    // The button stays off between the click and the answer from chat, so a second click can't
    // start another attempt.
    EXPECT_FALSE(CanClick("TwitchAccount/Connect"));
    AwaitStatus(TwitchStatus::Connected);
    // The order matters: password, then name, then channel. The typed "Streamer" goes out in lower
    // case, "shop" gains its "#", and the "oauth:" that was typed with the token appears once, not
    // twice.
    EXPECT_THAT(chat.Received(), testing::StartsWith("PASS oauth:s3cr3t-t0k3n\r\nNICK streamer\r\nJOIN #shop\r\n"));
    EXPECT_EQ(Player::TextOf("TwitchAccount/Status"), "Chat connected");
    EXPECT_EQ(Player::TextOf("TwitchAccount/Connect"), "Disconnect");

    // One button serves both ways. Its caption follows the connection, so the same path now
    // disconnects.
    player.Click("TwitchAccount/Connect");
    EXPECT_EQ(Status(), TwitchStatus::NotConnected);
    EXPECT_EQ(Player::TextOf("TwitchAccount/Connect"), "Connect");
}

TEST_F(TwitchScreens, LinkingShowsItsErrorOnceAndLeavesTheButtonsRight) {
    OpenTwitchPage();
    Connect();
    // The Authenticate button is off while a link is under way, so its return marks the end,
    // whether the link succeeded or failed.
    const auto awaitTheEnd = [this] { Await([] { return CanClick("TwitchAccount/Authenticate"); }, 0.05f); };

    // The first answer starts the link and leaves it pending; the second is what the next request
    // gets, and it ends the attempt.
    service.Answer(PendingAnswer).Answer("Fail");
    player.Click("TwitchAccount/Authenticate");
    EXPECT_FALSE(CanClick("TwitchAccount/Connect"));
    awaitTheEnd();
    EXPECT_EQ(Player::TextOf("TwitchAuthPopup/Message"), "Twitch authentication failed. Please try again.");
    player.Click("TwitchAuthPopup/Close");

    Json account = Json::Parse(ReadyAnswer);
    // The picture's address has to lead back to the test's service, because the PNG is queued
    // there as the third answer, after the pending one and the account.
    account.Set("ImageUrl", service.Address() + "/me.png");
    service.Answer(PendingAnswer).Answer(account.ToText()).Answer(Bitmap(4, 4).EncodePng());
    player.Click("TwitchAccount/Authenticate");
    EXPECT_THAT(Player::TextOf("TwitchAuthPopup/Message"), HasSubstr("browser"));
    awaitTheEnd();
    // Success closes the popup by itself, while the failure above left it open until Close was
    // clicked.
    EXPECT_FALSE(Player::Sees("TwitchAuthPopup"));
    EXPECT_TRUE(CanClick("TwitchAccount/Connect"));
    EXPECT_EQ(Player::TextOf("TwitchAccount/DisplayName"), "The Streamer");
    EXPECT_EQ(TwitchData::AuthToken(), Token);
    // The picture comes with a request of its own and may arrive after the link has ended, so it
    // is awaited separately.
    Await([] { return !!Player::Find("TwitchAccount/Picture").Get<Image>()->GetSprite(); });
}

TEST_F(TwitchScreens, LinkingGivesUpWhenTheCodeExpiresAndFreesBothButtons) {
    OpenTwitchPage();
    // After the one queued answer, further requests get "Wait", so the link can end only by
    // running out of time.
    service.Answer(PendingAnswer).AnswerOtherwise("Wait");
    player.Click("TwitchAccount/Authenticate");
    const double clicked = Time::SinceStart();
    AwaitGameTime(200);
    EXPECT_FALSE(CanClick("TwitchAccount/Authenticate"));
    EXPECT_FALSE(CanClick("TwitchAccount/Connect"));

    Await([] { return CanClick("TwitchAccount/Authenticate"); }, StepOfGameTime);
    // Together with the check at 200 seconds, this places the expiry between 200 and 320 seconds
    // after the click.
    EXPECT_LT(Time::SinceStart() - clicked, 320);
    EXPECT_TRUE(CanClick("TwitchAccount/Connect"));
    EXPECT_THAT(Player::TextOf("TwitchAuthPopup/Message"), HasSubstr("has expired"));
    const std::size_t polls = service.Requests().size();
    // Guards against asking in each frame: 300 seconds of quarter-second frames would make 1200
    // requests.
    EXPECT_LT(polls, 320u);
    // Thirty more seconds without a new request show that the polling has stopped and is not just
    // slow.
    AwaitGameTime(30);
    EXPECT_EQ(service.Requests().size(), polls);
    EXPECT_EQ(Status(), TwitchStatus::NotConnected);
    player.Click("TwitchAuthPopup/Close");

    // Linking again works as the first time did.
    service.Answer(PendingAnswer).Answer(ReadyAnswer);
    player.Click("TwitchAccount/Authenticate");
    // Connect is not clicked here: a successful link connects to chat by itself.
    AwaitStatus(TwitchStatus::Connected);
    EXPECT_FALSE(Player::Sees("TwitchAuthPopup"));
}

TEST_F(TwitchScreens, APopupClosedWhileLinkingComesBackToSayWhyTheLinkFailed) {
    OpenTwitchPage();
    service.Answer(PendingAnswer).AnswerOtherwise("Wait");
    player.Click("TwitchAccount/Authenticate").Click("TwitchAuthPopup/Close");
    // Away from the settings for a while, and back while the wait goes on.
    player.Click("Settings/Done").Click("Settings/Done");
    // Sixty seconds are well within the time a link may take, so it is still pending when the page
    // opens again, and the closed popup must not return yet.
    AwaitGameTime(60);
    player.Click("MainMenu/Settings").Click("Settings/twitchSettings");
    EXPECT_FALSE(Player::Sees("TwitchAuthPopup"));

    Await([] { return CanClick("TwitchAccount/Authenticate"); }, StepOfGameTime);
    EXPECT_TRUE(Player::Sees("TwitchAuthPopup"));
    EXPECT_THAT(Player::TextOf("TwitchAuthPopup/Message"), HasSubstr("has expired"));
    player.Click("TwitchAuthPopup/Close");

    // A failure while the settings are closed is there when they are opened again.
    service.Answer(PendingAnswer).Answer("Fail");
    player.Click("TwitchAccount/Authenticate")
        .Click("TwitchAuthPopup/Close")
        .Click("Settings/Done")
        .Click("Settings/Done");
    // With the settings closed there is no button to watch, so the authenticator itself is asked
    // whether it has finished.
    Await([] { return !Game().twitchManager->authenticator->IsAuthenticating(); }, StepOfGameTime);
    player.Click("MainMenu/Settings");
    // Opening the settings is enough to bring the message up; the Twitch page is not visited.
    EXPECT_TRUE(Player::Sees("TwitchAuthPopup"));
    EXPECT_EQ(Player::TextOf("TwitchAuthPopup/Message"), "Twitch authentication failed. Please try again.");
}

TEST_F(TwitchScreens, LinkingWithoutAServiceKeepsTheAccountAndDoesNotConnect) {
    // Only the chat's host and port are given, so linking has no service to turn to and must say
    // so at once, without waiting.
    SetService("twitch", Json::Object{{"chatHost", "127.0.0.1"}, {"chatPort", chat.Port()}});
    OpenTwitchPage();
    SetAccount();

    player.Click("TwitchAccount/Authenticate");
    EXPECT_THAT(Player::TextOf("TwitchAuthPopup/Message"), HasSubstr("Can't connect"));
    player.Click("TwitchAuthPopup/Close");
    EXPECT_EQ(TwitchData::AuthToken(), Token);
    EXPECT_EQ(Settings().data.ChannelName, "shop");
    EXPECT_EQ(Status(), TwitchStatus::NotConnected);
}

TEST_F(TwitchScreens, ThePanelOpensOnTheFirstConnectedEveningAndCountsOrders) {
    StartShop();
    EndTheDay();
    EXPECT_FALSE(Player::Sees("EndOfDay/Twitch"));
    player.Click("EndOfDay/Continue");

    Connect();
    EndTheDay();
    // Seven viewers order against a limit of three. Orders beyond the limit are kept, so raising
    // it to four turns "3 of 3" into "4 of 4", and the random draw can choose among all seven.
    for (int viewer = 1; viewer <= 7; ++viewer) {
        ViewerSays(viewer, "!box");
    }
    EXPECT_THAT(Player::TextOf("TwitchPanel/FIFOInfo"), HasSubstr("3 of 3"));
    player.Click("TwitchPanel/BoxesPerDay/Increase");
    EXPECT_THAT(Player::TextOf("TwitchPanel/FIFOInfo"), HasSubstr("4 of 4"));
    player.Click("TwitchPanel/PickRandom");
    EXPECT_THAT(Player::TextOf("TwitchPanel/RandomInfo"), HasSubstr("7"));
    player.Click("TwitchPanel/trash/Allow");
    EXPECT_FALSE(Player::Sees("TwitchPanel/TrashPerDay"));
    player.Click("TwitchPanel/Close").Click("EndOfDay/Continue");
    // Closing the evening adds as many boxes as the raised limit allows: four of the seven orders.
    EXPECT_EQ(LoggedLines("Add box from").size(), 4u);

    EndTheDay();
    // The panel opens by itself on the first connected evening only; from then on the Twitch
    // button opens it.
    EXPECT_FALSE(Player::Sees("TwitchPanel"));
    player.Click("EndOfDay/Twitch").WaitFor("TwitchPanel").Press("Escape");
    EXPECT_FALSE(Player::Sees("TwitchPanel"));
    // Reading the settings after a restart shows that the panel's changes were stored and not just
    // held in memory.
    Restart();
    EXPECT_EQ(Settings().maxBoxesPerDay, 4);
    EXPECT_FALSE(Settings().enableCommandTrash);
}

TEST_F(TwitchScreens, ThePauseMenuShowsTheChatOnlyInAGameLoadedAfterAConnection) {
    StartShop().Press("Escape");
    EXPECT_FALSE(Player::Sees("ChatStatus"));
    player.Press("Escape");
    Connect();
    player.Press("Escape");
    EXPECT_FALSE(Player::Sees("ChatStatus"));

    Game().saveManager->Save();
    // Quitting loads the main menu, so Continue must wait until that load is over.
    player.Click("Pause/Quit").Click("QuitPopup/Confirm").WaitUntil([] { return !SceneLoadManager::isLoading; });
    player.Click("MainMenu/Continue");
    WaitForShop().Press("Escape");
    EXPECT_EQ(Player::TextOf("ChatStatus"), "Chat connected");
}

TEST_F(TwitchScreens, AGamepadReachesThePageAndThePanel) {
    Launch().Use(Hands::Gamepad).Click("MainMenu/Settings").Click("Settings/twitchSettings");
    SetAccount();
    player.Click("TwitchAccount/Connect");
    AwaitStatus(TwitchStatus::Connected);
    player.Click("Settings/Done").Click("Settings/Done");

    Play(BrinSaveGame::New("Shop", "Ada"));
    EndTheDay();
    // The east button closes the panel first; Continue lies behind it. A single Increase brings
    // the visits to 6.
    player.Click("TwitchPanel/VisitsPerDay/Increase").PressPad("buttonEast").Click("EndOfDay/Continue");
    EXPECT_EQ(Settings().maxViewersInStore, 6);
    EXPECT_FALSE(Player::Sees("EndOfDay/Continue"));
}

// The alias gives the picture tests a suite name of their own, so a test filter can run or skip
// them apart from the others.
TEST_F(ShotsTwitch, AnExpiredLink) {
    OpenTwitchPage();
    service.Answer(PendingAnswer).AnswerOtherwise("Wait");
    player.Click("TwitchAccount/Authenticate");
    Await([] { return CanClick("TwitchAccount/Authenticate"); }, StepOfGameTime);
    ShootAll("twitch_link_expired");
}

TEST_F(ShotsTwitch, AccountPopupAndPanel) {
    OpenTwitchPage();
    Connect();
    player.Click("TwitchAccount/HideAccount").Click("TwitchAccount/Token").Type(Token).Press("Enter");
    ShootAll("twitch_account");
    // The service takes the request and never answers, which keeps the popup in its waiting state
    // for the picture.
    service.Answer("", WebPeer::Silence);
    player.Click("TwitchAccount/Authenticate");
    ShootAll("twitch_popup");

    StartShop();
    Connect();
    // The pause menu has a chat status here because the first Connect came before the shop was
    // loaded.
    player.Press("Escape").WaitFor("Pause/ChatStatus");
    ShootAll("twitch_pause");
    player.Click("Pause/Resume").Step(2);
    EndTheDay();
    player.Click("TwitchPanel/Tags");
    ShootAll("twitch_panel");
}

} // namespace gleanwick

/*
 * Goes through the developer overlay tab by tab, from the menu and from a running shop, and checks
 * both its controls and what they change in the game. It also covers a run without developer
 * arguments, where none of it may appear, and the camera flight and frame rate graph that belong
 * to it. Local peers answer for the account service and the chat, and a replaced launcher records
 * what would have been opened. Settings such as arguments, window size and service addresses are
 * made before the game starts.
 */
#include "core/persistence/game_settings.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/actor/customer_animation.h"
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer_manager.h"
#include "devtools/cheat_item_manager.h"
#include "devtools/cheat_manager.h"
#include "devtools/debug_ui.h"
#include "devtools/path_camera.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/element.h"
#include "engine/devices/devices.h"
#include "engine/io/members.h"
#include "engine/io/system.h"
#include "engine/scene/scenes.h"
#include "engine/text/outside_text.h"
#include "floor/trash/trash_renderer.h"
#include "input/camera/camera_movement.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/item_box.h"
#include "items/placement/item_renderer.h"
#include "localisation/terms/brin_loca.h"
#include "platform/twitch/twitch_authenticator.h"
#include "platform/twitch/twitch_chat_connection.h"
#include "platform/twitch/twitch_manager.h"
#include "support/dev_tools_test.h"
#include "support/goods.h"
#include "support/shop_stage.h"

namespace gleanwick {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class DevOverlay : public DevToolsTest {
protected:
    DevOverlay() {
        // Records the last argument of each command instead of starting a program, and reports
        // success. The lambda holds `this`, so it must not outlive the fixture.
        System::SetLauncher([this](const std::vector<std::string>& command) {
            opened.push_back(command.back());
            return true;
        });
    }
    // Takes the launcher away again, since it would otherwise write into a destroyed fixture.
    ~DevOverlay() override { System::SetLauncher({}); }

    static GameState State() { return Game().stateManager->CurrentGameState(); }
    static Vec2 CameraPosition() { return Game().cameraMovement->Object().Position(); }
    // Returns a reference, so tests can change the stored flight values in place.
    static InternalSettings& Flight() { return GameSettings::Instance().internalSettings; }
    static void Look(Vec2 point, float zoom) {
        Game().cameraMovement->Focus(point, true);
        Game().cameraMovement->SetZoom(zoom);
    }

    std::vector<std::string> opened;
};

using ShotsDevOverlay = DevOverlay;

TEST_F(DevOverlay, APublicRunHasNoneOfIt) {
    // Must come before the start, because the arguments decide whether the developer tools exist
    // at all.
    arguments.clear();
    StartShop().MoveTo({960, 540});
    // Gives the camera a complete flight, so F4 would visibly move it if the key still worked.
    // Without an end view F4 does nothing anyway, and the unchanged position would prove little.
    Flight().Start = Flight().End = {9, 9, 9};
    Flight().StartZoom = Flight().EndZoom = 5;
    const Vec2 view = CameraPosition();

    // Called directly as well, because ignoring the keys isn't enough: showing a panel from code
    // must have no effect either.
    CheatManager::Show();
    CheatItemManager::Show();
    for (const char* key : {"F1", "F2", "F3", "F4"}) {
        Toggle(key);
    }

    EXPECT_THAT(DevGui::Instance().Controls(), IsEmpty());
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_EQ(CameraPosition(), view);
    EXPECT_FALSE(Game().cheatManager->IsEnabled() || Game().gridDebugger || DebugUI::Instance);
    EXPECT_NO_THROW(player.PointAt("HUD/Phone"));
}

TEST_F(DevOverlay, TheMenuOffersOnlyTheApplicationsCheats) {
    Launch().Wait(1);
    // Taken before the overlay opens. The same pixel must hit the overlay while it is open and
    // start a new game once it is closed.
    const Vec2 newGame = Player::PixelOf(Player::Find("MainMenu/NewGame"));
    // These tabs need a running shop, so on the menu each of them falls back to the application's
    // cheats.
    for (const char* tab : {"Camera", "Stories", "Events"}) {
        Open(tab);
        EXPECT_TRUE(Shows("AppCheats/XMode"));
    }
    EXPECT_FALSE(Shows("Money"));
    EXPECT_TRUE(CanvasEvents::HitTest(newGame)->Object().IsInside(DevGui::Instance().Object()));

    Click("XMode");
    EXPECT_EQ(Player::TextOf("MainMenu/Quit"), "XXXX");
    Click("XMode");
    Click("ResetAchievements");
    EXPECT_THAT(LoggedLines("Resetting stats"), Not(IsEmpty()));
    Click("SaveFolder");
    EXPECT_THAT(opened, Contains(HasSubstr(System::DataFolder())));
    Click("ResetApplication");
    // On the menu the button resets the application; the shop's test checks that it does nothing
    // during a game.
    EXPECT_EQ(LoggedLines("Resetting app").size(), 1);

    Click("BtnQuit");
    EXPECT_NE(State(), GameState::Cheats);
    player.ClickAt(newGame).WaitFor("NewGame/Start");
}

TEST_F(DevOverlay, FieldsWriteTheBalancesAndKeepTheKeysFromTheGame) {
    StartShop();
    Open("General");
    ShopManager& shop = *Game().shopManager;
    EXPECT_EQ(State(), GameState::Cheats);

    Enter("Money", "4321");
    Enter("Community", "70");
    // More than a 32-bit int can hold (2147483647), so the entry is refused and the balance stays
    // at 4321.
    Enter("Money", "99999999999");
    EXPECT_EQ(shop.Money(), 4321);
    shop.AddCommunityPoints(10);
    player.Step();
    // A field that isn't being edited follows the game: 70 points plus the 10 just added.
    EXPECT_EQ(TextOf("Community"), "80");

    Click("Money");
    // End puts the caret behind 4321 and Backspace leaves 432. F1 goes to the field while it has
    // the focus, so it doesn't close the overlay.
    player.Press("End").Press("Backspace").Press("F1").Step();
    EXPECT_EQ(shop.Money(), 432);
    // Escape leaves only the field; the overlay stays open, and F1 can close it again.
    player.Press("Escape").Step(2);
    EXPECT_EQ(State(), GameState::Cheats);
    Toggle("F1");
    EXPECT_EQ(State(), GameState::Game);
}

TEST_F(DevOverlay, TheShopsButtonsAct) {
    StartShop();
    Furniture& table = Goods::Stand("LongTable", {14, 14});
    Goods::Put("teapot", table);
    Goods::Put("teapot", table);
    Open("General");

    Click("ResetApplication");
    EXPECT_THAT(LoggedLines("Resetting app"), IsEmpty());
    Click("RemoveItems");
    player.WaitUntil([] { return Scenes::FindAll<ItemRenderer>().empty(); }, 5);

    // The box from this button is free, so the money must not change.
    const int money = Game().shopManager->Money();
    Click("RandomBox");
    EXPECT_TRUE(Game().boxManager->itemBoxes.back()->renderer);
    EXPECT_EQ(Game().shopManager->Money(), money);
    EXPECT_FALSE(ShopManager::goddessMode);
    Click("GodMode");
    EXPECT_TRUE(ShopManager::goddessMode);

    Click("NextDay");
    // Moving on to the next day closes the overlay by itself, and the closing of the shop follows
    // some time later.
    EXPECT_FALSE(Shows("BtnQuit"));
    player.WaitUntil([] { return Game().shopManager->ShopIsClosed(); });
}

TEST_F(DevOverlay, AMadeUpViewerSendsCommands) {
    StartShop();
    Goods::Put("teapot", Goods::Stand("LongTable", {14, 14}));
    Game().shopManager->OpenShop();
    const std::size_t trash = Scenes::FindAll<TrashRenderer>().size();
    Open("General");
    // Counted before the clicks, since an open shop may already have customers of its own; only
    // the difference belongs to the viewer.
    const std::size_t customers = Game().customerManager->ActiveCustomers().size();

    for (const char* button : {"TwitchBox", "TwitchTrash", "TwitchCustomer"}) {
        Click(button);
    }
    EXPECT_EQ(Game().twitchManager->itemBoxes.size(), 1);
    EXPECT_EQ(Scenes::FindAll<TrashRenderer>().size(), trash + 1);
    EXPECT_EQ(Game().customerManager->ActiveCustomers().size(), customers + 1);

    Open("Tools");
    Click("DumpCountsNeededForEachLevel");
    EXPECT_THAT(LoggedLines("Level 2 needs"), Not(IsEmpty()));
    EXPECT_EQ(TextOf("TwitchSetup"), "No account is set.");
    // Brackets and lower case don't stop the match: the result is the tag's own spelling,
    // "Kitchen".
    Enter("SimilarCheck", "[kitchen]");
    Click("CheckSimilarTest");
    EXPECT_EQ(TextOf("CheckResult"), "Kitchen");

    const BrinLanguageInformation& language = BrinLoca::CurrentLanguageInfo();
    Click("TestPersonName");
    // An empty filter matches each logged line, so the last entry is what the button has just
    // written.
    EXPECT_THAT(language.nameGenerator.variants, Contains(LoggedLines("").back()));
    Click("TestShopname");
    EXPECT_THAT(LoggedLines("").back(), HasSubstr(" "));
}

TEST_F(DevOverlay, EveryCustomerChangesLookAndPose) {
    StartShop();
    Game().shopManager->OpenShop();
    Open("Tools");
    const CustomerRenderer& figure = Stage::AddCustomer({15, 16}, CustomerState::EventParticipant);
    // Kept as text because the visuals change in place; a reference would compare the new look
    // with itself.
    const std::string look = ToJson(figure.customer->visuals).ToText();

    Click("RandomizeLook");
    EXPECT_NE(ToJson(figure.customer->visuals).ToText(), look);
    Click("TestExcited");
    EXPECT_EQ(figure.customerAnimation->Pose(), CustomerLookLayerState::Excited);
    Click("TestThinking");
    // The button speaks of thinking, but the pose behind it is called Looking.
    EXPECT_EQ(figure.customerAnimation->Pose(), CustomerLookLayerState::Looking);
}

TEST_F(DevOverlay, LinkingAnAccountLogsItsFailureOrConnectsTheChat) {
    ChatPeer chat(dataFolder.Path() + "/chat.pem");
    WebPeer service;
    // Answers are used up in order: the first attempt gets the 503, and the second gets a code and
    // then the finished account.
    service.Answer("", 503).Answer(R"({"OneTimeCode": "code"})");
    service.Answer(R"({"Ready": true, "UserName": "Ada", "ChannelName": "shop", "AuthToken": "abcd"})");
    // The chat peer brings its own certificate in the data folder. The game has to be told to
    // accept it, or the encrypted connection would be refused.
    SetService("extraCaFile", "chat.pem");
    SetService("twitch", Json::Object{{"authenticationServer", service.Address()},
                                      {"chatHost", "127.0.0.1"},
                                      {"chatPort", chat.Port()}});
    Launch();
    Open("Tools");

    // Both errors are announced before the click that causes them, so the log watch doesn't count
    // them as failures.
    ExpectLoggedError("HTTP 503");
    ExpectLoggedError("Can't connect to brindlewood servers.");
    Click("StartAuthentication");
    Await([] { return !Game().twitchManager->authenticator->IsAuthenticating(); });
    // A failed attempt must not reach the chat at all.
    EXPECT_EQ(chat.Connections(), 0);

    Click("StartAuthentication");
    Await([] { return !Game().twitchManager->authenticator->IsAuthenticating(); }, 0.1f);
    Await([] { return Game().twitchManager->chatConnection->Status() == TwitchStatus::Connected; });
    // The page opened for the viewer ends with the code from the service's answer.
    EXPECT_THAT(opened, Contains(EndsWith("/v1/twitch-auth/code")));
    // The password line comes before the name, and the name is sent in lower case although the
    // account spells it "Ada".
    EXPECT_THAT(chat.Received(), testing::StartsWith("PASS oauth:abcd\r\nNICK ada\r\n"));
}

TEST_F(DevOverlay, TheLogShowsWhatWasWrittenWhileItWasHidden) {
    StartShop();
    // Written before the overlay is first opened, so the line must come from a stored log. The
    // check looks only for the word inside the tags.
    Log::Info("A <b>quiet</b> line");
    Open("Logs");
    EXPECT_THAT(DevGui::Instance().Controls(), Contains(testing::Field(&DevGui::Control::text, HasSubstr("quiet"))));
    // Neighbouring rows alternate between two background strengths, so that long logs stay
    // readable.
    const auto& rows = Game().cheatManager->logs.Rows();
    EXPECT_EQ((std::vector{rows[0].background.a, rows[1].background.a, rows[2].background.a}),
              (std::vector{0.1f, 0.2f, 0.1f}));

    Click("CopyLogs");
    // Copied text separates its lines with CR LF, while the panel itself uses LF.
    EXPECT_THAT(Devices::Instance().Clipboard(), testing::AllOf(HasSubstr("quiet"), HasSubstr("\r\n")));
}

// The panel's font has no letter for the controls that keep a viewer's name and text runs of their own, nor for a line
// end other than LF: each would show as a question mark.
TEST_F(DevOverlay, TheLogShowsAViewersLineWithoutMarksForItsControls) {
    StartShop();
    // Holds a Unicode line separator and a lone CR, and both must come out as LF. The invisible
    // marks around the name and the text must vanish without leaving a gap.
    Log::Info("Twitch message from {} : {}", OutsideText::Isolated("Ada"), OutsideText::Isolated("hi\u2028there\rnow"));
    Open("Logs");
    EXPECT_THAT(
        DevGui::Instance().Controls(),
        Contains(testing::Field(&DevGui::Control::text, HasSubstr("Twitch message from Ada : hi\nthere\nnow"))));
}

TEST_F(DevOverlay, FilesListsTheSavesAndTakesAPicture) {
    // Set before the start, so the picture taken below is small.
    windowSize = {480, 270};
    StartShop();
    // The list needs at least one save to show.
    Game().saveManager->Save();
    Open("Files");
    Click("TestGetSaveGames");
    EXPECT_THAT(LoggedLines("\"Test Shop\""), Not(IsEmpty()));
    Click("TakeScreenshot");
    EXPECT_THAT(LoggedLines("Took screenshot"), Contains(EndsWith(".png")));
}

TEST_F(DevOverlay, CameraValuesAndViewsAreSetAndKept) {
    StartShop();
    Open("Camera");
    const CameraMovement& camera = *Game().cameraMovement;
    int number = 0;
    for (const char* field :
         {"Move Speed", "Move Acceleration", "Zoom Speed", "Zoom Acceleration", "Min Zoom", "Max Zoom"}) {
        // Enters 1.5 to 6.5, a different value for each field, so a field tied to the wrong member
        // is noticed.
        Enter(field, fmt::format("{}.5", ++number));
    }
    EXPECT_THAT((std::vector{camera.cheatMoveSpeed, camera.cheatMoveAcceleration, camera.cheatZoomSpeed,
                             camera.cheatZoomAcceleration, camera.cheatMinZoom, camera.cheatMaxZoom}),
                testing::ElementsAre(1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f));

    // No name has been entered yet, so nothing may be created.
    Click("CreateCamPosition");
    EXPECT_TRUE(Flight().positions.empty());
    for (const char* name : {"A", "B"}) {
        Enter("NewPosition", name);
        Click("CreateCamPosition");
    }
    // Both positions were created at the camera's start. Only A is saved again from here, so
    // loading B must lead back to the start and loading A to (3, 15).
    Look({3, 15}, 8);
    Click("A/SaveCamPosition");
    Click("B/LoadCamPosition");
    EXPECT_EQ(CameraPosition(), camera.startPosition);
    Click("A/LoadCamPosition");
    EXPECT_EQ(CameraPosition(), (Vec2{3, 15}));
    Click("CheatCamera");
    EXPECT_TRUE(camera.cheatCamMode);

    Choose("PathMoveType", "Linear");
    Click("PathDuration");
    // After a restart the values can only come from what was written to disk.
    Restart();
    EXPECT_EQ(Flight().pathEaseType, EasingMode::Linear);
    // The click sets the value from the pointer's position, so it is only roughly 30.
    EXPECT_NEAR(Flight().duration, 30, 0.5);
    EXPECT_EQ(Flight().positions.size(), 2);
}

TEST_F(ShotsDevOverlay, TheCameraFliesBetweenTwoViews) {
    StartShop();
    // An eighth of a second is exact in binary, so the waits below add up to whole frames: 10.375
    // s is 83 of them.
    player.frameTime = 0.125f;
    const PathCamera& flight = *Game().cameraMovement->pathCamera;
    Look({-8, 16}, 6);
    Open("Camera");
    Click("SaveStart");
    player.Press("F4");
    EXPECT_FALSE(flight.IsPlaying) << "it has no end yet";
    Look({4, 20}, 12);
    Click("SaveEnd");
    Click("BtnQuit");

    // At the screen's edge the pointer would pan a camera that was not flying.
    player.MoveTo({1, 540}).Press("F4");
    EXPECT_EQ(CameraPosition(), (Vec2{-8, 16}));
    player.Screenshot("devtools_flight_start").Wait(10.375f).Screenshot("devtools_flight_middle");
    // Halfway between the two views: x from -8 to 4 gives -2, y from 16 to 20 gives 18, and the
    // zoom from 6 to 12 gives 9.
    EXPECT_LT(Distance(CameraPosition(), {-2, 18}), 0.01f);
    EXPECT_NEAR(Game().cameraMovement->Zoom(), 9, 0.01);
    // The pointer leaves the edge before the flight ends, or the camera would start to pan once it
    // is free again.
    player.MoveTo({960, 540}).Wait(10.5f);
    EXPECT_FALSE(flight.IsPlaying);

    Look({0, 10}, 7);
    // A flight without any length must still finish, and it must finish on the end view rather
    // than where the camera was.
    Flight().duration = 0;
    player.Press("F4").Wait(1);
    EXPECT_FALSE(flight.IsPlaying);
    EXPECT_EQ(CameraPosition(), (Vec2{4, 20}));
}

TEST_F(DevOverlay, TheGraphScrollsAndIsColouredBySixtyFrames) {
    Boot();
    FPSGraphElement graph;
    graph.Setup(120, {{Color::Black(), Color::White()}});
    FPSGraphElement::AddFramerate(500);
    // Smaller y is higher, so a point without frames lies on the bottom edge at 100. The 500 is
    // above the 120 given to Setup and is held at the top edge.
    EXPECT_EQ(graph.LineFor({119, 100}).front().position, (Vec2{0, 100}));
    EXPECT_EQ(graph.LineFor({119, 100}).back().position, (Vec2{119, 0}));

    // Fills the whole static history, which pushes out the 500 added before.
    for (int second = 0; second < FPSGraphElement::maxPoints; ++second) {
        FPSGraphElement::AddFramerate(30);
    }
    for (const FPSGraphElement::Point& point : graph.LineFor({119, 100})) {
        // 30 is a quarter of 120, so the line lies 25 above the bottom of 100, at 75. The colour
        // is measured against 60 instead: 30 is half of it, halfway from black to white.
        EXPECT_EQ(point.position.y, 75);
        EXPECT_EQ(point.color.r, 0.5f);
    }
}

TEST_F(ShotsDevOverlay, EveryTab) {
    StartShop();
    // Six seconds at each rate give the graph visible steps for the pictures. The last rate, 32,
    // is the one that must be reported.
    for (const float rate : {60.0f, 48.0f, 20.0f, 8.0f, 36.0f, 60.0f, 32.0f}) {
        player.frameTime = 1 / rate;
        player.Wait(6);
    }
    EXPECT_EQ(Game().cheatManager->lastFrameRate, 32);
    // Announced first, because an unexpected error in the log fails the test; the Logs tab needs
    // one to show.
    ExpectLoggedError("An example");
    Log::Error("An example of an error");
    // Gives the Camera tab a saved position to list.
    Game().cameraMovement->SavePosition("Whole room");

    for (const std::string tab : {"General", "Camera", "Logs", "Stories", "Files", "Events", "Tools"}) {
        Open(tab);
        player.Screenshot("devtools_" + tab);
    }
}

} // namespace
} // namespace gleanwick

#include "core/shop/shop_manager.h"
#include "engine/io/files.h"
#include "engine/io/system.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/x11_window.h"
#include "support/game_test.h"
#include "support/occurrences.h"
#include "support/pictures.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace gleanwick {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

struct Outcome {
    int exitCode;
    std::string output;
};

Outcome Shell(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string output;
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) {
        output += static_cast<char>(byte);
    }
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), output};
}

/// A virtual X server of its own. The window tests run side by side, and two servers that look for a free display from
/// the same number can both take it, so each process starts looking from a number of its own. The server is told not
/// to reset when its last client leaves: each reset signals xvfb-run as its start does, and one that comes while
/// xvfb-run cleans up makes that fail and turns the exit code of what ran into 5.
std::string Xvfb(const std::string& screen) {
    return fmt::format("xvfb-run -a -n {} -s '-noreset -screen 0 {}'", 100 + (getpid() % 1000) * 5, screen);
}

/// The shipped program itself, as a user starts it.
class WindowTest : public GameTest {
protected:
    const std::string program = "'" + System::ProgramFolder() + "/gleanwick-goods'";
    const std::string home = dataFolder.Path() + "/home";
};

TEST_F(WindowTest, BadStartsEndWithALineAndAnExitCode) {
    const Outcome usage = Shell(program + " --nonsense");
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_THAT(usage.output, HasSubstr("--window"));

    // No display, and a display without GL.
    for (const char* driver : {"x11", "dummy"}) {
        const Outcome blind = Shell(fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER={} XDG_DATA_HOME='{}' {}", driver, home, program));
        EXPECT_EQ(blind.exitCode, 1);
        EXPECT_EQ(std::ranges::count(blind.output, '\n'), 1) << blind.output;
    }
}

// The clicks are rehearsed without a window to learn where the buttons are, and then made for real.
TEST_F(WindowTest, ADayIsPlayedSavedAndLoadedAgainWithARealMouse) {
    std::string clicks;
    const auto click = [&](std::string_view control, std::string_view logLine = "", std::string_view how = "click") {
        player.WaitFor(control, 90).Wait(1);
        const Vec2 pixel = Player::PixelOf(Player::Find(control));
        clicks +=
            fmt::format(" {} {} {} '{}'", how, TruncToInt(pixel.x), windowSize.y - 1 - TruncToInt(pixel.y), logLine);
        player.ClickAt(pixel);
    };
    const auto quitToMenu = [&] {
        click("HUD/Menu", "State changed to Pause");
        click("PauseMenu/Quit");
        click("QuitPopup/Confirm", "as the last game");
    };
    windowSize = {1280, 720};
    Launch().frameTime = 0.125f;
    click("MainMenu/NewGame");
    click("NewGame/SkipTutorial");
    click("NewGame/Start", "State changed to CharacterCreator");
    WaitForShop();
    click("CharacterCreator/Done", "State CharacterCreator removed");
    click("HUD/OpenShop");
    click("HUD/Speed4");
    click("HUD/EndDay", "/Savegame/", "insist");
    click("EndOfDay/Continue");
    quitToMenu();
    click("MainMenu/Continue", "[SceneLoad] Using savegame");
    WaitForShop();
    click("HUD/Menu", "State changed to Pause");
    click("PauseMenu/Save", "[StoreIO] Writing");
    quitToMenu();
    click("MainMenu/Quit");
    Shutdown();

    const Outcome run = Shell(fmt::format("{} '{}/window/click_through.sh' {} '{}'{}", Xvfb("1280x720x24"),
                                          GLEANWICK_TESTS_DIR, program, home, clicks));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, testing::Not(testing::AnyOf(HasSubstr("Error:"), HasSubstr("Exception:"))));

    const std::string data = home + "/gleanwick-goods";
    EXPECT_TRUE(Files::Exists(data + "/Android/Settings/GameSettings.brin"));
    EXPECT_THAT(Files::List(data + "/Android/Logs"), ElementsAre(testing::StartsWith("Brindlewood_Log_")));
    EXPECT_THAT(Files::List(data + "/Android/Savegame"), ElementsAre(EndsWith(".brin"), EndsWith(".brin.backup")));

    // What the shop that was loaded again has saved.
    System::SetDataFolder(data);
    Launch().Click("MainMenu/Continue");
    WaitForShop();
    EXPECT_EQ(Game().shopManager->day, 2);
}

// Without a window manager nothing makes a window full screen, however it asks. The default start then lays out for the
// plain window that it has, so the whole menu shows and a click lands on what it shows.
TEST_F(WindowTest, OnABareXServerTheDefaultStartShowsTheWholeMenuAndAClickOnQuitQuits) {
    windowSize = {1280, 720};
    Launch();
    player.WaitFor("MainMenu/Quit", 90).Wait(1);
    const Vec2 quit = Player::PixelOf(Player::Find("MainMenu/Quit"));
    Shutdown();

    const Outcome run = Shell(fmt::format("{} env WINDOW_OPTIONS= "
                                          "'{}/window/click_through.sh' {} '{}' click {} {} ''",
                                          Xvfb("1920x1080x24"), GLEANWICK_TESTS_DIR, program, home, TruncToInt(quit.x),
                                          windowSize.y - 1 - TruncToInt(quit.y)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Geometry: 1280x720"));
    const std::string log = Files::Read(home + "/gleanwick-goods/Player.log");
    EXPECT_THAT(log, HasSubstr("Resolution: 1280x720,")) << "laid out for the window that shows";
    EXPECT_THAT(log, testing::Not(HasSubstr("[SceneLoad]"))) << "no shop was opened instead";
}

// A second start on the folder of a running game says so, and may bring that one forward, but changes no file.
TEST_F(WindowTest, OnlyOneRunningGameOwnsADataFolder) {
    const Outcome run = Shell(
        fmt::format("{} '{}/window/two_copies.sh' {} '{}'", Xvfb("1280x720x24"), GLEANWICK_TESTS_DIR, program, home));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // By the start that chose to show it, and by the one that could show no box.
    const int asked = Occurrences(run.output, "asked for this window to come forward");
    EXPECT_EQ(asked, 2) << run.output;
}

// As `ulimit -v` limits it. The address sanitizer alone reserves terabytes of address space for its shadow, so a game
// built with it cannot start under any such limit, and the test exists only where the game is built without it.
#if !__has_feature(address_sanitizer)
TEST_F(WindowTest, ALimitedAddressSpaceIsEnoughToStartAndTooLittleIsToldAsMemory) {
    // The software driver starts a thread for each core unless told otherwise, and each takes address space.
    const auto start = [&](int kilobytes, std::string_view threads = "") {
        return Shell(fmt::format(
            "XDG_DATA_HOME='{0}' {3} sh -c '"
            "(ulimit -v {1}; exec env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null {4} {2} --window "
            "1280x720) & "
            "game=$!; log={0}/gleanwick-goods/Player.log; "
            "for i in $(seq 600); do grep -qF \"State changed to Menu\" $log 2>/dev/null && echo At the menu && break; "
            "kill -0 $game 2>/dev/null || break; sleep 0.2; done; kill $game 2>/dev/null; wait $game'",
            fmt::format("{}/{}{}", home, kilobytes, threads), kilobytes, program, Xvfb("1280x720x24"),
            threads.empty() ? "" : fmt::format("LP_NUM_THREADS={}", threads)));
    };
    const Outcome enough = start(2'500'000);
    EXPECT_THAT(enough.output, HasSubstr("At the menu")) << enough.output;

    // Between what the window alone takes, below which the start fails before the game can say why, and what the menu
    // needs. Where memory runs out depends on the threads and on chance: in mapping the pictures, in the game's own
    // code, or in making a thread. Wherever it is, the start ends with exit code 1 and says so, or it reaches the menu
    // with nothing gone wrong on the way.
    int toldShort = 0;
    for (const int kilobytes : {550'000, 625'000, 700'000, 775'000, 850'000}) {
        for (const std::string_view threads : {"", "2"}) {
            const Outcome run = start(kilobytes, threads);
            const std::string told = fmt::format(
                "the game is short of memory, as its address space is limited to {} MB (ulimit -v)", kilobytes >> 10);
            const std::string what = fmt::format("{} kB, {} threads: {}", kilobytes, threads, run.output);
            EXPECT_THAT(run.output, testing::Not(testing::AnyOf(HasSubstr("Exception:"), HasSubstr("cannot be read"))))
                << what;
            if (run.output.find("At the menu") != std::string::npos) continue;
            EXPECT_EQ(run.exitCode, 1) << what;
            EXPECT_THAT(run.output, HasSubstr(told)) << what;
            toldShort += run.output.find(told) != std::string::npos ? 1 : 0;
        }
    }
    EXPECT_GT(toldShort, 0);
}
#endif

/// In a real window on a display of its own. Only the process that the test below starts on such a display, with
/// GLEANWICK_IN_WINDOW set to where the picture should be kept, knows this test.
class InAWindow : public GameTest {
protected:
    void SetUp() override {
        headless = false;
        windowSize = {1280, 720};
        if (const char* size = std::getenv("GLEANWICK_IN_WINDOW_SIZE")) {
            std::sscanf(size, "%dx%d", &windowSize.x, &windowSize.y);
        }
    }
};

// The window's picture is drawn a few boxes at a time: into the window's own framebuffer where that keeps its picture
// across a swap, and elsewhere into one of the device's, which is copied to the window. Either way the window shows
// what a whole redraw makes, however many frames went by.
class TheWindowShowsWhatAWholeRedrawMakes : public InAWindow {
    void TestBody() override;
};

[[maybe_unused]] const bool inAWindow =
    std::getenv("GLEANWICK_IN_WINDOW") &&
    testing::RegisterTest("InAWindow", "AfterManySmallChangesTheWindowShowsWhatAWholeRedrawMakes", nullptr, nullptr,
                          __FILE__, __LINE__, []() -> InAWindow* { return new TheWindowShowsWhatAWholeRedrawMakes; });

void TheWindowShowsWhatAWholeRedrawMakes::TestBody() {
    StartShop();
    const std::string_view way = std::getenv("GLEANWICK_IN_WINDOW");
    SystemWindow& window = *Display::Instance().window;
    EXPECT_EQ(window.Device().KeepsPictureInWindow(), way != "copied") << "where the picture is kept";
    EXPECT_EQ(window.PresentsInParts(), way == "parts") << "how it is shown";
    EXPECT_EQ(window.PixelSize(), windowSize);
    EXPECT_EQ(Screen::Size(), windowSize) << "laid out for the window that it has";
    int pictures = 0;
    for (int frame = 0; frame < 90; ++frame) {
        player.Step();
        pictures += Graphics::ShowFrame().isNew ? 1 : 0;
    }
    // The sky drifts and the shopkeeper breathes, while the shop and the HUD stay as they are.
    EXPECT_GT(pictures, 3);
    // Slow changes may wait for a later picture, but not in a frame that answers input.
    Graphics::AnswerInput();
    Graphics::ShowFrame();
    const Bitmap shown = Graphics::ShownPicture();
    const Bitmap onServer = X11Window::Shown(window.Native()).value();
    Display::Instance().window->Device().ForgetKept();
    EXPECT_TRUE(Graphics::ShowFrame().isNew);
    const Bitmap whole = Graphics::ShownPicture();
    ASSERT_EQ(shown.Width(), whole.Width());
    ASSERT_EQ(shown.Height(), whole.Height());
    // Mesa's software rasteriser takes other paths for a triangle that a box cuts, which round a step or two of 1/255
    // apart, in its window's format only.
    const auto worst = [&](const Bitmap& picture) { return WorstColourDifference(picture, whole); };
    EXPECT_LE(worst(shown), 2) << "the picture kept";
    // And what the X server shows, which the boxes alone were sent to, before the whole picture was shown again.
    ASSERT_EQ(onServer.Width(), whole.Width());
    ASSERT_EQ(onServer.Height(), whole.Height());
    EXPECT_LE(worst(onServer), 2) << "the window on the X server";

    // The pointer coming and going, the focus and a move of the window change nothing that shows, and show nothing
    // anew; what may have lost some of the picture shows it again.
    const auto tell = [](Uint8 windowEvent) {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = windowEvent;
        Graphics::HandleEvent(event);
        return Graphics::ShowFrame().isNew;
    };
    ASSERT_TRUE(Graphics::ShowFrame().isStill);
    for (const Uint8 unseen : {SDL_WINDOWEVENT_ENTER, SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_FOCUS_GAINED,
                               SDL_WINDOWEVENT_TAKE_FOCUS, SDL_WINDOWEVENT_MOVED}) {
        EXPECT_FALSE(tell(unseen)) << "window event " << int{unseen};
    }
    for (const Uint8 seen : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED})
        EXPECT_TRUE(tell(seen)) << "window event " << int{seen};

    // The X server may give the window another size at any time, as a window manager or a tool asks it to: the game
    // lays out for that and shows all of it, with no error of the X server's.
    const Vec2i resized = windowSize.x < 1600 ? Vec2i{1600, 900} : Vec2i{1280, 720};
    SDL_SetWindowSize(window.Native(), resized.x, resized.y);
    player.WaitUntil(
        [&] {
            Graphics::ShowFrame();
            return Screen::Size() == resized;
        },
        5, "the window's new size");
    for (int frame = 0; frame < 30; ++frame) {
        player.Step();
        Graphics::ShowFrame();
    }
    Graphics::AnswerInput();
    Graphics::ShowFrame();
    const Bitmap onServerResized = X11Window::Shown(window.Native()).value();
    window.Device().ForgetKept();
    Graphics::ShowFrame();
    const Bitmap wholeResized = Graphics::ShownPicture();
    ASSERT_EQ(onServerResized.Width(), resized.x);
    ASSERT_EQ(onServerResized.Height(), resized.y);
    ASSERT_EQ(wholeResized.Width(), resized.x);
    EXPECT_LE(WorstColourDifference(onServerResized, wholeResized), 2) << "the window on the X server at its new size";
}

// Where GLX can show parts of the window, the picture is kept in its back buffer and only the parts that changed are
// shown; where that is turned off, EGL keeps it there and shows it whole; where EGL is turned off or cannot start, GLX
// draws the same with the picture kept off screen; on an X server without GLX, EGL does. Each way at two sizes.
TEST_F(WindowTest, AfterManySmallChangesTheWindowShowsWhatAWholeRedrawMakes) {
    const struct {
        const char* settings;
        const char* way;
        const char* size;
        const char* server = "";
    } cases[] = {
        {"", "parts", "1280x720"},
        {"", "parts", "1920x1080"},
        {"GLEANWICK_PRESENT=whole", "kept", "1280x720"},
        {"GLEANWICK_PRESENT=whole", "kept", "1920x1080"},
        {"GLEANWICK_PRESENT=whole SDL_VIDEO_X11_FORCE_EGL=0", "copied", "1280x720"},
        {"GLEANWICK_PRESENT=whole SDL_VIDEO_X11_FORCE_EGL=0", "copied", "1920x1080"},
        {"GLEANWICK_PRESENT=whole __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/vendor.json", "copied", "1280x720"},
        {"", "kept", "1280x720", " -extension GLX"},
    };
    for (const auto& [settings, way, size, server] : cases) {
        const Outcome run = Shell(fmt::format(
            "{} env -u WAYLAND_DISPLAY -u SDL_VIDEO_X11_FORCE_EGL "
            "-u GLEANWICK_PRESENT {} GLEANWICK_IN_WINDOW={} GLEANWICK_IN_WINDOW_SIZE={} SDL_VIDEODRIVER=x11 "
            "ALSOFT_DRIVERS=null '{}' --gtest_brief=1 --gtest_filter='InAWindow.*'",
            Xvfb("1920x1080x24" + std::string(server)), settings, way, size,
            std::filesystem::read_symlink("/proc/self/exe").string()));
        EXPECT_EQ(run.exitCode, 0) << settings << " " << size << "\n" << run.output;
        EXPECT_THAT(run.output, HasSubstr("[  PASSED  ] 1 test")) << settings << " " << size << "\n" << run.output;
    }
}

} // namespace
} // namespace gleanwick

/*
 * Runs the whole application for a test and brings the player to the menu or into a shop without
 * clicking through the screens. Launch boots a new engine and waits for the menu; Play then hands
 * over a save and waits for the shop. LoadTheLastSave launches again before it opens the game
 * scene. Boot reads the seed, window size and arguments, so a change after it counts only from the
 * next start.
 */
#include "support/game_test.h"

#include "core/lifecycle/scene_load_manager.h"
#include "core/lifecycle/scene_names.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/element.h"
#include "engine/devices/devices.h"
#include "engine/io/command_line.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "input/actions/brin_input.h"
#include "input/camera/camera_movement.h"
#include "localisation/terms/brin_loca.h"
#include "scenes/application.h"
#include "support/goods.h"
#include "ui/screens/creator/character_creator_ui.h"
#include "ui/ui_manager.h"

#include <thread>

namespace gleanwick {
namespace {

/// Fades and splash pages need not be watched frame by frame.
template <class Condition>
Player& HurryUntil(Player& player, Condition condition, std::string_view what) {
    // Longer frames get through the wait in fewer steps. The test's own frame time is put back
    // before the last step.
    const float frameTime = std::exchange(player.frameTime, 0.25f);
    player.WaitUntil(condition, 600, what);
    player.frameTime = frameTime;
    return player.Step();
}

// With a pause of 10 ms after each frame this is at least 30 seconds. Launch does not fail at the
// limit but goes on to HurryUntil.
constexpr int RealFramesToMenu = 3000;

} // namespace

void GameTest::UseHandheld(Vec2i size, float density) {
    arguments.insert(arguments.end(), {"--device", "mobile"});
    windowSize = size;
    dpi = density;
}

void GameTest::Boot() {
    using namespace std::chrono;
    Shutdown();
    // Each start falls a day after the one before: the first on 1 March 2030, the second on 2
    // March.
    const auto start = sys_days(2030y / March / 1) + days(runs++);
    engine.emplace(
        EngineOptions{.headless = headless, .windowSize = windowSize, .seed = seed, .simulatedStart = start});
    if (dpi) {
        Screen::AssumeDpi(*dpi);
        // On a handheld a mouse that rests in the corner moves the camera.
        Devices::Instance().Place(Devices::MouseId, windowSize.ToVec2() / 2);
    }
    player.TakeOver(*engine);
    // The arguments and the handler for missing terms must be in place before the application
    // starts, or its start would run without them.
    CommandLine::SetArguments(arguments);
    BrinLoca::OnMissingTerm().AddUnowned([](std::string_view term) { Log::Error("The term {} is missing", term); });
    StartApplication();
}

void GameTest::Shutdown() {
    engine.reset();
}

Player& GameTest::Launch() {
    Boot();
    // In a window the start waits for the system in real time too, as for the sound device.
    const auto isAtMenu = [] { return Scenes::ActiveName() == SceneNames::Menu; };
    for (int frame = 0; !headless && frame < RealFramesToMenu && !isAtMenu(); ++frame) {
        player.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return HurryUntil(player, [] { return Scenes::ActiveName() == SceneNames::Menu; }, "the main menu");
}

Player& GameTest::StartShop() {
    Launch();
    return Play(BrinSaveGame::New("Test Shop", "Robin"));
}

Player& GameTest::Play(std::shared_ptr<BrinSaveGame> save) {
    Game().LoadGame(std::move(save));
    WaitForShop();
    // The character creator is closed through its own saving. A save that does not bring it up is
    // ready at once.
    if (!Player::Sees("CharacterCreator")) return player;
    Game().uiManager->characterCreator->CloseAndSave();
    return player.Wait(0.25f);
}

Player& GameTest::WaitForShop() {
    // Both are asked, since a shop that already runs under the loading screen cannot be played
    // yet.
    return HurryUntil(player, [] { return GameManager::GameIsRunning && !Player::Sees("LoadingScreen"); }, "the shop");
}

Player& GameTest::SaveAndReload() {
    EXPECT_TRUE(Game().saveManager->Save());
    return LoadTheLastSave();
}

Player& GameTest::LoadTheLastSave() {
    // The data folder belongs to the test and not to the engine, so the save outlives the restart.
    Launch();
    Game().LoadScene(SceneNames::Game);
    return WaitForShop();
}

void GameTest::SpeakIn(BrinLanguage language) {
    BrinLoca::SetCurrentLanguage(language);
    BrinLoca::OnLanguageChanged().Raise();
}

void GameTest::ShootAll(const std::string& name) {
    // The mouse stays on what it points at, a control even where another language moves it. Once keys have moved
    // the selection it stays still, or the selection would no longer show. The device tells where the mouse is, also
    // in a conversation, which switches the shop's actions off.
    const Device* mouse = Devices::Instance().Find(Devices::MouseId);
    const Vec2 at = mouse ? mouse->position : Vec2{};
    const bool movesTheMouse = player.UsedHands() == Hands::Mouse && !CanvasEvents::IsNavigating();
    Element* hovered = movesTheMouse ? CanvasEvents::HitTest(at) : nullptr;
    // The hit may be a part of a control, such as its label, so this climbs to the control itself,
    // or to null when there is none.
    while (hovered && !hovered->Control()) {
        hovered = hovered->Parent();
    }
    const Handle<Element> control = hovered;
    // The mouse's place is kept as a share of the screen, worked out once before any resize: 960,
    // 540 at 1920x1080 is 0.5, 0.5 and becomes 640, 360 at 1280x720. If the control is still there
    // and has a pixel to point at, that pixel wins over the share.
    const auto resize = [this, movesTheMouse, control, pointer = at / Screen::Size().ToVec2()](Vec2i size) {
        Screen::SetResolution(size.x, size.y, Screen::Mode());
        if (!movesTheMouse) return player.Step(), void();
        player.MoveTo(pointer * size.ToVec2());
        if (const auto pixel = control ? Player::TryPixelOf(control->Object()) : std::nullopt) player.MoveTo(*pixel);
    };
    // English comes last, so the game is left speaking it.
    for (const auto& [language, code] : {std::pair{BrinLanguage::German, "de"}, {BrinLanguage::English, "en"}}) {
        SpeakIn(language);
        for (const Vec2i size : {Vec2i{1280, 720}, Vec2i{1920, 1080}}) {
            resize(size);
            player.Screenshot(fmt::format("{}_{}_{}", name, code, size.y));
        }
    }
    resize(windowSize);
}

void GameTest::AtEveryZoomTheBinHidesNothing(const std::function<void(const Rect& bin, const Rect& buttons)>& check) {
    CameraMovement& camera = *Game().cameraMovement;
    const float usual = camera.Zoom();
    for (const float zoom : {usual, camera.minCameraSize, camera.maxCameraSize}) {
        SCOPED_TRACE(zoom);
        camera.SetZoom(zoom);
        player.Step(3);
        const Rect bin = Player::Find("ItemBin").Get<Element>()->ScreenRect();
        // The exact comparison holds because `usual` is copied into the list unchanged.
        EXPECT_THAT(Goods::Under(bin, zoom != usual), testing::IsEmpty());
        check(bin, Player::Find("ScreenButtons").Get<Element>()->ScreenRect());
    }
    camera.SetZoom(usual);
}

} // namespace gleanwick

/*
 * Takes the application from its first scene into games and back to the menu. `Awake` loads the
 * data, then sets up platform, input and managers in that order. `LoadScene` and `LoadGame` see to
 * a save before the game scene loads, and both ways of quitting pass `BeginQuit` and then run the
 * same `QuitSteps`. `GameIsRunning` goes off before each of these changes and gates the pause key,
 * while `ScriptsHaveStarted` tells waking objects whether the start hooks are still to come.
 */
#include "core/lifecycle/game_manager.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/scene_load_manager.h"
#include "core/lifecycle/scene_names.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/brindlewood_json_utility.h"
#include "core/persistence/game_settings.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/stories/story_character.h"
#include "devtools/cheat_manager.h"
#include "engine/assets/texture.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/io/system.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "floor/furniture/furniture_id.h"
#include "floor/trash/trash_data.h"
#include "input/actions/brin_input.h"
#include "input/navigation/navigation_group_manager.h"
#include "input/navigation/virtual_cursor.h"
#include "input/touch/touch_screen_drag_controller.h"
#include "input/touch/touchscreen_input.h"
#include "items/catalogue/item.h"
#include "localisation/terms/brin_loca.h"
#include "platform/android/mobile_platform_manager.h"
#include "platform/integration/platform_integration.h"
#include "platform/integration/service_settings.h"
#include "platform/logs/brindlewood_logs.h"
#include "platform/logs/crash_reporter.h"
#include "platform/twitch/twitch_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/menus/main_menu_manager.h"
#include "ui/ui_manager.h"

#include <fmt/chrono.h>

#include <clocale>
#include <locale>

namespace gleanwick {
namespace {

Handle<GameManager> instance;
RunLocal<BuildInfo> buildInfo;

/// One frame's work on the way back to the menu.
struct QuitStep {
    // Shown on the load screen once `work` is done.
    float progress;
    void (*work)();
};

// The order matters: the exit event comes first because its listeners still unsubscribe from the
// save manager, which is reset only later.
constexpr QuitStep QuitSteps[] = {
    {0.1f,
     [] {
         GameManager::GameIsRunning = false;
         Log::Info("Calling on Exit Game Scene");
         Game().onExitGameScene.Raise();
         Item::QuitGame();
     }},
    // The rooms' cells are reset when the next game scene wakes.
    {0.2f, [] {}},
    {0.3f, [] { TrashData::QuitGame(); }},
    {0.4f, [] { FurnitureID::QuitGame(); }},
    {0.5f,
     [] {
         StoryCharacter::QuitGame();
         // Pictures are shared and go with the last holder, so there is nothing to wait for.
         Log::Info("Unload unused assets");
     }},
    {0.6f, [] { Log::Info("Forced Garbage Collection"); }},
    {0.7f,
     [] {
         Log::Info("Reset savegame");
         Game().saveManager->QuitGame();
     }},
    {0.7f,
     [] {
         Log::Info("Reset game state");
         Game().stateManager->gameState.Reset(GameState::Menu);
         Log::Info("Load main menu scene");
     }},
    {0.9f,
     [] {
         Game().LoadScene(SceneNames::Menu);
         // Only now, because the old scene's last hooks still use them.
         Log::Info("Reset game manager references");
         // Assigns only the base part, so the members that GameManager itself declares stay as
         // they are.
         static_cast<GameSceneReferences&>(Game()) = {};
     }},
};

/// Number formatting and parsing never follow the machine's language.
void UseInvariantCulture() {
    const char* current = std::setlocale(LC_ALL, nullptr);
    const std::string invariant = std::locale::classic().name();
    // Logged before the next setlocale call, which may overwrite the text that `current` points
    // to.
    Log::Info("Settings culture from {} to {}", current ? current : "", invariant);
    std::setlocale(LC_ALL, invariant.c_str());
    std::locale::global(std::locale::classic());
}

} // namespace

GameManager& GameManager::Instance() {
    return *instance;
}

bool GameManager::Exists() {
    return static_cast<bool>(instance);
}

const BuildInfo& GameManager::GetBuildInfo() {
    return *buildInfo;
}

bool GameManager::IsPlatform(PlatformFlags flag) {
    // `All` holds even before there is an instance; any other flag needs one that lists it.
    return flag == PlatformFlags::All || (instance && std::ranges::count(instance->platform, flag) > 0);
}

std::string GameManager::DumpPlatformFlags() {
    std::string names;
    if (!instance) return names;
    for (const PlatformFlags flag : instance->platform) {
        names += (names.empty() ? "" : ", ") + EnumName(flag);
    }
    return names;
}

void GameManager::AddPlatformFlag(PlatformFlags flag) {
    // Startup can run twice, from InitManagers and from Start, and its flag must not be listed
    // twice.
    if (std::ranges::count(platform, flag) > 0) return;
    platform.push_back(flag);
    // DumpPlatformFlags reads the global `instance` and not this object, so the list is empty
    // unless Awake has set it.
    BrindlewoodLogs::LogInBuild(fmt::format("[PLATFORM] Platform added: {}. Now: {} flags: {}", EnumName(flag),
                                            platform.size(), DumpPlatformFlags()));
}

void GameManager::Awake() {
    // The first one stays. Returning here keeps a second one from loading the data and starting
    // the services again.
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;

    gameDataContainer = std::make_shared<GameDataContainer>();
    // Load throws on a bad asset. The failure is then noted and the engine told to quit, and
    // nothing below runs on half-loaded data.
    if (!Contain([this] { gameDataContainer->Load(); })) {
        HasFailedToStart = true;
        Engine::Quit();
        return;
    }
    gameDataContainer->Init();
    UseInvariantCulture();

    InitPlatform();
    InitInput();
    InitManagers();
    BrindlewoodLogs::Initialize();
    BrindlewoodLogs::InitApp();
}

void GameManager::InitPlatform() {
    Log::Info("Init platform flags");
    // Has to come before the build info is logged and its version given to the crash reporter.
    // Without a MobilePlatformManager it stays as it was.
    if (const auto firstScene = MobilePlatformManager::Instance()) buildInfo = firstScene->preloadedBuildInfo;
    buildInfo->DumpToLogs();
    PlatformIntegration::CheckInitialized();

    CrashReporter::Init();
    CrashReporter::SetRelease(buildInfo->version.ToStringNoArch());
    if (PlatformIntegration::Instance().IsBetaBranch()) CrashReporter::SetEnvironment("beta");
    CrashReporter::SetTag("Input", EnumName(BrinInput::GetInputType()));
    StartRoutine(CrashReporter::SendPendingReports());
}

void GameManager::InitInput() {
    virtualCursor->Init();
    navigationGroupManager->Init();
    touchscreenInput->Init();
    touchscreenDragController->Init();
}

void GameManager::InitManagers() {
    Log::Info("[GM] Initialize Application managers");
    Item::Init();
    Startup();
    stateManager->Init();
}

void GameManager::Startup() {
    Log::Info("Instant startup. Loading loca and platform integration.");
    BrinLoca::Instance().Init();
    const bool isBeta = PlatformIntegration::Instance().IsBetaBranch() ||
                        PlatformIntegration::HasEnvironment("brindlewood", ServiceSettings::Instance().betaSwitchValue);
    AddPlatformFlag(isBeta ? PlatformFlags::Beta : PlatformFlags::Public);
    twitchManager->Init();
    cheatManager->Startup();
}

void GameManager::Start() {
    StartRoutine(ApplySettingsAfterPreload());
    const std::string& scene = Scenes::ActiveName();
    if (scene == SceneNames::Game || scene == SceneNames::Menu) Startup();
    // A direct start in the game scene loads it once more, this time with a save game and through
    // the scene loader.
    if (scene == SceneNames::Game) LoadScene(SceneNames::Game);
}

Routine GameManager::ApplySettingsAfterPreload() {
    // Holds the settings back for as long as the preload scene is the active one.
    co_await WaitWhile([] { return Scenes::ActiveName() == SceneNames::Preload; });
    GameSettings::Instance().ApplyAllGameSettings();
    GameSettings::Instance().Save();
}

void GameManager::Update() {
    if (GameIsRunning) ReadPauseKey();
}

void GameManager::ReadPauseKey() {
    const GameState state = stateManager->CurrentGameState();
    // The key test is nested on purpose: in paint mode the key ends painting, and the pause menu
    // is not even considered.
    if (state == GameState::PaintShop) {
        if (BrinInput::KeyDown("Interface/Pause")) shopManager->StopPaintMode();
    } else if (uiManager->CanOpenPause() && BrinInput::KeyDown("Interface/Pause")) {
        uiManager->OpenPause();
    }
}

void GameManager::OnDestroy() {
    // The end of a duplicate that Awake turned away must not stop the running game.
    if (instance == this) GameIsRunning = false;
}

void GameManager::LoadScene(const std::string& scene) {
    Log::Info("Call Load Scene for {}", scene);
    GameIsRunning = false;
    if (scene != SceneNames::Game) {
        sceneLoadManager->LoadScene(scene);
        return;
    }
    // Off before loading, so that objects which wake meanwhile leave SceneAwake and GameStart to
    // the scene loader; BrinBehaviour::Awake checks it.
    ScriptsHaveStarted = false;
    saveManager->GetOrCreateSavegame();
    sceneLoadManager->LoadGameScene();
}

void GameManager::LoadGame(std::shared_ptr<BrinSaveGame> save) {
    // Without a save, or while a scene is loading, the call changes nothing.
    if (!save || SceneLoadManager::isLoading) return;
    Log::Info("Set {} as current savegame", save->metaData.saveName);
    GameIsRunning = false;
    saveManager->Set(std::move(save));
    sceneLoadManager->LoadGameScene();
}

// Returns false while a scene is loading, before anything has changed. The music runs contained,
// so that a failure there does not stop the quit.
bool GameManager::BeginQuit() {
    if (SceneLoadManager::isLoading) return false;
    GameIsRunning = false;
    stateManager->gameState.Push(GameState::LoadMenu);
    Contain([this] { audioManager->SetGameMusicToMenuMusic(); });
    return true;
}

void GameManager::QuitGame() {
    if (BeginQuit()) StartRoutine(QuitRoutine());
}

// Calls the same steps as QuitRoutine, but with no load screen and no frames between them.
void GameManager::QuitGameAtOnce() {
    if (!BeginQuit()) return;
    ScriptsHaveStarted = false;
    for (const QuitStep& step : QuitSteps) {
        Contain(step.work);
    }
}

Routine GameManager::QuitRoutine() {
    const auto show = [this](float progress) {
        sceneLoadManager->UpdateLoadScreenQuitGame(progress, "Unloading game");
    };
    sceneLoadManager->StartQuitGame();
    show(0);
    co_await WaitForSeconds(0.1f);
    // A frame passes before each step, so that the progress shown last can be drawn. Each step is
    // contained by itself: if one fails, the later ones still run and the bar still moves.
    for (const QuitStep& step : QuitSteps) {
        co_await NextFrame();
        Contain(step.work);
        show(step.progress);
    }
    co_await NextFrame();
    show(1);
    co_await WaitForSeconds(0.1f);
    sceneLoadManager->EndQuitGame();
}

void GameManager::QuitApplication() {
    Engine::Quit();
}

void GameManager::SetSaturation(float saturation) {
    Screen::SetSaturation(Clamp01(saturation));
}

void GameManager::SendLogs() {
    StartRoutine(BrindlewoodLogs::SendLogsContonous());
}

void GameManager::ResetAppAndReload() {
    Log::Info("Resetting app and reloading all data object");
    gameDataContainer->ReloadAll();
    // Without a main menu only the data is reset.
    if (const auto menu = MainMenuManager::Instance()) menu->ReloadAll();
}

void GameManager::TakeScreenshot() {
    constexpr int Enlargement = 4;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const std::string folder = System::PicturesFolder() + "/VoV_Screenshots";
    const std::string path =
        fmt::format("{}/VigilOfVelmor_{:%y-%m-%d-%H-%M-%S}.png", folder, WallClock::ToLocal(WallClock::Now()));
    Files::CreateFolders(folder);
    // Renders the scene anew instead of copying the window, so the picture can be larger: 1920 x
    // 1080 becomes 7680 x 4320.
    const auto picture = camera->Render(Screen::Width() * Enlargement, Screen::Height() * Enlargement);
    Files::Write(path, picture->Pixels().EncodePng());
    Log::Info("Took screenshot and saved to {}", path);
    PlatformIntegration::Instance().OpenURL(folder);
}

void GameManager::TestGetSaveGames() {
    for (const BrinSaveGameMetaData& header : saveManager->GetAllSaveGames()) {
        Log::Info("{}: {}", header.saveName, BrindlewoodJsonUtility::Serialize(header));
    }
}

} // namespace gleanwick

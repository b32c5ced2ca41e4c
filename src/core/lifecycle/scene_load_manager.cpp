/*
 * Changes scenes, the game scene through one coroutine that awaits its stages in turn: fade in,
 * build the scene, collect its scripts, wake them, start them, begin the game, fade out. That
 * coroutine owns the list of script handles and lends it to the stages, while `isLoading`,
 * `ScriptsHaveStarted` and `GameIsRunning` tell other code how far it has come. Waking must be
 * over before starting begins, so that start hooks find what other objects registered. Quitting
 * stops the coroutine and uses the same screen between `StartQuitGame` and `EndQuitGame`.
 */
#include "core/lifecycle/scene_load_manager.h"

#include "core/collections/string_extensions.h"
#include "core/lifecycle/game_manager.h"
#include "core/lifecycle/scene_names.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/state/state_manager.h"
#include "customers/stories/customer_story.h"
#include "engine/base/scope_exit.h"
#include "engine/base/time.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "floor/rooms/room.h"
#include "platform/integration/platform_integration.h"
#include "platform/logs/crash_reporter.h"
#include "platform/twitch/twitch_manager.h"
#include "ui/menus/dialogue_head_renderer.h"
#include "ui/screens/loading_screen.h"

namespace gleanwick {
namespace {

using StringExtensions::AsNiceNumber;

/// A frame takes no further object once it has spent this long on them.
constexpr double SliceMilliseconds = 21;
/// The progress at which the bar is full, and what the scene's own progress counts for.
constexpr float FullProgress = 3.2f;
constexpr float SceneShare = 1.0f / 15;
constexpr float EmptyFill = 0.001f;

/// A failing object is named, and loading goes on without it.
template <class Hook>
void Call(const Handle<BrinBehaviour>& script, std::string_view failure, Hook hook) {
    if (!script) return;
    const SceneObject& object = script->Object();
    try {
        hook(*script);
    } catch (const std::bad_alloc&) {
        // Running out of memory is no fault of one object, so it is passed on instead of being
        // logged.
        throw;
    } catch (...) {
        // The script stays in the list, so one that threw in `BeforeGameStart` still gets
        // `GameStart` and `AfterGameStart`.
        Log::Error("{}{}", failure, object.name);
        LogCurrentException();
    }
}

void LogChosenSave() {
    if (const BrinSaveGame* save = Game().saveManager->Savegame()) {
        Log::Info("[SceneLoad] Loading Game Scene with savegame: {}", save->serializedFile);
    } else {
        Log::Info("[SceneLoad] No Savegame found and loaded.");
    }
}

void ReportProgress(const BrinSaveGameMetaData& header) {
    CrashReporter::EmitDistribution("game.money", header.Money);
    CrashReporter::EmitDistribution("game.community", header.communityPoints);
    CrashReporter::EmitDistribution("game.days", header.day);
}

} // namespace

void SceneLoadManager::LoadScene(const std::string& scene) {
    // On the way back to the menu the flag is set already, and stays so.
    const ScopeExit restore([wasLoading = std::exchange(*isLoading, true)] { isLoading = wasLoading; });
    Scenes::Load(scene);
    PlatformIntegration::Instance().SceneChanged(scene);
}

void SceneLoadManager::Update() {
    if (isLoading) Screen::StepsIn(0);
}

void SceneLoadManager::LoadGameScene() {
    isLoading = true;
    Log::Info("[SceneLoad] Start Coroutine.");
    // A load still in progress is dropped first, so that two routines do not drive the same screen
    // and flags.
    running.Stop();
    running = StartRoutine(LoadInStages(gameSceneName));
}

void SceneLoadManager::UpdateLoadScreen(float progress, std::string_view text) {
    // Stage values run from 0 to 3.2 and are scaled to the bar's 0 to 1, so 1.6 gives 0.5;
    // `UpdateLoadScreenQuitGame` takes the fraction itself.
    UpdateLoadScreenQuitGame(progress / FullProgress, text);
}

void SceneLoadManager::UpdateLoadScreenQuitGame(float progress, std::string_view text) {
    sceneLoadCanvas->SetProgress(progress > 0 ? progress : EmptyFill);
    sceneLoadCanvas->SetInfo(GameManager::IsPlatform(PlatformFlags::Beta) ? text : "");
}

void SceneLoadManager::StartQuitGame() {
    // A load cut off midway must not resume against a scene that is being left.
    running.Stop();
    isLoading = true;
    GameManager::ScriptsHaveStarted = false;
    Log::Info("[SceneLoad] OnLoadScene.");
    sceneLoadCanvas->Show(1);
    Log::Info("[SceneLoad] Faded in.");
}

void SceneLoadManager::EndQuitGame() {
    isLoading = false;
    UpdateLoadScreen(0, "");
    sceneLoadCanvas->Hide();
}

Routine SceneLoadManager::LoadInStages(std::string scene) {
    const Stopwatch wholeLoad;
    PlatformIntegration::Instance().SceneChanged("Loading");
    Log::Info("[SceneLoad] OnLoadScene.");
    onLoadScene.Raise(true, scene);
    // Cleared before the scene is built, so that objects waking in it leave their start hooks to
    // `StartScripts`.
    GameManager::ScriptsHaveStarted = false;

    sceneLoadCanvas->Show(0);
    co_await Fade(0, 1);
    // Behind the curtain the frames need not keep the display's pace, however the load ends.
    Screen::SetBusy(true);
    const ScopeExit unbusy([] { Screen::SetBusy(false); });
    Log::Info("[SceneLoad] Faded in.");
    co_await NextFrame();

    Game().stateManager->gameState.Reset(GameState::Game);
    LogChosenSave();
    co_await NextFrame();

    if (!co_await BringUpScene(scene)) {
        Contain([] { Game().LoadScene(SceneNames::Menu); });
        EndQuitGame();
        co_return;
    }
    Scripts scripts;
    co_await CollectScripts(scripts);
    co_await WakeScripts(scripts, scene);
    co_await StartScripts(scripts);
    BeginGame(scene, wholeLoad);
    co_await Reveal(scene);
}

Routine SceneLoadManager::Fade(float from, float to) {
    // The timer starts one frame in: with a fade time of 1 and frames of 0.25 the steps are 0.25,
    // 0.5 and 0.75, and the exact end value follows the loop. A fade time of 0 goes straight
    // there.
    for (float timer = Time::DeltaTime(); timer < fadeTime; timer += Time::DeltaTime()) {
        sceneLoadCanvas->SetOpacity(Lerp(from, to, timer / fadeTime));
        co_await NextFrame();
    }
    sceneLoadCanvas->SetOpacity(to);
    co_await NextFrame();
}

RoutineOf<bool> SceneLoadManager::BringUpScene(std::string scene) {
    UpdateLoadScreen(0, "Loading " + scene);
    // A scene that has served a game already has its managers registered, and is built anew.
    if (Scenes::IsLoaded(scene) && !Game().shopManager) {
        Log::Info("[SceneLoad] {} is already loaded.", scene);
        co_return true;
    }
    Log::Info("[SceneLoad] Loading {} asynchronously.", scene);
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(scene);
    Log::Info("[SceneLoad] Loading {} started.", scene);
    while (!load->isDone) {
        UpdateLoadScreen(0.5f * load->progress * SceneShare,
                         fmt::format("Loading {} ({:.2f} %)", scene, load->progress * 100));
        co_await NextFrame();
    }
    // A load can be done without success, so the answer is whether the wanted scene has become the
    // active one.
    co_return Scenes::ActiveName() == scene;
}

Routine SceneLoadManager::CollectScripts(Scripts& scripts) {
    const SceneObject& scene = Scenes::ActiveRoot();
    std::vector<Handle<SceneObject>> rootObjects(scene.Children().begin(), scene.Children().end());
    // The search covers the whole tree, but just the root's own scripts are kept; those of its
    // children follow below and would otherwise be listed, and called, twice.
    for (BrinBehaviour* own : scene.GetAllInChildren<BrinBehaviour>(true)) {
        if (&own->Object() == &scene) scripts.emplace_back(own);
    }
    co_await NextFrame();
    // One root object a frame, so that a large scene never stalls a frame.
    for (const Handle<SceneObject>& rootObject : rootObjects) {
        if (!rootObject) continue;
        const std::vector<BrinBehaviour*> found = rootObject->GetAllInChildren<BrinBehaviour>(true);
        scripts.insert(scripts.end(), found.begin(), found.end());
        co_await NextFrame();
    }
    co_await NextFrame();
}

Routine SceneLoadManager::WakeScripts(const Scripts& scripts, std::string scene) {
    const std::string total = AsNiceNumber(std::ssize(scripts));
    UpdateLoadScreen(0.5f * SceneShare, fmt::format("Scene Awake for {} containing {} scripts.", scene, total));
    Stopwatch slice;
    for (std::size_t index = 0; index < scripts.size(); ++index) {
        Call(scripts[index],
             "Error while in Scene Awake call: ", [](BrinBehaviour& script) { script.SceneManagerCallAwake(); });
        // Checked after the call, so a frame handles at least one script even when that one alone
        // exceeds the budget.
        if (slice.Milliseconds() < SliceMilliseconds) continue;

        const std::string text = fmt::format("Scene Awake for {}. Processed {} / {} scripts.", scene, index, total);
        Log::Info("[SceneLoad] {}", text);
        UpdateLoadScreen(Lerp(0.5f, 1.0f, static_cast<float>(index) / static_cast<float>(scripts.size())) * SceneShare,
                         text);
        co_await NextFrame();
        slice.Restart();
    }
    Game().onEnterGameScene.Raise();
}

// Runs the start hooks in three passes, by falling priority: 0, 5, -3 and a vanished object, which
// counts as 0, end up as 5, 0, vanished, -3. Just the first pass is spread over frames.
Routine SceneLoadManager::StartScripts(Scripts& scripts) {
    const std::string total = AsNiceNumber(std::ssize(scripts));
    UpdateLoadScreen(1.1f, "Loading savegame");
    co_await NextFrame();
    UpdateLoadScreen(1.15f, fmt::format("Calling Game Start for {} scripts.", total));
    co_await NextFrame();

    // From here on a save exists even if none was chosen. Hooks in later frames share this
    // reference, and `Reveal` reads the save's header without a null check.
    BrinSaveGame& save = Game().saveManager->GetOrCreateSavegame();
    Log::Info("[SceneLoad] Using savegame: {}", save.metaData.saveName);
    // Objects spawned by the hooks are not in `scripts`; with the flag set beforehand they start
    // themselves instead of being missed.
    GameManager::ScriptsHaveStarted = true;
    // Stable, so that a run repeats exactly.
    std::ranges::stable_sort(scripts, std::greater(),
                             [](const auto& script) { return script ? script->Priority() : 0; });
    UpdateLoadScreen(1.2f, "Sorted priorityies.");
    co_await NextFrame();

    Stopwatch slice;
    for (std::size_t index = 0; index < scripts.size(); ++index) {
        if (slice.Milliseconds() >= SliceMilliseconds) {
            UpdateLoadScreen(1.6f, fmt::format("Calling BeforeGamestart: {} / {} scripts.", index, total));
            co_await NextFrame();
            slice.Restart();
        }
        Call(scripts[index],
             "Error while in Before Game Start: ", [&](BrinBehaviour& script) { script.BeforeGameStart(save); });
    }
    // By now `BeforeGameStart` has been tried on the whole list. Neither this loop nor the next
    // one yields, so no frame runs between `GameStart` and `AfterGameStart`.
    for (const Handle<BrinBehaviour>& each : scripts) {
        Call(each, "Error while in Game Start: ", [&](BrinBehaviour& script) { script.GameStart(save); });
    }
    Contain([] { Game().twitchManager->GameStart(); });
    for (const Handle<BrinBehaviour>& each : scripts) {
        Call(each, "Error while in After Game Start: ", [&](BrinBehaviour& script) { script.AfterGameStart(save); });
    }
}

void SceneLoadManager::BeginGame(const std::string& scene, const Stopwatch& wholeLoad) {
    UpdateLoadScreen(FullProgress, fmt::format("Scene {} was loaded in {:.1f}s", scene, wholeLoad.Seconds()));
    isLoading = false;
    // Listeners hear of the end while `GameIsRunning` is still false; game logic sets in after
    // them.
    onLoadScene.Raise(false, scene);
    GameManager::GameIsRunning = true;
    Contain(CustomerStory::CheckStoryAchievement);
    Contain(Room::AchievementCheck);
}

Routine SceneLoadManager::Reveal(std::string scene) {
    co_await NextFrame();
    // The save list's portrait of this shop, taken once its shopkeeper stands in the scene.
    Contain([] { Game().dialogueHeadRenderer->UpdateCurrentSavegame(); });
    // The new shop settles behind the screen for a few frames.
    for (int frame = 0; frame < 3; ++frame) {
        co_await NextFrame();
    }
    sceneLoadCanvas->StopBlocking();
    // Ended before the fade, so that it runs at the display's pace; the scope guard in
    // `LoadInStages` covers loads that end earlier.
    Screen::SetBusy(false);
    co_await Fade(1, 0);

    sceneLoadCanvas->Hide();
    UpdateLoadScreen(0, "");
    PlatformIntegration::Instance().SceneChanged(scene);
    ReportProgress(Game().saveManager->Savegame()->metaData);
}

} // namespace gleanwick

/*
 * Starts the application and builds the objects that outlive its scenes. StartApplication
 * registers the scenes and loads Preload, whose platform manager receives the name of the next
 * scene and a function that creates the persistent root. That root holds the GameManager, and the
 * other managers are handed to it as they are added.
 */
#include "scenes/application.h"

#include "core/lifecycle/game_manager.h"
#include "core/lifecycle/scene_load_manager.h"
#include "core/lifecycle/scene_names.h"
#include "core/persistence/save_manager.h"
#include "core/state/state_manager.h"
#include "devtools/devtools_scene.h"
#include "engine/audio/audio.h"
#include "engine/scene/scenes.h"
#include "input/input_scene.h"
#include "platform/android/check_platform.h"
#include "platform/android/mobile_platform_manager.h"
#include "platform/logs/brindlewood_logs.h"
#include "platform/twitch/twitch_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/widgets.h"
#include "ui/menus/dialogue_head_renderer.h"
#include "ui/screens/loading_screen.h"

namespace gleanwick {

// All scenes are registered before the first is loaded, so that a later change of scene finds its
// builder.
void StartApplication() {
    BrindlewoodLogs::OnLoad();
    Scenes::Register(SceneNames::Preload, BuildPreloadScene);
    Scenes::Register(SceneNames::Startup, BuildStartupScene);
    Scenes::Register(SceneNames::Menu, BuildMenuScene);
    Scenes::Register(SceneNames::Game, BuildGameScene);
    Scenes::Load(SceneNames::Preload);
}

void BuildApplicationRoot(SceneObject& root) {
    // First, so that everything after it finds the GameManager when it wakes.
    GameManager& game = root.Add<GameManager>();
    game.stateManager = root.Add<StateManager>();
    game.saveManager = root.Add<SaveManager>();
    game.sceneLoadManager = root.Add<SceneLoadManager>();
    game.audioManager = root.Add<AudioManager>();
    // A child object of its own, since TwitchManager adds further components to the object it sits
    // on.
    game.twitchManager = root.AddChild("Twitch").Add<TwitchManager>();
    game.dialogueHeadRenderer = root.AddChild("PortraitBooth").Add<DialogueHeadRenderer>();
    AddInputObjects(root);
    AddDeveloperOverlay(root);

    // Needs the sceneLoadManager set above, just as the caption below needs the stateManager.
    game.sceneLoadManager->sceneLoadCanvas = root.AddChild("LoadingScreen").Add<LoadingScreen>();
    Caption()
        .Outlined()
        .As(game.stateManager->stateInfo)
        .Named("StateInfo")
        .Add<CheckPlatform>(CheckPlatform::ActionType::Enable, std::vector{PlatformFlags::Beta})
        .At(Anchors::Bottom, {0, 52})
        .MayOverlap()
        .OnCanvas(CanvasOrder::Loading)
        .Build(root);
}

void BuildPreloadScene(SceneObject& root) {
    auto& platform = root.AddChild("MobilePlatformManager").Add<MobilePlatformManager>();
    platform.nextSceneName = SceneNames::Startup;
    platform.Banks = Audio::Banks();
    // Handed over as a function, so the root is built when the platform manager calls it and not
    // at this line. It goes into the persistent scene, where a change of scene does not remove it.
    platform.createGameManager = [] { Scenes::Persistent().Instantiate("GameManager", BuildApplicationRoot); };
}

} // namespace gleanwick

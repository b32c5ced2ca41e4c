#pragma once

#include "core/lifecycle/platform_flags.h"
#include "engine/base/event.h"
#include "engine/base/run_local.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace gleanwick {

class AudioManager;
class BoxManager;
class BrinSaveGame;
class Camera;
class CameraMovement;
class CheatManager;
class ContributionsInfoView;
class CustomerManager;
class DialogueHeadRenderer;
class ExtraGlyphsPanel;
class FullscreenFade;
class FurnitureManager;
class GameDataContainer;
class GameEventManager;
class GridDebugger;
class GridManager;
class IDCamera;
class ItemInventory;
class ItemPlaceManager;
class NavigationGroupManager;
class ProgressionManager;
class RoomManager;
class SaveManager;
class SceneLoadManager;
class SelectionManager;
class ShopManager;
class ShopScoreManager;
class StateManager;
class StoryManager;
class TouchScreenDragController;
class TouchscreenInput;
class TrashManager;
class TutorialManager;
class TwitchManager;
class UIManager;
class VirtualCursor;
struct BuildInfo;

/// What the game scene's objects register while it wakes. All of it is empty outside a game.
struct GameSceneReferences {
    Handle<ShopManager> shopManager;

    Handle<GridManager> gridManager;
    Handle<RoomManager> roomManager;
    Handle<ProgressionManager> progressionManager;
    Handle<FurnitureManager> furnitureManager;
    Handle<TrashManager> trashManager;

    Handle<BoxManager> boxManager;
    Handle<ItemInventory> itemInventory;
    Handle<ItemPlaceManager> itemPlaceManager;
    Handle<ShopScoreManager> shopScoreManager;

    Handle<CustomerManager> customerManager;
    Handle<StoryManager> storyManager;
    Handle<GameEventManager> gameEventManager;

    Handle<SelectionManager> selectionManager;
    Handle<Camera> gameCam;
    Handle<IDCamera> IdCamera;
    Handle<CameraMovement> cameraMovement;
    Handle<ExtraGlyphsPanel> extraGlyphs;

    Handle<UIManager> uiManager;
    Handle<ContributionsInfoView> contributionInfoView;
    Handle<FullscreenFade> fullscreenFade;
    Handle<TutorialManager> tutorialManager;

    Handle<GridDebugger> gridDebugger;
};

/// The application root. It starts the services, leads between menu and game, and is the hub through which every
/// manager is reached. This header is included everywhere, so it only forward-declares them.
class GameManager : public Component, public GameSceneReferences {
public:
    /// A game scene is loaded and past its start hooks. Nearly all game logic rests while this is false.
    static inline RunLocal<bool> GameIsRunning;
    /// The loader has begun the start hooks; objects that wake from now on start themselves.
    static inline RunLocal<bool> ScriptsHaveStarted;

    /// The game's data could not be loaded, and the application is ending.
    static inline RunLocal<bool> HasFailedToStart;

    /// Throws when there is none.
    static GameManager& Instance();
    static bool Exists();

    static bool IsPlatform(PlatformFlags flag);
    static std::string DumpPlatformFlags();
    void AddPlatformFlag(PlatformFlags flag);

    /// The running build's information; empty before the application root exists.
    static const BuildInfo& GetBuildInfo();

    void LoadScene(const std::string& scene);
    /// Ignored while a load runs, and without a save.
    void LoadGame(std::shared_ptr<BrinSaveGame> save);
    /// Leaves the running game for the main menu, without saving.
    void QuitGame();
    void QuitApplication();

    void SetSaturation(float saturation);
    void SendLogs();

    // For developers.
    /// The steps of `QuitGame` within one frame, without the loading screen.
    void QuitGameAtOnce();
    void ResetAppAndReload();
    void TakeScreenshot();
    void TestGetSaveGames();

    std::shared_ptr<GameDataContainer> gameDataContainer;

    Handle<StateManager> stateManager;
    Handle<SaveManager> saveManager;
    Handle<SceneLoadManager> sceneLoadManager;
    Handle<AudioManager> audioManager;
    Handle<VirtualCursor> virtualCursor;
    Handle<NavigationGroupManager> navigationGroupManager;
    Handle<TouchscreenInput> touchscreenInput;
    Handle<TouchScreenDragController> touchscreenDragController;
    Handle<TwitchManager> twitchManager;
    Handle<CheatManager> cheatManager;
    Handle<DialogueHeadRenderer> dialogueHeadRenderer;

    Event<> onEnterGameScene;
    Event<> onExitGameScene;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitPlatform();
    void InitInput();
    void InitManagers();
    void Startup();
    Routine ApplySettingsAfterPreload();
    bool BeginQuit();
    Routine QuitRoutine();
    void ReadPauseKey();

    std::vector<PlatformFlags> platform;
};

inline GameManager& Game() {
    return GameManager::Instance();
}

} // namespace gleanwick

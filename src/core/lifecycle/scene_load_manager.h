#pragma once

#include "engine/base/event.h"
#include "engine/base/run_local.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class BrinBehaviour;
class BrinSaveGame;
class LoadingScreen;
class Stopwatch;

/// Changes scenes. The game scene comes up in stages behind the loading screen: its objects are woken and started
/// within a time budget per frame.
class SceneLoadManager : public Component {
public:
    /// A load or the way back to the menu is under way. It refuses a second load and mutes sound effects.
    static inline RunLocal<bool> isLoading;

    /// For every scene but the game scene.
    void LoadScene(const std::string& scene);
    void LoadGameScene();

    void UpdateLoadScreen(float progress, std::string_view text);
    void UpdateLoadScreenQuitGame(float progress, std::string_view text);
    void StartQuitGame();
    void EndQuitGame();

    Handle<LoadingScreen> sceneLoadCanvas;
    float fadeTime = 1;
    /// The scene that `LoadGameScene` brings up in stages.
    std::string gameSceneName = "GameScene";

    /// True and the scene's name when a staged load starts; false when its start hooks are done.
    Event<bool, const std::string&> onLoadScene;

private:
    using Scripts = std::vector<Handle<BrinBehaviour>>;

    /// While a load is under way, the frames keep their pace even when the screen stands still.
    void Update() override;

    Routine LoadInStages(std::string scene);
    Routine Fade(float from, float to);
    /// False when the scene could not be built.
    RoutineOf<bool> BringUpScene(std::string scene);
    Routine CollectScripts(Scripts& scripts);
    Routine WakeScripts(const Scripts& scripts, std::string scene);
    Routine StartScripts(Scripts& scripts);
    void BeginGame(const std::string& scene, const Stopwatch& wholeLoad);
    Routine Reveal(std::string scene);

    RoutineHandle running;
};

} // namespace gleanwick

/*
 * Ties an object to the save and exit events and lets its set-up run once, whether the scene
 * loader or its own waking comes first.
 */
#include "core/lifecycle/brin_behaviour.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/save_manager.h"

namespace gleanwick {

void BrinBehaviour::SceneManagerCallAwake() {
    hasAwoken = true;
    Game().saveManager->onBeforeGameSave.Add(this, &BrinBehaviour::SaveGame);
    Game().onExitGameScene.Add(this, &BrinBehaviour::QuitGame);
    SceneAwake();
}

void BrinBehaviour::QuitGame() {
    Game().saveManager->onBeforeGameSave.Remove(this, &BrinBehaviour::SaveGame);
    Game().onExitGameScene.Remove(this, &BrinBehaviour::QuitGame);
}

void BrinBehaviour::Awake() {
    // `exchange` stands first so that the flag is set even when the hooks are left to the scene
    // loader.
    if (std::exchange(hasAwoken, true) || !GameManager::ScriptsHaveStarted) return;
    SceneAwake();
    GameStart(*Game().saveManager->Savegame());
}

} // namespace gleanwick

#pragma once

#include "core/lifecycle/behaviour_logger.h"

namespace gleanwick {

class BrinSaveGame;

/// The fixed lifecycle of everything that takes part in starting, saving and leaving a game.
/// Each step is given to all objects of the scene, inactive ones included, before the next begins.
class IBrinBehaviour {
public:
    /// One-time set-up. Managers register in the GameManager here.
    virtual void SceneAwake() = 0;
    /// The scene loader's entry, called exactly once.
    virtual void SceneManagerCallAwake() = 0;
    /// What must be ready before anybody reads the save game, such as subscriptions.
    virtual void BeforeGameStart(BrinSaveGame& save) = 0;
    virtual void GameStart(BrinSaveGame& save) = 0;
    virtual void AfterGameStart(BrinSaveGame& save) = 0;
    virtual void SaveGame(BrinSaveGame& save) = 0;
    virtual void QuitGame() = 0;
    /// Orders the three start hooks; higher runs first.
    virtual int Priority() const = 0;

protected:
    ~IBrinBehaviour() = default;
};

/// The base of the game scene's managers and screens. An object made after the start hooks have begun runs only
/// `SceneAwake` and `GameStart`, when it wakes, and is neither saved nor told of the quit.
class BrinBehaviour : public BehaviourLogger, public IBrinBehaviour {
public:
    void SceneManagerCallAwake() final;

    void SceneAwake() override {}
    void BeforeGameStart(BrinSaveGame& /*save*/) override {}
    void GameStart(BrinSaveGame& /*save*/) override {}
    void AfterGameStart(BrinSaveGame& /*save*/) override {}
    void SaveGame(BrinSaveGame& /*save*/) override {}
    /// Overrides call this one too.
    void QuitGame() override;
    int Priority() const override { return 0; }

protected:
    /// Overrides call this one too.
    void Awake() override;

private:
    bool hasAwoken = false;
};

} // namespace gleanwick

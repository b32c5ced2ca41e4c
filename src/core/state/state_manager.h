#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "core/state/game_state.h"
#include "core/state/stacked_state.h"

#include <string>
#include <vector>

namespace gleanwick {

class Text;

using GameStateStack = StackedState<GameState>;

/// Owns the one stack of game states that the clock, the input, the music and the screens consult.
class StateManager : public BrinBehaviour {
public:
    GameState CurrentGameState() const { return gameState.CurrentState(); }

    void Init();
    void GameStart(BrinSaveGame& save) override;

    GameStateStack gameState{GameState::Game};
    /// Shows the stack in beta builds.
    Handle<Text> stateInfo;
    /// What `stateInfo` shows: the stack's states bottom first, then the shop's state.
    std::vector<std::string> Allstates;

protected:
    void Update() override;

private:
    std::string DescribeStates();
};

/// Lets a button switch a state on and off.
class ToggleGameState : public Component {
public:
    void ToggleMode();

    GameState gameState = GameState::Game;
};

} // namespace gleanwick

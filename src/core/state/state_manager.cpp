/*
 * Resets the stack of states when a game starts and, in beta builds, writes it out as text every
 * frame. A toggle component pushes or removes its own state on that same stack.
 */
#include "core/state/state_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/canvas/text.h"
#include "ui/tutorial/tutorial_manager.h"

#include <fmt/ranges.h>

namespace gleanwick {

void StateManager::Init() {
    Log("State Manager Initialized");
}

void StateManager::GameStart(BrinSaveGame& /*save*/) {
    gameState.Reset(GameState::Game);
}

void StateManager::Update() {
    if (stateInfo && GameManager::IsPlatform(PlatformFlags::Beta)) stateInfo->SetText(DescribeStates());
}

// With Game and Pinboard stacked and the shop open, the text reads "Game > Pinboard > Open".
// Without a running game it stops after the first line, before the tutorial is asked.
std::string StateManager::DescribeStates() {
    Allstates.clear();
    for (const GameState state : gameState.States()) {
        Allstates.push_back(EnumName(state));
    }
    Allstates.push_back(GameManager::GameIsRunning ? EnumName(Game().shopManager->GetShopState()) : "GameNotRunning");
    std::string text = fmt::format("{}", fmt::join(Allstates, " > "));
    if (!GameManager::GameIsRunning) return text;
    const TutorialManager& tutorial = *Game().tutorialManager;
    if (!tutorial.tutorialActive) return text;
    return text + (tutorial.currentStep ? "<br>[" + tutorial.currentStep->name + "]" : "<br>[TUTORIAL IS NULL]");
}

void ToggleGameState::ToggleMode() {
    GameStateStack& stack = Game().stateManager->gameState;
    // Only the top state counts as on. One lying deeper stays where it is, since `Push` ignores a
    // state the stack already holds.
    if (stack.CurrentState() == gameState) {
        stack.Remove(gameState);
    } else {
        stack.Push(gameState);
    }
}

} // namespace gleanwick

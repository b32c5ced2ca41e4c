/*
 * Checks which states a stack holds after pushes and removals, and which of those calls reach its
 * listeners.
 */
#include "core/state/state_manager.h"
#include "support/engine_test.h"

namespace gleanwick {
namespace {

using enum GameState;
using testing::ElementsAre;

TEST(StackedState, AnyStateCanLeaveAndOnlyChangesAreAnnounced) {
    GameStateStack stack(Game);
    std::vector<GameState> announced;
    stack.onStateChanged.AddUnowned(
        [&](const GameStateStack& changed) { announced.push_back(changed.CurrentState()); });

    stack.Push(Pause);
    stack.Push(Settings);
    // Pause is already on the stack and Dialogue is not, so neither call announces anything.
    // Removing Pause from below Settings does, with Settings still current.
    stack.Push(Pause);
    stack.Remove(Dialogue);
    stack.Remove(Pause);
    EXPECT_THAT(stack.States(), ElementsAre(Game, Settings));
    EXPECT_THAT(announced, ElementsAre(Pause, Settings, Settings));
    EXPECT_TRUE(stack.ContainsState(Pause, Game));
}

TEST(StackedState, AnEmptyStackTakesNothingUntilItIsReset) {
    GameStateStack stack(Game);
    stack.Remove(Game);
    stack.Push(Dialogue);
    // An empty stack reports Menu, and the push before had no effect.
    EXPECT_EQ(stack.CurrentState(), Menu);
    stack.Reset(Game);
    stack.Push(Dialogue);
    EXPECT_THAT(stack.States(), ElementsAre(Game, Dialogue));
}

} // namespace
} // namespace gleanwick

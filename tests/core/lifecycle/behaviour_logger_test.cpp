/*
 * Checks the log lines of a behaviour and of the game state stack by filtering the captured log
 * for a phrase and comparing the lines in order.
 */
#include "core/lifecycle/behaviour_logger.h"
#include "core/state/state_manager.h"
#include "support/engine_test.h"

namespace gleanwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Empty, because the type's own name is what must appear in brackets in the log.
class Lamp : public BehaviourLogger {};

class Logging : public EngineTest {};

TEST_F(Logging, LinesNameTheirTypeAndOnlyTheBuildLineIgnoresTheSwitch) {
    Lamp& lamp = Root().AddChild("Lamp").Add<Lamp>();
    lamp.LogWarn("flickers");
    EXPECT_THAT(LoggedLines("flickers"), ElementsAre(testing::HasSubstr("[Lamp] Warning flickers")));

    // Switching logs off silences both `Log` and `LogWarn`, but `LogInBuild` still writes.
    lamp.logsEnabled = false;
    lamp.Log("glows");
    lamp.LogWarn("glows");
    EXPECT_THAT(LoggedLines("glows"), IsEmpty());
    lamp.LogInBuild("is out", LogType::Error);
    EXPECT_THAT(LoggedLines("is out"), ElementsAre(testing::HasSubstr("[Lamp] Error is out")));
}

TEST_F(Logging, TheStateStackTellsWhatWasRemovedAndWhatIsLeft) {
    using enum GameState;
    GameStateStack stack(Game);
    stack.Push(Pause);
    stack.Push(Settings);
    // Pause lies below Settings when it is removed, so the top stays Settings and the line says
    // so. Starting the stack with Game writes no line, while taking out the last state reports an
    // empty stack.
    stack.Remove(Pause);
    stack.Remove(Settings);
    stack.Remove(Game);
    EXPECT_THAT(LoggedLines("State "), ElementsAre(testing::HasSubstr("State changed to Pause"),
                                                   testing::HasSubstr("State changed to Settings"),
                                                   testing::HasSubstr("State Pause removed. Now Settings"),
                                                   testing::HasSubstr("State Settings removed. Now Game"),
                                                   testing::HasSubstr("State Game removed. Stack empty.")));
}

} // namespace
} // namespace gleanwick

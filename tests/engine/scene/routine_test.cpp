/*
 * Coroutine tests drive one component through starting, waiting, stopping and failing. The actor's
 * routines leave marks in progress, and scope guards count in cleanUps how often a waiting
 * coroutine was torn down. StartRoutine runs a routine at once up to its first wait, and Step then
 * advances frames, so the assertions count frames from there.
 */
#include "engine/base/scope_exit.h"
#include "support/engine_test.h"

namespace gleanwick {
namespace {

class Actor : public Component {
public:
    int progress = 0;
    int cleanUps = 0;
    RoutineHandle running;

    RoutineOf<int> Depth(int levels) { co_return levels == 0 ? 0 : 1 + co_await Depth(levels - 1); }

    Routine CountWithoutWaiting() {
        // Depth(1) awaits Depth(0) and neither waits for a frame, so each pass adds 1 and the
        // whole loop ends inside StartRoutine. Resuming callers by recursion would pile up stack
        // here.
        for (int i = 0; i < 200'000; ++i) {
            progress += co_await Depth(1);
        }
    }

    Routine Tick() {
        const ScopeExit cleanUp([this] { ++cleanUps; });
        while (true) {
            ++progress;
            co_await NextFrame();
        }
    }

    Routine Nested() { co_await Tick(); }

    Routine Waits(const bool* condition) {
        co_await WaitUntil([] { return true; });
        progress = 1;
        co_await WaitForSeconds(0.5f);
        progress = 2;
        co_await WaitUntil([condition] { return *condition; });
        progress = 3;
    }

    Routine StopItself() {
        // Waiting first lets StartRoutine return, so the test has stored the handle in running
        // before it is used.
        co_await NextFrame();
        running.Stop();
        progress = 1;
        co_await Tick();
    }

    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("broken routine");
    }

    Routine AwaitThrow() {
        const ScopeExit cleanUp([this] { ++cleanUps; });
        co_await Throw();
        progress = 1;
    }
};

class RoutineTest : public EngineTest {
protected:
    Actor& actor = Root().AddChild("actor").Add<Actor>();
};

TEST_F(RoutineTest, NestedRoutinesHandBackInTheSameFrameWithoutGrowingTheStack) {
    EXPECT_FALSE(actor.StartRoutine(actor.CountWithoutWaiting()).IsRunning());
    EXPECT_EQ(actor.progress, 200'000);
}

TEST_F(RoutineTest, WaitsForSecondsAndConditions) {
    bool condition = false;
    actor.StartRoutine(actor.Waits(&condition));
    // A frame lasts 1/64 s, so 31 frames fall short of the half second and 36 exceed it.
    Step(31);
    EXPECT_EQ(actor.progress, 1);
    Step(5);
    EXPECT_EQ(actor.progress, 2);
    condition = true;
    Step();
    EXPECT_EQ(actor.progress, 3);
}

TEST_F(RoutineTest, OutlivesDisablingButEndsWithDeactivationAndDestruction) {
    actor.StartRoutine(actor.Nested());
    actor.SetEnabled(false);
    Step();
    EXPECT_EQ(actor.progress, 2);

    Root().SetActive(false);
    EXPECT_EQ(actor.cleanUps, 1);
    Root().SetActive(true);
    Step();
    // Reactivating revives nothing: progress was 1 after the start and 2 after the single step
    // before deactivation.
    EXPECT_EQ(actor.progress, 2);

    const RoutineHandle again = actor.StartRoutine(actor.Nested());
    actor.Object().Destroy();
    EXPECT_EQ(actor.cleanUps, 2);
    Step();
    EXPECT_FALSE(again.IsRunning());
}

TEST_F(RoutineTest, OneThatStopsItselfRunsOnToItsNextWait) {
    actor.running = actor.StartRoutine(actor.StopItself());
    Step(3);
    // Had the body of Tick begun after the stop, progress would be 2.
    EXPECT_EQ(actor.progress, 1);
}

TEST_F(RoutineTest, AnExceptionUnwindsTheWaitingRoutinesAndIsLogged) {
    ExpectLoggedError("broken routine");
    const RoutineHandle failing = actor.StartRoutine(actor.AwaitThrow());
    Step(2);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(actor.progress, 0);
    EXPECT_EQ(actor.cleanUps, 1);
}

} // namespace
} // namespace gleanwick

#include "engine/base/time.h"

#include "support/engine_test.h"

namespace gleanwick {
namespace {

template <typename A, typename B>
concept Comparable = requires(A a, B b) { a < b; };

// Its time points are of a type apart from the machine's, so that a wait on one clock cannot be measured with the
// other.
static_assert(!Comparable<FrameClock::time_point, std::chrono::steady_clock::time_point>);
static_assert(!std::is_convertible_v<FrameClock::time_point, std::chrono::steady_clock::time_point>);
static_assert(Comparable<FrameClock::time_point, FrameClock::time_point>);

class FrameClockTest : public EngineTest {};

TEST_F(FrameClockTest, FollowsTheFramesAlone) {
    const FrameClock::time_point start = FrameClock::now();
    EXPECT_EQ(start.time_since_epoch(),
              std::chrono::duration_cast<FrameClock::duration>(std::chrono::duration<double>(Time::SinceStart())));
    Step(64);
    EXPECT_EQ(FrameClock::now() - start, std::chrono::seconds(1));
}

} // namespace
} // namespace gleanwick

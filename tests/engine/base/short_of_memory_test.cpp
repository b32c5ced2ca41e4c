#include "engine/base/background_queue.h"
#include "engine/base/log.h"
#include "engine/base/short_of_memory.h"

#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace gleanwick {

// Any other failure ends only what failed, but the game cannot go on without memory, so that passes on to end it.
TEST(ShortOfMemory, PassesThroughWhatContainsOtherFailures) {
    ExpectLoggedError("a failure");
    EXPECT_FALSE(Contain([] { throw std::runtime_error("a failure"); }));
    EXPECT_THROW(Contain([] { throw std::bad_alloc(); }), std::bad_alloc);
    EXPECT_THROW(Contain([] { throw ThreadNotMade(); }), std::bad_alloc);
    EXPECT_THAT(LoggedErrors("bad_alloc"), testing::IsEmpty());

    // A job that runs short on a thread of its own ends the game when its answer comes.
    BackgroundQueue queue(BackgroundQueue::Mode::Threaded);
    queue.Post([]() -> BackgroundQueue::Answer { throw std::bad_alloc(); });
    EXPECT_THROW(while (queue.IsBusy()) queue.Deliver(), std::bad_alloc);
}

} // namespace gleanwick

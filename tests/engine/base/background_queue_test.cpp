/*
 * Posts jobs that return their answers as functions, and checks when those answers run and what
 * becomes of them on failure or at the queue's end.
 */
#include "engine/base/background_queue.h"

#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace gleanwick {

TEST(BackgroundQueue, AnswersInOrderOnTheMainThreadAndContainsFailures) {
    ExpectLoggedError("job failed");
    for (const auto mode : {BackgroundQueue::Mode::Threaded, BackgroundQueue::Mode::Stepped}) {
        BackgroundQueue queue(mode);
        std::vector<int> answers;
        for (int job = 0; job < 4; ++job) {
            queue.Post([&answers, job] {
                if (job == 2) throw std::runtime_error("job failed");
                return [&answers, job] { answers.push_back(job); };
            });
        }
        // Even a finished job waits for Deliver, so the vector needs no lock.
        EXPECT_THAT(answers, testing::IsEmpty());
        while (queue.IsBusy()) {
            queue.Deliver();
        }
        EXPECT_THAT(answers, testing::ElementsAre(0, 1, 3));
    }
}

TEST(BackgroundQueue, FinishesItsJobsButDropsTheirAnswersWhenItEnds) {
    int done = 0;
    // The queue is a temporary that ends with this statement, so the job must have run by the next
    // line.
    BackgroundQueue().Post([&done] {
        ++done;
        return [] { FAIL(); };
    });
    EXPECT_EQ(done, 1);
}

} // namespace gleanwick

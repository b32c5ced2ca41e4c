#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace gleanwick {

/// Does slow jobs one after the other on a thread of its own, and hands their answers to the main thread in the same
/// order. Jobs must leave the log and everything else of the main thread alone. Its destructor finishes the jobs that
/// were posted and drops their answers.
class BackgroundQueue {
public:
    using Answer = std::function<void()>;
    using Job = std::function<Answer()>;

    enum class Mode {
        Threaded,
        /// Jobs run inside `Deliver`, so that a simulated run repeats exactly.
        Stepped,
    };

    explicit BackgroundQueue(Mode queueMode = Mode::Threaded) : mode(queueMode) {}
    BackgroundQueue(const BackgroundQueue&) = delete;
    BackgroundQueue& operator=(const BackgroundQueue&) = delete;
    ~BackgroundQueue();

    void Post(Job job);
    /// Calls the answers that are ready. An exception from a job or an answer is logged.
    void Deliver();

    /// Whether a posted job has not been answered yet.
    bool IsBusy() const { return unanswered > 0; }
    /// False when the jobs were not all done in time.
    bool WaitForJobs(std::chrono::milliseconds limit);

private:
    void Work();
    void RunJobs(std::unique_lock<std::mutex>& lock);

    Mode mode;
    int unanswered = 0;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> jobs;
    std::deque<Answer> answers;
    bool isStopping = false;
    std::thread worker;
};

} // namespace gleanwick

/*
 * Runs posted jobs in order and hands back their answers. Post appends a job, RunJobs turns jobs
 * into answers, and Deliver calls those on its own caller's thread. In threaded mode RunJobs runs
 * on the worker that the first Post starts, in stepped mode inside Deliver. The mutex guards both
 * queues and isStopping, but IsBusy and Deliver use `unanswered` without it, so they and Post
 * belong on one thread.
 */
#include "engine/base/background_queue.h"

#include "engine/base/log.h"
#include "engine/base/short_of_memory.h"

#include <utility>

namespace gleanwick {
namespace {

BackgroundQueue::Answer Run(const BackgroundQueue::Job& job) {
    try {
        return job();
    } catch (...) {
        // The exception travels as an answer, so it surfaces in Deliver and not on the worker.
        return [failure = std::current_exception()] { std::rethrow_exception(failure); };
    }
}

} // namespace

BackgroundQueue::~BackgroundQueue() {
    std::unique_lock lock(mutex);
    isStopping = true;
    // With no worker to join, the jobs still waiting are run right here.
    if (!worker.joinable()) {
        RunJobs(lock);
        return;
    }
    lock.unlock();
    changed.notify_all();
    worker.join();
}

void BackgroundQueue::Post(Job job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    ++unanswered;
    if (mode == Mode::Threaded && !worker.joinable()) worker = StartThread([this] { Work(); });
    changed.notify_all();
}

void BackgroundQueue::Deliver() {
    if (!IsBusy()) return;

    std::unique_lock lock(mutex);
    if (mode == Mode::Stepped) RunJobs(lock);
    // Taking the answers out and unlocking before the calls lets an answer call Post without a
    // deadlock.
    const std::deque<Answer> ready = std::exchange(answers, {});
    lock.unlock();

    for (const Answer& answer : ready) {
        // Counted down before the call, so an answer that asks IsBusy does not find itself still
        // pending.
        --unanswered;
        if (answer) Contain(answer);
    }
}

bool BackgroundQueue::WaitForJobs(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, limit, [this] { return jobs.empty(); });
}

void BackgroundQueue::Work() {
    std::unique_lock lock(mutex);
    while (!isStopping || !jobs.empty()) {
        changed.wait(lock, [this] { return isStopping || !jobs.empty(); });
        RunJobs(lock);
    }
}

void BackgroundQueue::RunJobs(std::unique_lock<std::mutex>& lock) {
    while (!jobs.empty()) {
        // The job keeps its place until it is done, which is what WaitForJobs looks at.
        const Job job = std::move(jobs.front());
        // Post only appends while the lock is open, so the front entry is still this job when it
        // is popped.
        lock.unlock();
        Answer answer = Run(job);
        lock.lock();
        jobs.pop_front();
        answers.push_back(std::move(answer));
        changed.notify_all();
    }
}

} // namespace gleanwick

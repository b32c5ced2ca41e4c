/*
 * Drives each started routine as a stack of nested coroutine frames. Resume runs the innermost
 * frame until a wait registers through Suspend or the root ends, and ResumeIfDue asks that wait in
 * later frames. `current` tells an awaiting coroutine which run it belongs to.
 */
#include "engine/scene/routine.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/render/screen.h"

namespace gleanwick {
namespace detail {
namespace {
RoutineRun* current = nullptr;
}

RoutineRun::RoutineRun(std::coroutine_handle<> root, const std::exception_ptr& rootFailure)
    : stack{root}, failure(rootFailure) {}

RoutineRun& RoutineRun::Current() {
    return *current;
}

void RoutineRun::Suspend(Wait& until) {
    wait = &until;
    suspendedInFrame = Time::FrameCount();
    Announce();
}

void RoutineRun::Announce() const {
    if (const std::optional<double> overIn = wait->OverIn()) Screen::StepsIn(*overIn);
}

// Nested routines enter and hand back through this loop, so their depth and number never touch the call stack.
void RoutineRun::Resume() {
    RoutineRun* outer = std::exchange(current, this);
    wait = nullptr;
    isExecuting = true;
    while (!wait && !isStopping) {
        stack.back().resume();
        if (!stack.back().done()) continue;
        if (stack.size() > 1) {
            // Popped but not destroyed: the awaiting frame owns it and reads its result or
            // exception when the loop resumes that frame.
            stack.pop_back();
            continue;
        }
        if (failure) Contain([this] { std::rethrow_exception(failure); });
        isStopping = true;
    }
    isExecuting = false;
    current = outer;
    if (isStopping) Finish();
}

void RoutineRun::ResumeIfDue() {
    if (!IsRunning() || isExecuting || suspendedInFrame == Time::FrameCount()) return;

    bool isOver = false;
    // A condition may stop its own routine: Stop then only marks the run, and Resume skips its
    // loop and finishes.
    isExecuting = true;
    if (!Contain([&] { isOver = wait->IsOver(); })) isStopping = true;
    isExecuting = false;
    if (isOver || isStopping) {
        Resume();
    } else {
        Announce();
    }
}

void RoutineRun::Stop() {
    isStopping = true;
    if (!isExecuting) Finish();
}

// The stack is emptied before the frame dies, so clean-up that stops this run again finds nothing
// to destroy.
void RoutineRun::Finish() {
    // The root's frame owns the nested ones.
    if (!stack.empty()) std::exchange(stack, {}).front().destroy();
}

} // namespace detail

bool RoutineHandle::IsRunning() const {
    const auto started = run.lock();
    return started && started->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto started = run.lock()) started->Stop();
}

// With 0.05 seconds and frames of 0.02, 0.03 and then 0.01 remain, and the third call ends the
// wait.
bool WaitForSeconds::IsOver() {
    remaining -= Time::DeltaTime();
    return remaining <= 0;
}

} // namespace gleanwick

#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A routine is a coroutine owned by a component (Component::StartRoutine). It waits with co_await for one of the
// waits below or for another routine, which starts and hands back within the same frame and may throw into it.
// Take parameters by value, hold ids or handles across a wait, and never make a capturing lambda a routine.

namespace gleanwick {

class Wait;

namespace detail {

/// One started routine with the routines it is waiting for.
class RoutineRun {
public:
    RoutineRun(std::coroutine_handle<> root, const std::exception_ptr& rootFailure);
    RoutineRun(const RoutineRun&) = delete;
    RoutineRun& operator=(const RoutineRun&) = delete;
    ~RoutineRun() { Finish(); }

    static RoutineRun& Current();

    void Enter(std::coroutine_handle<> nested) { stack.push_back(nested); }
    void Suspend(Wait& until);

    void Resume();
    void ResumeIfDue();
    void Stop();
    bool IsRunning() const { return !stack.empty() && !isStopping; }

private:
    void Finish();
    /// Tells the game's loop when the wait will be over, where the wait knows.
    void Announce() const;

    std::vector<std::coroutine_handle<>> stack;
    const std::exception_ptr& failure;
    Wait* wait = nullptr;
    std::int64_t suspendedInFrame = 0;
    bool isExecuting = false;
    bool isStopping = false;
};

struct PromiseBase {
    std::exception_ptr failure;

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }
};

template <class T>
struct PromiseOf : PromiseBase {
    std::optional<T> result;

    void return_value(T value) { result = std::move(value); }
    T Take() { return std::move(*result); }
};

template <>
struct PromiseOf<void> : PromiseBase {
    void return_void() {}
    void Take() {}
};

} // namespace detail

/// A routine that answers a T to the routine that awaits it. It does nothing until it is started or awaited.
template <class T>
class [[nodiscard]] RoutineOf {
public:
    struct promise_type : detail::PromiseOf<T> {
        RoutineOf get_return_object() { return RoutineOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    RoutineOf(RoutineOf&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    RoutineOf& operator=(RoutineOf&&) = delete;
    ~RoutineOf() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const { detail::RoutineRun::Current().Enter(frame); }
    T await_resume() {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
        return frame.promise().Take();
    }

private:
    friend class Component;

    explicit RoutineOf(std::coroutine_handle<promise_type> coroutine) : frame(coroutine) {}

    std::coroutine_handle<promise_type> frame;
};

using Routine = RoutineOf<void>;

/// Refers to a started routine. Dropping it leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> started) : run(std::move(started)) {}

    bool IsRunning() const;
    /// Ends the routine at once, or at its next wait when it stops itself.
    void Stop() const;

private:
    std::weak_ptr<detail::RoutineRun> run;
};

/// Base of everything a routine can wait for. IsOver is asked once in every later frame.
class [[nodiscard]] Wait {
public:
    virtual bool IsOver() = 0;
    /// In seconds from the start of this frame, when it will be over, where that is known. What a routine does next
    /// may change the picture, so the game's loop rests no longer than that.
    virtual std::optional<double> OverIn() const { return std::nullopt; }

    bool await_ready() { return false; }
    void await_suspend(std::coroutine_handle<>) { detail::RoutineRun::Current().Suspend(*this); }
    void await_resume() const {}

protected:
    ~Wait() = default;
};

class NextFrame final : public Wait {
    bool IsOver() override { return true; }
    std::optional<double> OverIn() const override { return 0; }
};

/// The next frame that the game's loop takes anyway, without asking for one: for what counts or watches frames and
/// shows nothing of its own.
class LaterFrame final : public Wait {
    bool IsOver() override { return true; }
};

/// Real seconds, and at least one frame.
class WaitForSeconds final : public Wait {
public:
    explicit WaitForSeconds(float seconds) : remaining(seconds) {}

private:
    bool IsOver() override;
    std::optional<double> OverIn() const override { return remaining; }

    float remaining;
};

/// Does not wait at all when the condition already holds.
template <class Condition>
class WaitUntil final : public Wait {
public:
    explicit WaitUntil(Condition holds) : condition(std::move(holds)) {}

    bool await_ready() { return IsOver(); }

private:
    bool IsOver() override { return static_cast<bool>(condition()); }

    Condition condition;
};

template <class Condition>
auto WaitWhile(Condition condition) {
    return WaitUntil([condition = std::move(condition)]() mutable { return !condition(); });
}

} // namespace gleanwick

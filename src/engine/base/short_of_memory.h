#pragma once

#include <future>
#include <new>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

namespace gleanwick {

/// A thread that the system cannot make. What runs out is most often address space for its stack, so it counts as
/// memory that is short, as std::bad_alloc does.
class ThreadNotMade : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "a thread cannot be made"; }
};

/// "the game is short of memory", with the limit of its address space where one is set.
std::string ShortOfMemory();

/// Ends the game at once with exit code 1, after a line on the standard error stream that says memory is short.
/// Nothing more is torn down, since that too would ask for memory, and a library that finds none may crash.
[[noreturn]] void EndShortOfMemory() noexcept;

/// From now on, memory that runs out where nothing catches it, on any thread, ends the game as EndShortOfMemory does
/// rather than as a crash.
void EndShortOfMemoryWhereUncaught();

/// A new thread, or ThreadNotMade.
template <class... Args>
std::thread StartThread(Args&&... args) {
    try {
        return std::thread(std::forward<Args>(args)...);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::resource_unavailable_try_again) throw ThreadNotMade();
        throw;
    }
}

/// Runs `work` on a new thread, whose answer or exception the future holds; or throws ThreadNotMade.
template <class Work, class... Args>
std::future<std::invoke_result_t<std::decay_t<Work>, std::decay_t<Args>...>> StartTask(Work&& work, Args&&... args) {
    try {
        return std::async(std::launch::async, std::forward<Work>(work), std::forward<Args>(args)...);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::resource_unavailable_try_again) throw ThreadNotMade();
        throw;
    }
}

} // namespace gleanwick

#include "engine/base/short_of_memory.h"

#include <fmt/format.h>

#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace gleanwick {
namespace {

std::terminate_handler otherEnding = nullptr;

/// Made in a buffer of its own, since there may be no memory for anything else.
int WriteShortOfMemory(std::array<char, 160>& text, const char* before, const char* after) {
    rlimit limit{};
    const int length =
        getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
            ? std::snprintf(text.data(), text.size(),
                            "%sthe game is short of memory, as its address space is limited to %llu MB (ulimit -v)%s",
                            before, static_cast<unsigned long long>(limit.rlim_cur >> 20), after)
            : std::snprintf(text.data(), text.size(), "%sthe game is short of memory%s", before, after);
    return std::min(length, static_cast<int>(text.size()) - 1);
}

bool IsShortOfMemory(const std::exception_ptr& exception) {
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) { // NOLINT(bugprone-empty-catch): any other exception ends the game as it would have.
    }
    return false;
}

[[noreturn]] void EndAnyWay() {
    if (IsShortOfMemory(std::current_exception())) EndShortOfMemory();
    if (otherEnding) otherEnding();
    std::abort();
}

} // namespace

std::string ShortOfMemory() {
    std::array<char, 160> text{};
    return {text.data(), static_cast<std::size_t>(WriteShortOfMemory(text, "", ""))};
}

void EndShortOfMemory() noexcept {
    // Two threads may run out together, and the game says it once.
    static std::atomic_flag isEnding;
    if (isEnding.test_and_set()) {
        for (;;)
            pause();
    }
    std::array<char, 160> text{};
    const int length = WriteShortOfMemory(text, "gleanwick-goods: ", "\n");
    std::ignore = write(STDERR_FILENO, text.data(), static_cast<std::size_t>(length));
    std::_Exit(EXIT_FAILURE);
}

void EndShortOfMemoryWhereUncaught() {
    const std::terminate_handler previous = std::set_terminate(EndAnyWay);
    if (previous != EndAnyWay) otherEnding = previous;
}

} // namespace gleanwick

#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <new>
#include <string_view>

namespace gleanwick {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

std::string_view ToString(LogType type);

/// The engine log. Main thread only.
namespace Log {

using Hook = std::function<void(LogType, std::string_view)>;

void Write(LogType type, std::string_view line);
void Exception(const std::exception& exception);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line until the run ends. Lines that a hook writes itself reach the console only.
void AddHook(Hook hook);

/// Replaces the console, which prints everything but plain lines to the standard error stream. It outlasts the run.
void SetConsole(Hook console);

} // namespace Log

/// Logs the exception that is being handled.
void LogCurrentException();

/// Calls `action`. An exception is logged and ends only this call; the answer is whether there was none. Memory that is
/// short is no fault of this call, and the game cannot go on without it: that passes on, to end the game.
template <class Action>
bool Contain(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        LogCurrentException();
        return false;
    }
}

} // namespace gleanwick

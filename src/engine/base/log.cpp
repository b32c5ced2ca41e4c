/*
 * Passes each line to the console hook first and then to the added hooks. Both exception functions
 * end in Write, which also keeps hooks from setting each other off.
 */
#include "engine/base/log.h"

#include "engine/base/run_local.h"
#include "engine/base/scope_exit.h"
#include "engine/base/type_name.h"

#include <deque>

namespace gleanwick {
namespace {

struct Hooks {
    // Appending to a deque leaves its elements in place, so a hook may add another while it is
    // running.
    std::deque<Log::Hook> list;
    bool isCalling = false;
};

RunLocal<Hooks> hooks;

Log::Hook& Console() {
    static Log::Hook console = [](LogType type, std::string_view line) {
        // Plain log lines are not printed here, though added hooks still get them.
        if (type != LogType::Log) fmt::print(stderr, "{}: {}\n", ToString(type), line);
    };
    return console;
}

} // namespace

std::string_view ToString(LogType type) {
    switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Write(LogType type, std::string_view line) {
    // SetConsole with an empty hook silences the console.
    if (Console()) Console()(type, line);
    // A line logged by a hook reaches the console but no hooks, which would otherwise recurse
    // without end.
    if (!hooks.IsMade() || hooks->isCalling) return;

    hooks->isCalling = true;
    const ScopeExit done([] { hooks->isCalling = false; });
    // The size is read anew each time, so a hook added during the loop gets this line too.
    for (std::size_t i = 0; i < hooks->list.size(); ++i) {
        Contain([&] { hooks->list[i](type, line); });
    }
}

void Log::Exception(const std::exception& exception) {
    Write(LogType::Exception, fmt::format("{}: {}", TypeNameOf(exception), exception.what()));
}

void Log::AddHook(Hook hook) {
    hooks->list.push_back(std::move(hook));
}

void Log::SetConsole(Hook console) {
    Console() = std::move(console);
}

void LogCurrentException() {
    try {
        // Rethrows the exception being handled, so call this only from a catch block; with none in
        // flight the program terminates.
        throw;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    } catch (...) {
        Log::Write(LogType::Exception, "Unknown exception");
    }
}

} // namespace gleanwick

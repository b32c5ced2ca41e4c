/*
 * Starts the program and turns its outcome into an exit status. main hands the arguments without
 * the program name to Run, which prints the help or the version, or goes on to Play. Play takes
 * the data folder, runs the engine inside its own block and releases the folder after that block.
 * Running out of memory ends the process along a path of its own, apart from other errors.
 */
#include "core/lifecycle/game_manager.h"
#include "engine/base/heap.h"
#include "engine/base/log.h"
#include "engine/base/short_of_memory.h"
#include "engine/engine.h"
#include "engine/io/command_line.h"
#include "platform/build/build_info.h"
#include "scenes/application.h"
#include "scenes/launch_options.h"
#include "scenes/single_copy.h"

#include <fmt/format.h>

namespace gleanwick {
namespace {

constexpr int BadUsage = 2;

/// The player's log says so too, where there is memory enough for that.
[[noreturn]] void EndShortOfMemoryWithALogLine() {
    // Logging may itself need memory and throw again, which must not keep the process from ending.
    try {
        Log::Info("[App] {}", ShortOfMemory());
    } catch (...) { // NOLINT(bugprone-empty-catch): the line on the standard error stream comes all the same.
    }
    EndShortOfMemory();
}

int Play(const LaunchOptions& options, std::vector<std::string> arguments) {
    // Whether this is a playtest, which keeps its files apart, is on the command line.
    CommandLine::SetArguments(arguments);
    // Without the data folder the program ends here, before an engine exists, and still reports
    // success.
    if (!TakeTheDataFolder()) return EXIT_SUCCESS;
    UseLargeHeapPages();
    int status = EXIT_SUCCESS;
    {
        Engine engine({.title = ProductName, .windowSize = options.windowSize});
        CommandLine::SetArguments(std::move(arguments));
        try {
            StartApplication();
            engine.Run();
        } catch (const std::bad_alloc&) {
            EndShortOfMemoryWithALogLine();
        }
        status = GameManager::HasFailedToStart ? EXIT_FAILURE : EXIT_SUCCESS;
    }
    // The engine has been destroyed at the end of the block above, so its shutdown still happens
    // while the folder is held.
    ReleaseTheDataFolder();
    return status;
}

int Run(std::vector<std::string> arguments) {
    LaunchOptions options;
    try {
        options = LaunchOptions::Parse(arguments);
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "gleanwick-goods: {}\n\n{}", error.what(), LaunchOptions::Usage);
        return BadUsage;
    }
    if (options.showHelp) {
        fmt::print("{}", LaunchOptions::Usage);
    } else if (options.showVersion) {
        fmt::print("{} {}\n", ProductName, BuildInfo::Load().version.ToStringNoArch());
    } else {
        return Play(options, std::move(arguments));
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace gleanwick

int main(int argc, char** argv) {
    gleanwick::EndShortOfMemoryWhereUncaught();
    try {
        // With an argc of 0, min gives 0 and the list is empty; otherwise it starts at argv + 1.
        return gleanwick::Run({argv + std::min(argc, 1), argv + argc});
    } catch (const std::bad_alloc&) {
        gleanwick::EndShortOfMemoryWithALogLine();
    } catch (const std::exception& error) {
        fmt::print(stderr, "gleanwick-goods: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

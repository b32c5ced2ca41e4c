#pragma once

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/scene/routine.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

/// The game log: every line of the engine log, stamped, in one file per run and in memory for the developer overlay.
class BrindlewoodLogs {
public:
    /// A busy shop writes a dozen lines a second, and only the file holds them all.
    static constexpr std::size_t LinesInMemory = 3000;

    /// Starts listening to the engine log. Lines are held back until `Initialize`.
    static void OnLoad();
    /// Opens this run's file and removes all but the newest ones. Later calls do nothing.
    static void Initialize();
    /// Writes the report on application and device.
    static void InitApp();

    static void ApplicationOnlogMessageReceived(std::string_view message, std::string_view stackTrace, LogType type);

    /// A plain line, through the engine log.
    static void LogInBuild(std::string_view text);
    /// A line for the game log alone; an error gets the caller's stack trace.
    static void LogInBuildOnly(std::string_view text, LogType type);
    /// A plain line for the game log alone.
    static void LogInBuildNoStack(std::string_view text);

    /// Every line of the run; those about errors are wrapped in a red colour tag.
    static const std::deque<std::string>& GetLastLogs();
    static std::string GetLastErrorLogs();
    /// Carries the stamped lines of each write to the file.
    static Event<const std::vector<std::string>&>& OnNewLogs();

    /// Posts this run's log and the player log, when a server is configured.
    static Routine SendLogsToServer();
    /// Posts new lines every second while the player's switch is on, when a test server is configured. It sends the
    /// whole player log first, once a run, and never a line that was written while the switch was off.
    static Routine SendLogsContonous();
};

} // namespace gleanwick

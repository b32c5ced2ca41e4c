/*
 * Builds the prefixed log lines of a component and sends them to one of two places, of which only
 * the first obeys `logsEnabled`.
 */
#include "core/lifecycle/behaviour_logger.h"

#include "engine/base/type_name.h"
#include "platform/logs/brindlewood_logs.h"

namespace gleanwick {

void BehaviourLogger::Log(std::string_view message, LogType type) const {
    // Qualified, because a plain `Log` would name the method here.
    if (logsEnabled) gleanwick::Log::Write(type, Line(message, type));
}

void BehaviourLogger::LogInBuild(std::string_view message, LogType type) const {
    BrindlewoodLogs::LogInBuild(Line(message, type));
}

std::string BehaviourLogger::Line(std::string_view message, LogType type) const {
    return fmt::format("[{}] {} {}", TypeNameOf(*this), ToString(type), message);
}

} // namespace gleanwick

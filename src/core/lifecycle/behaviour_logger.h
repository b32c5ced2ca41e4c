#pragma once

#include "engine/base/log.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace gleanwick {

/// A component whose log lines start with its type name: "[ShopManager] Warning ...".
class BehaviourLogger : public Component {
public:
    bool logsEnabled = true;

    void Log(std::string_view message, LogType type = LogType::Log) const;
    /// Written even when `logsEnabled` is off, and always as a plain line.
    void LogInBuild(std::string_view message, LogType type = LogType::Log) const;
    void LogWarn(std::string_view message) const { Log(message, LogType::Warning); }
    void LogError(std::string_view message) const { Log(message, LogType::Error); }

private:
    std::string Line(std::string_view message, LogType type) const;
};

} // namespace gleanwick

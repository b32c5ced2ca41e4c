#pragma once

#include "engine/scene/routine.h"
#include "platform/build/game_version.h"

#include <functional>
#include <string>

namespace gleanwick {

inline constexpr const char* ProductName = "Gleanwick Goods";
inline constexpr const char* ApplicationIdentifier = "games.brindlewood.gleanwick-goods";

/// What the build wrote into version.json about itself. Whatever goes wrong with that file, the game runs as 0.0.0.
struct BuildInfo {
    /// The start-up's loader. The callback is always called.
    static Routine LoadVersion(std::function<void(const BuildInfo&)> callback);
    static BuildInfo Parse(std::string_view text);
    static BuildInfo Load();
    /// For build tools: reads Library/version.json under the working folder.
    static BuildInfo LoadFromLibrary();

    void DumpToLogs() const;
    /// The version label's markup; beta builds tell more, on a second line.
    std::string GetSettingsVersion() const;
    std::string GetSteamUploadVersion() const;

    void Describe(Members& members);

    GameVersion version;
    int buildNumber = 0;
    int commitNumber = 0;
    std::string branch = "N/A";
    std::string date;
};

} // namespace gleanwick

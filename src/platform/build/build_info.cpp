/*
 * Turns version.json into a BuildInfo and formats it for the logs, the settings label and the
 * upload text. The start-up path runs from LoadVersion through ReadAtStartUp to Parse, which log a
 * failure and hand back defaults. Load reads the same file on its own and keeps the reason for a
 * failure in its result.
 */
#include "platform/build/build_info.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brindlewood_json_utility.h"
#include "engine/base/utf8.h"
#include "engine/io/asset_files.h"
#include "engine/io/files.h"
#include "engine/text/markup.h"

namespace gleanwick {
namespace {

using BrindlewoodJsonUtility::Deserialize;

std::string VersionFile() {
    return AssetFiles::BakedPath("version.json");
}

BuildInfo ReadAtStartUp() {
    std::string text;
    try {
        text = Files::Read(VersionFile());
    } catch (const std::bad_alloc&) {
        // Running out of memory says nothing about the file, so it is passed on and not turned
        // into defaults.
        throw;
    } catch (const std::exception&) {
        Log::Error("Failed to load version.json");
        return {};
    }
    return BuildInfo::Parse(text);
}

} // namespace

Routine BuildInfo::LoadVersion(std::function<void(const BuildInfo&)> callback) {
    // Yields first, so the callback runs a frame later and not while the routine is being started.
    co_await NextFrame();
    callback(ReadAtStartUp());
}

BuildInfo BuildInfo::Parse(std::string_view text) {
    // Blank text and a bare "null" hold no object to read, so both are caught before Deserialize
    // and give the defaults.
    if (const std::string_view content = Utf8::Trim(text); content.empty() || content == "null") {
        Log::Error("Deserialize returned NULL!");
        return {};
    }
    try {
        return Deserialize<BuildInfo>(text);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& exception) {
        Log::Error("EXCEPTION WHILE DESERIALIZING");
        Log::Exception(exception);
        return {};
    }
}

BuildInfo BuildInfo::Load() {
    if (!Files::Exists(VersionFile())) {
        Log::Info("Version file does not exist.");
        return {};
    }
    try {
        return Deserialize<BuildInfo>(Files::Read(VersionFile()));
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& exception) {
        Log::Error("Version could not be parsed from json file.");
        Log::Exception(exception);
        // The error text travels in the branch field, which GetSettingsVersion prints on beta
        // builds. The other fields keep their defaults.
        return {.branch = exception.what()};
    }
}

BuildInfo BuildInfo::LoadFromLibrary() {
    const std::string path = "./Library/version.json";
    // Only a missing file gives defaults here; a file that cannot be read or parsed throws to the
    // caller.
    return Files::Exists(path) ? Deserialize<BuildInfo>(Files::Read(path)) : BuildInfo{};
}

void BuildInfo::DumpToLogs() const {
    Log::Info("Build Info\n # Version: {}\n # Build Number: {}\n # Commit: {}\n # Branch: {}\n # Date: {}\n",
              version.ToString(), buildNumber, commitNumber, branch, date);
}

std::string BuildInfo::GetSettingsVersion() const {
    if (!GameManager::IsPlatform(PlatformFlags::Beta)) return Literal(version.ToString());
    // Literal goes around the texts that come from the file, so that they are not taken for
    // markup; the line break is the label's own markup.
    return fmt::format("{} - {} - {} - {}<br>Flags: {}", Literal(version.ToString()), Literal(branch), Literal(date),
                       buildNumber, GameManager::DumpPlatformFlags());
}

std::string BuildInfo::GetSteamUploadVersion() const {
    return fmt::format("{} - {} - {} - {}", ProductName, version.ToString(), branch, date);
}

void BuildInfo::Describe(Members& members) {
    // The version is a nested object, whose parts GameVersion::Describe names.
    members("version", version);
    members("buildNumber", buildNumber);
    members("commitNumber", commitNumber);
    members("branch", branch);
    members("date", date);
}

} // namespace gleanwick

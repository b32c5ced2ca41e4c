/*
 * Copies each engine log line into a plain file and flushes it at once, so that a crash of the
 * process does not take buffered lines with it.
 */
#include "platform/logs/player_log.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/system.h"
#include "platform/integration/platform_integration.h"

#include <fstream>
#include <memory>

namespace gleanwick::PlayerLog {

std::string Path() {
    return System::DataFolder() + "/Player" + PlatformIntegration::PlaytestMark() + ".log";
}

void Start() {
    Contain([] { Files::CreateFolders(System::DataFolder()); });
    // Opening the stream empties the file; the shared pointer keeps it open for as long as the
    // hook exists.
    Log::AddHook([file = std::make_shared<std::ofstream>(Path())](LogType, std::string_view line) {
        *file << line << '\n' << std::flush;
    });
}

} // namespace gleanwick::PlayerLog

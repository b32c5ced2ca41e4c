/*
 * Stamps a record with time and version and hands it to StoreFileIO for writing. Each stamp exists
 * twice, as text to read and as a number, and ages are worked out from the number alone. Save
 * renews the saved stamp every time, while the created stamp is set once, by StampCreated.
 */
#include "core/persistence/serialized_file.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/file_time.h"
#include "core/persistence/savegame_utils.h"
#include "core/persistence/store_file_io.h"
#include "platform/build/build_info.h"
#include "platform/integration/platform_integration.h"

#include <fmt/chrono.h>

namespace gleanwick {
namespace {

/// The pattern of RFC 1123, which always says GMT, filled with the local clock's reading.
std::string NowAsText() {
    return fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", WallClock::ToLocal(WallClock::Now()));
}

std::string SecondsSince(std::int64_t fileTime) {
    const auto age = WallClock::Now() - FileTime::ToTimePoint(fileTime);
    // The cast cuts off fractions, so an age of 90.7 seconds gives "90".
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(age).count());
}

} // namespace

void SerializedFile::Describe(Members& members) {
    if (members.IsWriting()) {
        members("serializedFolder", serializedFolder);
        members("serializedFile", serializedFile);
    }
    members("createdTime", createdTime);
    members("savedTime", savedTime);
    if (members.IsWriting()) members("serializedBackups", serializedBackups);
    members("createdVersion", createdVersion);
    members("savedVersion", savedVersion);
    members("createdTimeCode", createdTimeCode);
    members("savedTimeCode", savedTimeCode);
}

FileIOStatus SerializedFile::Save() {
    // Stamped before the write, so that the file holds its own time. The stamp stays in the record
    // even if the write fails.
    StampSaved();
    if (std::string cleaned = SavegameUtils::Clean(serializedFile); cleaned != serializedFile) {
        Log::Info("Cleaned the serialized filename from: {} to: {}", serializedFile, cleaned);
        // The cleaned name is kept, so "Ann's" is "AnnXs" from now on and later saves go to the
        // same file.
        serializedFile = std::move(cleaned);
    }
    return StoreFileIO::SetTextFileContent(serializedFolder, serializedFile, *this);
}

FileIOStatus SerializedFile::SaveAt(const std::string& folder, const std::string& filename) {
    // Any folder whose name begins with "Savegame" is replaced by the platform's own; others are
    // used as given.
    serializedFolder = folder.starts_with("Savegame") ? PlatformIntegration::Instance().SavegameFolderName() : folder;
    serializedFile = filename;
    // The qualified call goes past an override of Save in a derived class, so only the stamping
    // and writing above take place.
    return SerializedFile::Save();
}

std::string SerializedFile::GetLastSavedTimeString() const {
    return SecondsSince(savedTimeCode);
}

std::string SerializedFile::GetCreatedTimeString() const {
    return SecondsSince(createdTimeCode);
}

void SerializedFile::StampCreated() {
    // Copying from one fresh stamp makes the created and saved values of a new record exactly
    // equal.
    StampSaved();
    createdTime = savedTime;
    createdTimeCode = savedTimeCode;
    createdVersion = savedVersion;
}

void SerializedFile::StampSaved() {
    savedTime = NowAsText();
    savedTimeCode = FileTime::Now();
    savedVersion = GameManager::GetBuildInfo().version;
}

} // namespace gleanwick

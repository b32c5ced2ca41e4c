/*
 * Lays the cloud over the local file store. A save game goes to the disk first and is handed to
 * the cloud once that has worked, and listing the save folder passes the found names on for
 * upload. Deleting a save that the cloud may hold leaves a marker instead, written through the
 * same saving path, so it reaches the cloud as a save does. Without a cloud manager the cloud
 * calls are left out.
 */
#include "core/persistence/store_file_io.h"

#include "core/persistence/brin_save_game.h"
#include "core/persistence/file_time.h"
#include "engine/base/log.h"
#include "platform/android/mobile_platform_manager.h"
#include "platform/integration/platform_integration.h"

namespace gleanwick {
namespace {

bool IsSaveFolder(const std::string& folder) {
    return folder == PlatformIntegration::Instance().SavegameFolderName();
}

// An owner in the save is enough, even when the cloud is absent or signed out at the moment.
bool CloudMayKnow(const BrinSaveGame& save) {
    const Handle<MobilePlatformManager> cloud = MobilePlatformManager::Instance();
    return !save.metaData.ownerPlayerId.empty() || (cloud && cloud->IsStoreAuthenticated());
}

/// The marker has played one second longer than the save, so it wins against every copy of it.
void ReplaceByDeletionMarker(const std::string& folder, const std::string& file, BrinSaveGame& save) {
    save.metaData.isUploaded = false;
    save.metaData.isDeleted = true;
    ++save.metaData.playTime;
    save.savedTimeCode = FileTime::Now();

    const std::string cloudName = MobileSaveDataSettings(folder, file).FileName;
    // Must come before the check below: when the cloud name is the file's own name, the old save
    // would still be found and no marker written.
    StoreFileIOStandalone::DeleteFile(folder, file);
    // A different save that already holds the cloud name is not overwritten.
    if (!StoreFileIO::FileExists(folder, cloudName)) StoreFileIO::SetTextFileContent(folder, cloudName, save);
}

} // namespace

FileIOStatus StoreFileIO::SetTextFileContent(const std::string& folder, const std::string& file,
                                             const SerializedFile& data) {
    std::string text = BrindlewoodJsonUtility::Serialize(data);
    const FileIOStatus status = SetTextFileContent(folder, file, text, data.serializedBackups);
    // A failed write ends here, so the cloud is not given content that the disk lacks.
    if (status != FileIOStatus::Success) return status;

    const auto* save = dynamic_cast<const BrinSaveGame*>(&data);
    // Other records, and save games in other folders, stay local.
    if (const auto cloud = MobilePlatformManager::Instance(); cloud && save && IsSaveFolder(folder)) {
        cloud->Save({folder, file, std::move(text), std::chrono::seconds(save->metaData.playTime)});
    }
    return status;
}

void StoreFileIO::DeleteFile(const std::string& folder, const std::string& file) {
    if (IsSaveFolder(folder) && (FileExists(folder, file) || BackupExists(folder, file))) {
        // Reading falls back to the backup, so a save whose main file is gone still gets its
        // marker. When neither can be read the content is null, and the files are simply deleted
        // below.
        if (const auto save = GetJsonFile<BrinSaveGame>(folder, file).content; save && CloudMayKnow(*save)) {
            ReplaceByDeletionMarker(folder, file, *save);
            return;
        }
    }
    if (const auto cloud = MobilePlatformManager::Instance()) cloud->Delete({folder, file});
    StoreFileIOStandalone::DeleteFile(folder, file);
}

void StoreFileIO::DeleteFile(const std::string& folder, const std::string& file, const std::string& ending) {
    StoreFileIOStandalone::DeleteFile(folder, file, ending);
}

void StoreFileIO::MoveFile(const std::string& folder, const std::string& oldName, const std::string& newName) {
    Log::Info("Moving file {} to {}", oldName, newName);
    StoreFileIOStandalone::MoveFile(folder, oldName, newName);
}

FileIOResult<std::vector<std::string>> StoreFileIO::GetFilesInFolder(const std::string& folder,
                                                                     const std::string& pattern) {
    auto names = StoreFileIOStandalone::GetFilesInFolder(folder, pattern);
    if (const auto cloud = MobilePlatformManager::Instance(); cloud && IsSaveFolder(folder) && !names.content.empty()) {
        cloud->SaveLocalToCloud(folder, names.content);
    }
    return names;
}

} // namespace gleanwick

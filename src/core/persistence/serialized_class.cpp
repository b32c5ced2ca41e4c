/*
 * Supplies the making, loading and backup reading that all stored record types share, on top of
 * StoreFileIO. Create only fills a record in memory, and writing it is left to Save.
 */
#include "core/persistence/brin_save_game.h"
#include "core/persistence/game_settings.h"
#include "core/persistence/store_file_io.h"

namespace gleanwick {

template <class T>
std::shared_ptr<T> SerializedClass<T>::Create(const std::string& folder, const std::string& filename) {
    auto record = std::make_shared<T>();
    record->serializedFolder = folder;
    record->serializedFile = filename;
    record->StampCreated();
    return record;
}

template <class T>
std::shared_ptr<T> SerializedClass<T>::Load(const std::string& folder, const std::string& filename) {
    // The status is dropped here, so a caller sees a failure only as null.
    return StoreFileIO::GetJsonFile<T>(folder, filename).content;
}

template <class T>
bool SerializedClass<T>::Exists(const std::string& folder, const std::string& filename) {
    return StoreFileIO::FileExists(folder, filename);
}

template <class T>
FileIOResult<std::shared_ptr<T>> SerializedClass<T>::TryLoadBackup(const std::string& folder,
                                                                   const std::string& filename) {
    // The raw text is read first so that an empty backup gets a status of its own and is not
    // reported as one that could not be deserialized.
    const FileIOResult<std::string> text = StoreFileIO::GetBackupTextFileContent(folder, filename);
    if (!text.Succeeded()) return {text.status};
    if (text.content.empty()) return {FileIOStatus::FailBackupEmpty};

    FileIOResult<std::shared_ptr<T>> backup = StoreFileIO::GetJsonFileBackup<T>(folder, filename);
    if (backup.Succeeded()) {
        Log::Info("backup file for {} at {} was loaded.", filename, folder);
    } else {
        Log::Error("backup file for {} at {} could not be deserialized.", filename, folder);
    }
    return backup;
}

// The templates are defined in this file, so each record type needs its line here, or its users
// will not link.
template class SerializedClass<BrinSaveGame>;
template class SerializedClass<GameSettings>;

} // namespace gleanwick

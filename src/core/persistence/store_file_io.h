#pragma once

#include "core/persistence/brindlewood_json_utility.h"
#include "core/persistence/store_file_io_standalone.h"

#include <concepts>
#include <memory>

namespace gleanwick {

class SerializedFile;

/// The file store as the game uses it: the local disk, plus JSON records that fall back to their backups, plus
/// telling the cloud about every save game that is written, deleted or listed.
class StoreFileIO : public StoreFileIOStandalone {
public:
    /// How many log files are kept.
    static constexpr int LogsAmount = 4;

    using StoreFileIOStandalone::SetTextFileContent;
    static FileIOStatus SetTextFileContent(const std::string& folder, const std::string& file,
                                           const SerializedFile& data);

    /// A save game that the cloud may know is replaced by a deletion marker.
    static void DeleteFile(const std::string& folder, const std::string& file);
    /// Local only.
    static void DeleteFile(const std::string& folder, const std::string& file, const std::string& ending);
    static void MoveFile(const std::string& folder, const std::string& oldName, const std::string& newName);
    static FileIOResult<std::vector<std::string>> GetFilesInFolder(const std::string& folder,
                                                                   const std::string& pattern);

    /// When the backup fails too, the status is the main file's and the content is null.
    template <class T>
    static FileIOResult<std::shared_ptr<T>> GetJsonFile(const std::string& folder, const std::string& file,
                                                        const std::string& ending = FileEnding) {
        return OrBackup(ReadRecord<T>(folder, file, ending), FilePath(folder, file, ending),
                        [&] { return GetJsonFileBackup<T>(folder, file, ending); });
    }

    template <class T>
    static FileIOResult<std::shared_ptr<T>> GetJsonFileBackup(const std::string& folder, const std::string& file,
                                                              const std::string& ending = FileEnding) {
        return ReadRecord<T>(folder, file, ending + ".backup");
    }

    /// A save game's header. When the backup fails too, the status is the main file's and the content a new T.
    template <class T>
    static FileIOResult<T> GetMetaData(const std::string& folder, const std::string& file,
                                       const std::string& ending = FileEnding) {
        return OrBackup(ReadHeader<T>(folder, file, ending), FilePath(folder, file, ending),
                        [&] { return GetMetaDataBackup<T>(folder, file, ending); });
    }

    template <class T>
    static FileIOResult<T> GetMetaDataBackup(const std::string& folder, const std::string& file,
                                             const std::string& ending = FileEnding) {
        return ReadHeader<T>(folder, file, ending + ".backup");
    }

private:
    template <class T>
    static FileIOStatus Parse(const FileIOResult<std::string>& text, T& object, const std::string& path) {
        if (!text.Succeeded()) return text.status;
        try {
            BrindlewoodJsonUtility::PopulateQuietly(text.content, object);
            return FileIOStatus::Success;
        } catch (const JsonError& error) {
            ReportUnreadable(path, BrindlewoodJsonUtility::ErrorLine(error, typeid(T)));
            return FileIOStatus::FailDeserialize;
        }
    }

    template <class T>
    static FileIOResult<std::shared_ptr<T>> ReadRecord(const std::string& folder, const std::string& file,
                                                       const std::string& ending) {
        auto record = std::make_shared<T>();
        if constexpr (std::derived_from<T, SerializedFile>) {
            record->serializedFolder = folder;
            record->serializedFile = file;
        }
        const FileIOStatus status =
            Parse(GetTextFileContent(folder, file, ending), *record, FilePath(folder, file, ending));
        return {status, status == FileIOStatus::Success ? std::move(record) : nullptr};
    }

    template <class T>
    static FileIOResult<T> ReadHeader(const std::string& folder, const std::string& file, const std::string& ending) {
        T header{};
        const FileIOStatus status =
            Parse(StoreFileIOStandalone::GetMetaData(folder, file, ending), header, FilePath(folder, file, ending));
        return {status, status == FileIOStatus::Success ? std::move(header) : T{}};
    }

    template <class Result, class ReadBackup>
    static Result OrBackup(Result main, const std::string& path, ReadBackup readBackup) {
        if (main.Succeeded()) return main;
        Result backup = readBackup();
        if (!backup.Succeeded()) return main;
        RememberUnreadable(path);
        return backup;
    }
};

} // namespace gleanwick

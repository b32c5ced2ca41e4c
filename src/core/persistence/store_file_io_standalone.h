#pragma once

#include "core/persistence/file_io_result.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

struct FileInfo {
    /// Without the extension.
    std::string name;
    /// Without the dot.
    std::string extension;
    std::filesystem::file_time_type lastWriteTime;
};

/// The player's files on the local disk, under one platform folder. An interrupted write always leaves the previous
/// content readable. Failures are logged and reported as a status; nothing throws. Endings come without their dot.
class StoreFileIOStandalone {
public:
    static constexpr const char* FileEnding = "brin";
    /// How much of a save game the save lists read: its header must end within these characters.
    static constexpr std::size_t HeaderCharacters = 16384;

    /// While one lives, each file that cannot be read is reported once, however often it is tried: by the listing's
    /// verdict on it (`TakeProblem`), else when the last listing ends.
    class Listing {
    public:
        Listing();
        ~Listing();
        Listing(const Listing&) = delete;
        Listing& operator=(const Listing&) = delete;
    };
    /// Logs the problem as an error that names the file; during a listing, keeps the file's first problem instead.
    static void ReportUnreadable(const std::string& path, std::string_view problem);
    /// The first problem that this listing has kept for the file, which the caller then reports. Empty when there is
    /// none or it has been taken.
    static std::string TakeProblem(const std::string& path);

    /// Ends with a slash, and is created when it is missing.
    static std::string GetPlatformSavePath();
    static std::string FilePath(const std::string& folder, const std::string& file,
                                const std::string& ending = FileEnding);
    /// Creates the folder too.
    static std::string GetFilePath(const std::string& folder, const std::string& file, const std::string& ending);

    static bool IsDirectory(const std::string& folder);
    static FileIOStatus CreateDirectoryIfNotExists(const std::string& folder);
    static bool FileExists(const std::string& folder, const std::string& file, const std::string& ending = FileEnding);
    /// Whether the ".backup" copy of the ".brin" file exists.
    static bool BackupExists(const std::string& folder, const std::string& file);

    static FileIOResult<std::string> GetTextFileContent(const std::string& folder, const std::string& file,
                                                        const std::string& ending = FileEnding);
    static FileIOResult<std::vector<std::uint8_t>>
    GetBinaryFileContent(const std::string& folder, const std::string& file, const std::string& ending);
    static FileIOResult<std::string> GetBackupTextFileContent(const std::string& folder, const std::string& file);

    /// The text of a save game's header object, from the start of the file alone.
    static FileIOResult<std::string> GetMetaData(const std::string& folder, const std::string& file,
                                                 const std::string& ending);
    /// Whether the file ends as a written record does, and so was not cut short. Only its last bytes are read.
    static bool EndsLikeARecord(const std::string& folder, const std::string& file);
    /// -1 when there is none. Braces inside strings do not count.
    static int FindMatchingCloseBrace(std::string_view text, int openBraceIndex);

    static FileIOStatus SetTextFileContent(const std::string& folder, const std::string& file, std::string_view content,
                                           bool makeBackup);
    /// The ending is always "jpg".
    static FileIOStatus SetBinaryFileContent(const std::string& folder, const std::string& file,
                                             std::span<const std::uint8_t> content, bool makeBackup);

    /// The game log writes through these, so they log nothing themselves, and lines that fail are dropped.
    static void AppendTextFileContent(const std::string& folder, const std::string& file,
                                      const std::vector<std::string>& lines);
    static void AppendTextFileContent(const std::string& folder, const std::string& file, const std::string& ending,
                                      const std::vector<std::string>& lines);

    /// Deletes the backup too.
    static void DeleteFile(const std::string& folder, const std::string& file, const std::string& ending = FileEnding);
    static void MoveFile(const std::string& folder, const std::string& oldName, const std::string& newName);

    /// The bare names of the files that match ("*.brin"), in the folder and below it.
    static FileIOResult<std::vector<std::string>> GetFilesInFolder(const std::string& folder,
                                                                   const std::string& pattern);
    static FileIOResult<std::vector<FileInfo>> GetAllFileInfosForFolder(const std::string& folder);

protected:
    /// The next write of this file leaves its backup as it is.
    static void RememberUnreadable(const std::string& path);

private:
    static FileIOStatus CreateDirectoryIfNotExistsInternal(const std::string& path);
};

} // namespace gleanwick

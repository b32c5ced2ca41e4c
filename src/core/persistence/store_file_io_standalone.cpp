/*
 * Reads and writes the player's files so that a write cut short costs the new content and not the
 * old. New content goes to a temporary file, the present file is copied to its backup where that
 * is wanted, and a rename then puts the new content in place. Errors on the way are logged and
 * come back as a status. Two pieces of state last for the run: the files whose backup had to stand
 * in for them, which protects that backup at the next write, and the problems collected while
 * listings are open.
 */
#include "core/persistence/store_file_io_standalone.h"

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/base/utf8.h"
#include "engine/io/files.h"
#include "engine/io/system.h"
#include "localisation/terms/number_format.h"
#include "platform/integration/platform_integration.h"

#include <fnmatch.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include <map>
#include <set>

namespace gleanwick {
namespace {

/// Files whose backup had to stand in for them in this run.
RunLocal<std::set<std::string>> unreadableFiles;

/// How many listings run, and the first problem of each file that they could not read; an empty one has been reported.
RunLocal<int> openListings;
RunLocal<std::map<std::string, std::string>> listedProblems;

// Ends with a slash, so a folder name can be appended directly. Nothing is created here.
std::string RootPath() {
    return fmt::format("{}/{}{}/", System::DataFolder(), PlatformIntegration::Instance().Platform(),
                       PlatformIntegration::PlaytestMark());
}

FileIOResult<std::string> ReadFile(const std::string& path) {
    // Asked before logging, so a probe for a missing file leaves no line in the log and has a
    // status of its own.
    if (!Files::Exists(path)) return {FileIOStatus::FailDidNotExist};
    Log::Info("[StoreIO] Loading file {}", path);
    FileIOResult<std::string> result;
    if (!Contain([&] { result.content = Files::Read(path); })) result.status = FileIOStatus::FailDeserialize;
    return result;
}

/// A cheap sign of a file that was cut short or overwritten.
bool HasClosedRoot(std::string_view text) {
    // Follows the first brace to its match and looks no further. The text {"a":{"b":1} ends at
    // depth 1 and fails, while anything behind the root's closing brace goes unnoticed.
    const std::size_t opening = text.find('{');
    return opening != std::string_view::npos &&
           StoreFileIOStandalone::FindMatchingCloseBrace(text, static_cast<int>(opening)) >= 0;
}

/// What the system said, as a status that tells the player why.
FileIOStatus StatusOf(const std::system_error& error) {
    // The values are compared as errno numbers: a full disk gives ENOSPC and so FailDiskSpace. A
    // code that is not listed counts as a plain write failure.
    switch (error.code().value()) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileIOStatus::FailDiskSpace;
    case EACCES:
    case EPERM:
    case EROFS: return FileIOStatus::FailAccess;
    case ENOENT:
    case ENOTDIR: return FileIOStatus::FailDirectory;
    default: return FileIOStatus::FailWrite;
    }
}

FileIOStatus Failed(std::string_view step, const std::system_error& error) {
    Log::Error("[StoreIO] {}: {}", step, error.what());
    Log::Exception(error);
    return StatusOf(error);
}

/// Makes the file's present content its backup, unless that would put a broken file in place of a good backup. None
/// when that worked, else why it failed.
std::optional<FileIOStatus> BackUp(const std::string& path) {
    const std::string backup = path + ".backup";
    try {
        // The main file could not be read earlier in this run and its backup was used instead, so
        // the backup is the better copy. If the backup has vanished since, the copy below goes
        // ahead.
        if (unreadableFiles->contains(path) && Files::Exists(backup)) return std::nullopt;
        const std::string content = Files::Read(path);
        // The copy is skipped in one case: the present content has no closed root and the backup
        // has one. A first backup is made even of doubtful content, and a doubtful backup may be
        // replaced by another doubtful one, which also covers files that hold no braces at all.
        if (HasClosedRoot(content) || !Files::Exists(backup) || !HasClosedRoot(Files::Read(backup))) {
            Files::WriteAtomically(backup, content);
        }
        return std::nullopt;
    } catch (const std::system_error& error) {
        return Failed("Backup failed", error);
    }
}

/// A failed rename normally leaves the original where it is; this is for a file system that lost it.
void RestoreFromBackup(const std::string& path) {
    const std::string backup = path + ".backup";
    // Content that is still in place is newer than the backup or equal to it, so it is left alone.
    if (Files::Exists(path) || !Files::Exists(backup)) return;
    if (Contain([&] { Files::WriteAtomically(path, Files::Read(backup)); })) {
        Log::Warning("[StoreIO] Restored original from backup.");
    } else {
        Log::Warning("[StoreIO] Failed to restore original from backup.");
    }
}

// The order is temporary, backup, rename. Up to the rename the original is not touched, so each
// earlier failure only has to remove the temporary file and return its status.
FileIOStatus WriteSafely(const std::string& path, std::string_view content, bool makeBackup) {
    Log::Info("[StoreIO] Writing {} bytes into {}", NumberFormat().FormatN0(std::ssize(content)), path);
    // Stands beside the target, so the rename stays within one folder. For a.brin it is
    // a.brin.temp, which the pattern *.brin does not match.
    const std::string temporary = path + ".temp";
    try {
        Files::Write(temporary, content);
    } catch (const std::system_error& error) {
        // Nothing of a write that failed is left behind.
        Files::Remove(temporary);
        return Failed("Failed to write", error);
    }

    // Asked before the rename, because afterwards a lost original could not be told from a file
    // that never existed.
    const bool existed = Files::Exists(path);
    if (makeBackup && existed) {
        // Without its backup the write is given up: the old content stays, and the new content is
        // lost with the temporary file.
        if (const std::optional<FileIOStatus> failed = BackUp(path)) {
            Files::Remove(temporary);
            return *failed;
        }
    }

    try {
        Files::Rename(temporary, path);
    } catch (const std::system_error& error) {
        Files::Remove(temporary);
        const FileIOStatus status = Failed("Failed to replace original", error);
        // For a file that is new, a leftover backup is not brought back under its name.
        if (existed) RestoreFromBackup(path);
        return status;
    }
    // The file is whole again, so the next write may back it up as usual. A failed write does not
    // get here and keeps the mark.
    unreadableFiles->erase(path);
    return FileIOStatus::Success;
}

} // namespace

StoreFileIOStandalone::Listing::Listing() {
    ++*openListings;
}

StoreFileIOStandalone::Listing::~Listing() {
    // Listings may overlap or nest. An inner one that ends leaves its problems to the outer one,
    // and the last one reports them together.
    if (--*openListings > 0) return;
    for (const auto& [path, problem] : *listedProblems) {
        // An empty problem was handed out by TakeProblem, whose caller reports it.
        if (!problem.empty()) Log::Error("{} ({})", problem, path);
    }
    // The next listing starts afresh and may report the same file again.
    listedProblems->clear();
}

void StoreFileIOStandalone::ReportUnreadable(const std::string& path, std::string_view problem) {
    if (*openListings > 0) {
        // Does nothing when the path is already there. The first problem stays, and a file whose
        // problem was taken stays silent for the rest of the listing.
        listedProblems->try_emplace(path, problem);
    } else {
        Log::Error("{} ({})", problem, path);
    }
}

std::string StoreFileIOStandalone::TakeProblem(const std::string& path) {
    const auto found = listedProblems->find(path);
    // The text is moved out but the entry stays. Erasing it would let the next failed read of the
    // same file be reported a second time.
    return found == listedProblems->end() ? std::string() : std::exchange(found->second, {});
}

std::string StoreFileIOStandalone::GetPlatformSavePath() {
    std::string root = RootPath();
    // The status is dropped: when the folder cannot be made, the path is returned all the same and
    // the error shows at the first use of it.
    CreateDirectoryIfNotExistsInternal(root);
    return root;
}

// Only builds the name: folder "a", file "b" and ending "brin" give a/b.brin under the root. Code
// that must not create folders or log uses this instead of GetFilePath.
std::string StoreFileIOStandalone::FilePath(const std::string& folder, const std::string& file,
                                            const std::string& ending) {
    return fmt::format("{}{}/{}.{}", RootPath(), folder, file, ending);
}

std::string StoreFileIOStandalone::GetFilePath(const std::string& folder, const std::string& file,
                                               const std::string& ending) {
    // A failure is not passed on here. Because the existence checks and reads go through this too,
    // even asking for a file creates its folder.
    CreateDirectoryIfNotExists(folder);
    return FilePath(folder, file, ending);
}

bool StoreFileIOStandalone::IsDirectory(const std::string& folder) {
    return Files::IsFolder(RootPath() + folder);
}

FileIOStatus StoreFileIOStandalone::CreateDirectoryIfNotExists(const std::string& folder) {
    return CreateDirectoryIfNotExistsInternal(RootPath() + folder);
}

FileIOStatus StoreFileIOStandalone::CreateDirectoryIfNotExistsInternal(const std::string& path) {
    // The usual case returns without a log line, which matters because nearly every access comes
    // through here.
    if (Files::IsFolder(path)) return FileIOStatus::Success;
    // Logged afterwards, because logging may itself need the folder.
    const bool created = Contain([&] { Files::CreateFolders(path); });
    Log::Info("[StoreIO] Creating directory {}", path);
    return created ? FileIOStatus::Success : FileIOStatus::FailDirectory;
}

bool StoreFileIOStandalone::FileExists(const std::string& folder, const std::string& file, const std::string& ending) {
    return Files::Exists(GetFilePath(folder, file, ending));
}

bool StoreFileIOStandalone::BackupExists(const std::string& folder, const std::string& file) {
    return Files::Exists(GetFilePath(folder, file, FileEnding) + ".backup");
}

FileIOResult<std::string> StoreFileIOStandalone::GetTextFileContent(const std::string& folder, const std::string& file,
                                                                    const std::string& ending) {
    return ReadFile(GetFilePath(folder, file, ending));
}

FileIOResult<std::vector<std::uint8_t>> StoreFileIOStandalone::GetBinaryFileContent(const std::string& folder,
                                                                                    const std::string& file,
                                                                                    const std::string& ending) {
    const auto [status, bytes] = GetTextFileContent(folder, file, ending);
    return {status, {bytes.begin(), bytes.end()}};
}

FileIOResult<std::string> StoreFileIOStandalone::GetBackupTextFileContent(const std::string& folder,
                                                                          const std::string& file) {
    return ReadFile(GetFilePath(folder, file, FileEnding) + ".backup");
}

FileIOResult<std::string> StoreFileIOStandalone::GetMetaData(const std::string& folder, const std::string& file,
                                                             const std::string& ending) {
    const std::string path = GetFilePath(folder, file, ending);
    if (!Files::Exists(path)) return {FileIOStatus::FailDidNotExist};

    // A UTF-8 character takes up to four bytes, so 16384 characters always fit into 65536 bytes.
    // The bytes are then cut back to the character limit.
    constexpr std::size_t LongestCharacter = 4;
    std::string bytes;
    if (!Contain([&] { bytes = Files::Read(path, HeaderCharacters * LongestCharacter); }))
        return {FileIOStatus::FailRead};
    const std::string_view start = Utf8::Left(bytes, HeaderCharacters);

    // The key has to be written exactly like this, with no space before the colon. In the failures
    // below the content holds the reason, not header text, so the status must be checked first.
    const std::size_t key = start.find("\"metaData\":");
    if (key == std::string_view::npos) return {FileIOStatus::FailRead, "No start Index"};
    const std::size_t brace = start.find('{', key);
    // With -1 the search below returns -1 at once, so a missing opening brace and a header that
    // runs past the limit end in the same test.
    const int opening = brace == std::string_view::npos ? -1 : static_cast<int>(brace);
    const int closing = FindMatchingCloseBrace(start, opening);
    if (closing < 0)
        return {FileIOStatus::FailRead, fmt::format("no open or close brackets: {}, {}", closing, opening)};
    // Both braces are included: opening 12 and closing 40 give 29 characters.
    return {FileIOStatus::Success, std::string(start.substr(opening, closing - opening + 1))};
}

bool StoreFileIOStandalone::EndsLikeARecord(const std::string& folder, const std::string& file) {
    // Only the root's closing brace stands at the start of a line.
    constexpr std::string_view End = "\n}";
    const std::string path = FilePath(folder, file);
    if (!Files::Exists(path)) return false;
    std::string end;
    // A failed read leaves the text empty, which does not match, so the answer is no.
    Contain([&] { end = Files::ReadEnd(path, End.size()); });
    return end == End;
}

// Counts depth from the given brace, which must stand outside a string. In {"a}":{}} from index 0
// the brace at 3 is skipped as text, depth rises to 2 at 6, falls to 1 at 7 and to 0 at 8, so the
// result is 8. A negative index gives -1.
int StoreFileIOStandalone::FindMatchingCloseBrace(std::string_view text, int openBraceIndex) {
    int depth = 0;
    bool inString = false;
    for (int index = openBraceIndex; index >= 0 && index < std::ssize(text); ++index) {
        const char character = text[index];
        if (character == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character. An escaped quote therefore does not end the string,
            // while a quote after an escaped backslash does.
            if (character == '\\') ++index;
        } else if (character == '{') {
            ++depth;
        } else if (character == '}' && --depth == 0) {
            return index;
        }
    }
    return -1;
}

FileIOStatus StoreFileIOStandalone::SetTextFileContent(const std::string& folder, const std::string& file,
                                                       std::string_view content, bool makeBackup) {
    return WriteSafely(GetFilePath(folder, file, FileEnding), content, makeBackup);
}

FileIOStatus StoreFileIOStandalone::SetBinaryFileContent(const std::string& folder, const std::string& file,
                                                         std::span<const std::uint8_t> content, bool makeBackup) {
    const std::string_view bytes(reinterpret_cast<const char*>(content.data()), content.size());
    return WriteSafely(GetFilePath(folder, file, "jpg"), bytes, makeBackup);
}

void StoreFileIOStandalone::AppendTextFileContent(const std::string& folder, const std::string& file,
                                                  const std::vector<std::string>& lines) {
    AppendTextFileContent(folder, file, FileEnding, lines);
}

void StoreFileIOStandalone::AppendTextFileContent(const std::string& folder, const std::string& file,
                                                  const std::string& ending, const std::vector<std::string>& lines) {
    std::string text;
    // The lines are joined first, so they go to the file in a single append.
    for (const std::string& line : lines) {
        text.append(line).push_back('\n');
    }
    try {
        // Uses Files and FilePath directly. The helpers that create folders write to the log, and
        // the log writes through here.
        Files::CreateFolders(RootPath() + folder);
        Files::Append(FilePath(folder, file, ending), text);
    } catch (const std::system_error&) {
        // Reporting this would append again.
        return;
    }
}

void StoreFileIOStandalone::DeleteFile(const std::string& folder, const std::string& file, const std::string& ending) {
    const std::string main = FilePath(folder, file, ending);
    for (const std::string& path : {main, main + ".backup"}) {
        if (Files::Remove(path)) Log::Info("[StoreIO] Deleted file {}", path);
    }
    // A new file under this name starts without the old mark, so its backups are made as usual.
    unreadableFiles->erase(main);
}

void StoreFileIOStandalone::MoveFile(const std::string& folder, const std::string& oldName,
                                     const std::string& newName) {
    // Renaming to the same name or moving a missing file is quietly nothing. Both names get the
    // default ending.
    if (oldName == newName || !FileExists(folder, oldName)) return;
    Contain([&] { Files::Rename(FilePath(folder, oldName), FilePath(folder, newName)); });
}

FileIOResult<std::vector<std::string>> StoreFileIOStandalone::GetFilesInFolder(const std::string& folder,
                                                                               const std::string& pattern) {
    std::vector<std::string> names;
    const bool listed = Contain([&] {
        for (const std::string& path : Files::List(GetPlatformSavePath() + folder, Files::Depth::WithSubfolders)) {
            std::string name = std::filesystem::path(path).filename();
            // Zero means a match. The whole name is compared, so *.brin takes a.brin but leaves
            // out a.brin.backup. Names come without their subfolder, so two files of the same name
            // in different subfolders appear twice.
            if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) names.push_back(std::move(name));
        }
    });
    // Names found before an error are still returned, together with the failed status.
    return {listed ? FileIOStatus::Success : FileIOStatus::FailRead, std::move(names)};
}

FileIOResult<std::vector<FileInfo>> StoreFileIOStandalone::GetAllFileInfosForFolder(const std::string& folder) {
    CreateDirectoryIfNotExists(folder);
    const std::filesystem::path path = RootPath() + folder;
    std::vector<FileInfo> infos;
    const bool listed = Contain([&] {
        for (const std::filesystem::path name : Files::List(path)) {
            // Cuts off the dot. Only the last extension counts: a.brin.backup becomes the name
            // a.brin with the extension backup.
            const std::string extension = name.has_extension() ? name.extension().string().substr(1) : "";
            // Throws when the file has vanished since it was listed. The whole listing then fails,
            // and the infos gathered so far are dropped.
            infos.push_back({name.stem(), extension, std::filesystem::last_write_time(path / name)});
        }
    });
    if (!listed) return {FileIOStatus::FailRead};
    return {FileIOStatus::Success, std::move(infos)};
}

void StoreFileIOStandalone::RememberUnreadable(const std::string& path) {
    // The mark stays until the file is written successfully or deleted.
    unreadableFiles->insert(path);
}

} // namespace gleanwick

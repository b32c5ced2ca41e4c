/*
 * Reads, writes and lists files through POSIX calls and std::filesystem, turning failures into
 * exceptions except where a plain answer is enough. Contents pass through OpenFile, which owns the
 * descriptor and retries interrupted or partial transfers. WriteAtomically builds on Write, Rename
 * and Remove. The writing steps first pass through Reach, where a test can make them fail; its two
 * settings are shared by the whole process.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace gleanwick::Files {

namespace {

std::function<bool(Step, const std::string&)>& InjectedFaults() {
    static std::function<bool(Step, const std::string&)> fails;
    return fails;
}

int& InjectedError() {
    static int error = ENOSPC;
    return error;
}

// The error number arrives by value, so building the message cannot disturb it even if errno
// changes meanwhile.
[[noreturn]] void Throw(int error, std::string_view action, const std::string& path) {
    throw std::system_error(error, std::generic_category(), "Could not " + std::string(action) + " " + path);
}

// Runs ahead of the step's system call, so an injected fault leaves that step undone. The message
// says "write" whichever step was chosen to fail.
void Reach(Step step, const std::string& path) {
    if (InjectedFaults() && InjectedFaults()(step, path)) {
        Throw(InjectedError(), "write", path);
    }
}

// Owns one descriptor, from the opening to Close or the destructor. Copying is off because two
// owners would close the same number twice.
class OpenFile {
public:
    OpenFile(std::string filePath, int flags)
        : path(std::move(filePath)), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor < 0) {
            Throw(errno, "open", path);
        }
    }

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    ~OpenFile() {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }

    std::string Read(std::size_t maxBytes) {
        std::string content;
        std::array<char, 65536> block;
        // A limit of 100000 asks for at most 65536 bytes and, if they all come, for 34464 next. A
        // read may give fewer than asked, so only a count of zero means the end of the file.
        while (content.size() < maxBytes) {
            const ssize_t count = read(descriptor, block.data(), std::min(block.size(), maxBytes - content.size()));
            if (count == 0) {
                break;
            }
            if (count > 0) {
                content.append(block.data(), static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                Throw(errno, "read", path);
            }
        }
        return content;
    }

    void Seek(std::size_t offset) {
        if (lseek(descriptor, static_cast<off_t>(offset), SEEK_SET) < 0) {
            Throw(errno, "read", path);
        }
    }

    void Write(std::string_view rest) {
        Reach(Step::Write, path);
        // The system may take just part of the bytes. With 10 to write and 6 taken, the next turn
        // offers the last 4. An interrupted call took nothing and is repeated as it was.
        while (!rest.empty()) {
            const ssize_t count = write(descriptor, rest.data(), rest.size());
            if (count >= 0) {
                rest.remove_prefix(static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                Throw(errno, "write", path);
            }
        }
    }

    void Flush() {
        Reach(Step::Flush, path);
        if (fsync(descriptor) != 0) {
            Throw(errno, "flush", path);
        }
    }

    void Close() {
        Reach(Step::Close, path);
        // The descriptor is given up before the result is known, so the destructor won't close it
        // again when this throws. By then the number could belong to another file.
        if (close(std::exchange(descriptor, -1)) != 0) {
            Throw(errno, "close", path);
        }
    }

private:
    // Must stay declared before the descriptor, whose initialiser opens this very string.
    std::string path;
    int descriptor;
};

template <class Iterator>
std::vector<std::string> ListWith(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : Iterator(folder)) {
        // An entry whose type can't be read, such as one that has just vanished, is left out
        // instead of ending the listing. Subfolders are walked but not listed themselves.
        if (std::error_code ignored; entry.is_regular_file(ignored)) {
            names.push_back(entry.path().lexically_relative(folder).string());
        }
    }
    std::ranges::sort(names);
    return names;
}

} // namespace

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool IsFolder(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

void CreateFolders(const std::string& path) {
    std::filesystem::create_directories(path);
}

std::string Read(const std::string& path, std::size_t maxBytes) {
    return OpenFile(path, O_RDONLY).Read(maxBytes);
}

std::string ReadEnd(const std::string& path, std::size_t maxBytes) {
    OpenFile file(path, O_RDONLY);
    const std::size_t size = std::filesystem::file_size(path);
    // A file of 10 bytes with a limit of 4 is read from offset 6. With a limit of 20 the
    // subtraction gives 0, so the whole file is read and the offset can't wrap below zero.
    file.Seek(size - std::min(size, maxBytes));
    return file.Read(maxBytes);
}

void Write(const std::string& path, std::string_view content) {
    Reach(Step::Open, path);
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(content);
    file.Flush();
    file.Close();
}

void WriteAtomically(const std::string& path, std::string_view content) {
    const std::string temporary = path + ".temp";
    try {
        Write(temporary, content);
        // Write has flushed and closed the temporary file by now, so the name never moves to
        // content that is still on its way to the disk.
        Rename(temporary, path);
    } catch (const std::system_error&) {
        // A failed removal only returns false, so the caller still gets the first error.
        Remove(temporary);
        throw;
    }
}

void Append(const std::string& path, std::string_view content) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    // No Flush follows, so unlike Write this returns without waiting for the disk.
    file.Write(content);
    file.Close();
}

void Rename(const std::string& from, const std::string& to) {
    Reach(Step::Rename, to);
    if (rename(from.c_str(), to.c_str()) != 0) {
        Throw(errno, "replace", to);
    }
}

bool Remove(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

std::optional<std::chrono::system_clock::time_point> ModifiedAt(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
}

bool SetModifiedAt(const std::string& path, std::chrono::system_clock::time_point time) {
    // Split below into whole seconds and the rest: 1.5 seconds after the epoch is 1'500'000'000,
    // which gives 1 and 500'000'000.
    const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
    constexpr std::int64_t Billion = 1'000'000'000;
    // The access time stays as it is.
    const std::array<timespec, 2> times{timespec{0, UTIME_OMIT}, timespec{since / Billion, since % Billion}};
    return utimensat(AT_FDCWD, path.c_str(), times.data(), 0) == 0;
}

std::vector<std::string> List(const std::string& folder, Depth depth) {
    return depth == Depth::Direct ? ListWith<std::filesystem::directory_iterator>(folder)
                                  : ListWith<std::filesystem::recursive_directory_iterator>(folder);
}

void InjectFaults(std::function<bool(Step, const std::string&)> fails, int error) {
    // The header spells its default as a bare 28, and this stops the build where ENOSPC is another
    // number.
    static_assert(ENOSPC == 28);
    InjectedFaults() = std::move(fails);
    InjectedError() = error;
}

} // namespace gleanwick::Files

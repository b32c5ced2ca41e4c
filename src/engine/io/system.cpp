#include "engine/io/system.h"

#include "engine/base/log.h"
#include "engine/base/short_of_memory.h"
#include "engine/io/files.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

namespace gleanwick::System {

namespace {

struct Overrides {
    std::string dataFolder;
    Launcher launcher;
};

Overrides& TheOverrides() {
    static Overrides overrides;
    return overrides;
}

/// Relative paths in these variables are invalid and count as unset.
std::string FolderFromEnvironment(const char* variable, const std::string& fallback) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : fallback;
}

/// HOME, else the home that the password database gives the user, so that the shops are found wherever the game is
/// started from.
std::string HomeFolder() {
    std::string home = FolderFromEnvironment("HOME", "");
    if (!home.empty()) return home;
    std::array<char, 16384> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/') {
        home = found->pw_dir;
    } else {
        // The last resort, where nothing is written that another user could not see.
        home = std::filesystem::temp_directory_path().string();
    }
    static std::once_flag told;
    std::call_once(told, [&] { Log::Warning("HOME is unset or not absolute; the home folder {} is used", home); });
    return home;
}

/// A data folder that was set stands in for the home, so that nothing outside it is looked at or written.
std::string UserHome() {
    return TheOverrides().dataFolder.empty() ? HomeFolder() : TheOverrides().dataFolder;
}

std::string ConfigFolder() {
    return TheOverrides().dataFolder.empty() ? FolderFromEnvironment("XDG_CONFIG_HOME", HomeFolder() + "/.config")
                                             : UserHome() + "/.config";
}

/// The desktop lists its folders in lines such as XDG_PICTURES_DIR="$HOME/Bilder", the list that xdg-user-dir reads.
/// Without such a line, or with one that is neither absolute nor in the home, it is the usual name in the home.
std::string UserFolder(const std::string& variable, const std::string& usualName) {
    const std::string home = UserHome();
    const std::string list = ConfigFolder() + "/user-dirs.dirs";
    std::string text;
    Contain([&] { text = Files::Exists(list) ? "\n" + Files::Read(list) : ""; });
    const std::string key = "\n" + variable + "=\"";
    const std::size_t found = text.find(key);
    const std::size_t start = found + key.size();
    const std::string folder = found == std::string::npos ? "" : text.substr(start, text.find('"', start) - start);
    const std::string_view inHome = "$HOME";
    if (folder.starts_with(inHome)) return home + folder.substr(inHome.size());
    return folder.starts_with('/') ? folder : home + "/" + usualName;
}

bool Launch(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) {
        Log::Warning("Could not start {}", arguments[0]);
        return false;
    }
    // The opener can live as long as the browser, so it is collected off the main thread.
    StartThread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace

std::string DataFolder() {
    if (!TheOverrides().dataFolder.empty()) {
        return TheOverrides().dataFolder;
    }
    return FolderFromEnvironment("XDG_DATA_HOME", HomeFolder() + "/.local/share") + "/gleanwick-goods";
}

int DataFolderError() {
    const std::string folder = DataFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return error.value();
    return access(folder.c_str(), W_OK) == 0 ? 0 : errno;
}

std::string DataFolderProblem() {
    const int error = DataFolderError();
    return error != 0 ? std::strerror(error) : std::string();
}

void SetDataFolder(std::string folder) {
    TheOverrides().dataFolder = std::move(folder);
}

std::string PicturesFolder() {
    return UserFolder("XDG_PICTURES_DIR", "Pictures");
}

std::string ProgramFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().string();
}

bool Open(const std::string& addressOrPath) {
    if (!addressOrPath.starts_with("https://") && !addressOrPath.starts_with("http://") &&
        !addressOrPath.starts_with('/')) {
        return false;
    }
    const std::vector<std::string> arguments{"xdg-open", addressOrPath};
    return TheOverrides().launcher ? TheOverrides().launcher(arguments) : Launch(arguments);
}

void SetLauncher(Launcher launcher) {
    TheOverrides().launcher = std::move(launcher);
}

} // namespace gleanwick::System

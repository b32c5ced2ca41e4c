#include "engine/io/system.h"

#include "engine/base/log.h"
#include "engine/io/files.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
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

std::string HomeFolder() {
    return FolderFromEnvironment("HOME", ".");
}

/// The desktop lists its folders in lines such as XDG_PICTURES_DIR="$HOME/Bilder".
std::string UserFolder(const std::string& variable, const std::string& usualName) {
    if (!TheOverrides().dataFolder.empty()) return DataFolder() + "/" + usualName;

    const std::string list = FolderFromEnvironment("XDG_CONFIG_HOME", HomeFolder() + "/.config") + "/user-dirs.dirs";
    const std::string text = Files::Exists(list) ? "\n" + Files::Read(list) : "";
    const std::string key = "\n" + variable + "=\"";
    const std::size_t found = text.find(key);
    if (found == std::string::npos) {
        return HomeFolder() + "/" + usualName;
    }
    const std::size_t start = found + key.size();
    const std::string folder = text.substr(start, text.find('"', start) - start);
    const std::string home = "$HOME";
    return folder.starts_with(home) ? HomeFolder() + folder.substr(home.size()) : folder;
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
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace

std::string DataFolder() {
    if (!TheOverrides().dataFolder.empty()) {
        return TheOverrides().dataFolder;
    }
    return FolderFromEnvironment("XDG_DATA_HOME", HomeFolder() + "/.local/share") + "/gleanwick-goods";
}

void SetDataFolder(std::string folder) {
    TheOverrides().dataFolder = std::move(folder);
}

std::string PicturesFolder() {
    return UserFolder("XDG_PICTURES_DIR", "Pictures");
}

std::string DesktopFolder() {
    return UserFolder("XDG_DESKTOP_DIR", "Desktop");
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

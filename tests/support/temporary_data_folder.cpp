#include "support/temporary_data_folder.h"

#include "engine/io/system.h"

#include <cstdlib>
#include <filesystem>

namespace gleanwick {

TemporaryDataFolder::TemporaryDataFolder() {
    // In memory where possible: the game flushes every save to the disk.
    const std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    path = base / "gleanwick-test-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
    System::SetDataFolder(path);
    System::SetLauncher([](const std::vector<std::string>&) { return true; });
}

TemporaryDataFolder::~TemporaryDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace gleanwick

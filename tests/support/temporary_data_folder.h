#pragma once

#include <string>

namespace gleanwick {

/// An empty folder that is the game's data folder for as long as this lives. Nothing is opened on the desktop
/// meanwhile.
class TemporaryDataFolder {
public:
    TemporaryDataFolder();
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;
    ~TemporaryDataFolder();

    const std::string& Path() const { return path; }

private:
    std::string path;
};

} // namespace gleanwick

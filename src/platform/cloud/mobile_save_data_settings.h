#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace gleanwick {

/// One request to upload or delete a save game's cloud copy.
struct MobileSaveDataSettings {
    MobileSaveDataSettings(std::string folder, std::string_view fileName, std::string saveData = {},
                           std::chrono::seconds totalPlayTime = {});

    std::string Folder;
    /// The name in the cloud: every run of characters that it does not allow has become an "X".
    std::string FileName;
    /// The save game's JSON text.
    std::string SaveData;
    std::chrono::seconds TotalPlayTime;
};

} // namespace gleanwick

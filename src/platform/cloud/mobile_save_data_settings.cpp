/*
 * Builds one cloud request and fits its file name for the cloud, so later steps can use it as it
 * stands.
 */
#include "platform/cloud/mobile_save_data_settings.h"

#include "engine/base/log.h"
#include "engine/base/pattern.h"

namespace gleanwick {

MobileSaveDataSettings::MobileSaveDataSettings(std::string folder, std::string_view fileName, std::string saveData,
                                               std::chrono::seconds totalPlayTime)
    : Folder(std::move(folder)), SaveData(std::move(saveData)), TotalPlayTime(totalPlayTime) {
    // A run is one match: "My Shop!!.json" becomes "MyXShopX.json".
    static const Pattern cleanerRegex(R"((?'Valid'[^A-Za-z0-9_\-\.]+))");
    FileName = cleanerRegex.Replace(fileName, "X");
    if (FileName != fileName) Log::Info("Cleaned the serialized filename from: {} to: {}", fileName, FileName);
}

} // namespace gleanwick

#pragma once

#include "engine/scene/component.h"
#include "platform/android/android_device.h"
#include "platform/build/build_info.h"
#include "platform/cloud/mobile_save_data_settings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gleanwick {

class IPlatformCloudSaveManager;

/// The object of the first scene. It brings the application up in order, then stays for the whole run as the front of
/// the cloud saves and keeps the screen fitted to the device.
class MobilePlatformManager : public Component {
public:
    static constexpr const char* LastPlayerIdKey = "LastPlayerId";

    /// Empty in a run that did not start in the first scene.
    static Handle<MobilePlatformManager> Instance();
    /// True on a PC; false on a phone or tablet, which "--device mobile" stands for.
    static bool HasSystemFeature();

    MobilePlatformManager();
    ~MobilePlatformManager() override;

    bool IsStoreAuthenticated() const;
    /// The signed-in player, else the one who was signed in last.
    std::optional<std::string> PlayerId() const;

    // These three only log while the player is signed out.
    void Save(const MobileSaveDataSettings& settings);
    void Delete(const MobileSaveDataSettings& settings);
    /// Uploads those of the listed save files that the cloud lacks.
    void SaveLocalToCloud(const std::string& folder, const std::vector<std::string>& fileNames);

    static std::string CloudKey(const std::string& folder, const std::string& name);

    // Set by the scene.
    std::string nextSceneName;
    std::vector<std::string> Banks;
    std::function<void()> createGameManager;

    BuildInfo preloadedBuildInfo;
    /// Signing in and the first synchronisation succeeded.
    bool IsInitialized = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine StartUp();
    Routine LoadBanks();
    Routine SignIn();
    void UploadIfMissing(const std::string& folder, const std::string& fileName);
    static void FollowDisplayRate();
    void FollowConfiguration();

    std::unique_ptr<IPlatformCloudSaveManager> platformCloudSaveManager;
    std::string firstSceneName;
    DeviceConfiguration configuration;
};

} // namespace gleanwick

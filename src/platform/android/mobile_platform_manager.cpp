/*
 * Runs the start-up as one routine and afterwards forwards save, delete and upload requests to the
 * cloud manager while the player is signed in. Awake claims the single instance and moves it out
 * of the first scene, Start creates the cloud manager, and StartUp then takes the build info, the
 * sound banks, the game manager and the next scene in turn. That scene loads while sign-in runs
 * but is activated only afterwards. A sign-in that fails with an ordinary exception does not stop
 * the start-up.
 */
#include "platform/android/mobile_platform_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/savegame_utils.h"
#include "core/persistence/store_file_io.h"
#include "engine/audio/audio.h"
#include "engine/io/preferences.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "items/catalogue/item_misses.h"
#include "platform/android/games_services.h"
#include "platform/cloud/play_games_cloud_save_manager.h"
#include "platform/integration/credential_store.h"
#include "platform/logs/crash_reporter.h"

namespace gleanwick {
namespace {

/// Where a load stops while its activation is held back.
constexpr float ReadyToActivate = 0.9f;

RunLocal<Handle<MobilePlatformManager>> instance;

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

MobilePlatformManager::MobilePlatformManager() = default;
MobilePlatformManager::~MobilePlatformManager() = default;

Handle<MobilePlatformManager> MobilePlatformManager::Instance() {
    return *instance;
}

bool MobilePlatformManager::HasSystemFeature() {
    return AndroidDevice::HasSystemFeature(AndroidDevice::PcEnvironmentFeature);
}

void MobilePlatformManager::Awake() {
    // A second copy destroys itself and returns before it adds any handlers, so the first instance
    // stays in charge.
    if (Instance()) {
        Object().Destroy();
        return;
    }
    instance = Handle(this);
    firstSceneName = Scenes::ActiveName();
    // StartUp unloads the first scene at its end, and without this move the object would go with
    // it.
    Object().SetParent(Scenes::Persistent());

    Screen::SetKeepAwake(true);
    FollowDisplayRate();
    Scenes::OnSceneLoaded().Add(this, [] { FollowDisplayRate(); });
    configuration = AndroidDevice::Configuration();
    Screen::OnResized().Add(this, &MobilePlatformManager::FollowConfiguration);
}

void MobilePlatformManager::Start() {
    platformCloudSaveManager = std::make_unique<PlayGamesCloudSaveManager>();
    // SignIn uses the cloud manager without a null check, so the manager has to exist before the
    // routine starts.
    StartRoutine(StartUp());
}

void MobilePlatformManager::Update() {
    GamesServices::Instance().Update();
    CredentialStore::Update();
}

void MobilePlatformManager::OnDestroy() {
    // The manager exists only from Start on; a copy that Awake destroyed has none.
    if (platformCloudSaveManager) platformCloudSaveManager->CleanUp();
}

Routine MobilePlatformManager::StartUp() {
    co_await BuildInfo::LoadVersion([this](const BuildInfo& info) { preloadedBuildInfo = info; });
    co_await LoadBanks();
    createGameManager();
    co_await WaitUntil(GameManager::Exists);

    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(nextSceneName, LoadSceneMode::Additive);
    // Set before the next wait, so that the scene cannot activate while sign-in is still running.
    load->allowSceneActivation = false;
    co_await SignIn();
    // A load that is held back stops at 0.9 and does not become done, so waiting for isDone here
    // would never end.
    co_await WaitUntil([&] { return load->progress >= ReadyToActivate; });
    Contain([this] { CrashReporter::SetTag("Authenticated", IsStoreAuthenticated() ? "Yes" : "No"); });

    load->allowSceneActivation = true;
    co_await WaitUntil([&] { return load->isDone; });
    // The first scene goes last, once its successor is completely loaded.
    Scenes::Unload(firstSceneName);
}

Routine MobilePlatformManager::LoadBanks() {
    for (const std::string& bank : Banks) {
        Audio::LoadBank(bank);
    }
    // The loads are all requested first and then awaited together, not one after another.
    co_await WaitWhile(Audio::IsAnyBankLoading);
}

Routine MobilePlatformManager::SignIn() {
    try {
        IsInitialized = co_await platformCloudSaveManager->Initialize();
    } catch (const std::bad_alloc&) {
        // Running out of memory is passed on. Other standard exceptions are only logged:
        // IsInitialized stays false and the start-up continues.
        throw;
    } catch (const std::exception&) {
        Log::Error("Error during platform setup");
    }
    // Written only after authentication, so a failed sign-in keeps the earlier id, which
    // PlayerId() falls back on.
    if (IsStoreAuthenticated()) Preferences::SetString(LastPlayerIdKey, platformCloudSaveManager->PlayerId());
}

void MobilePlatformManager::FollowDisplayRate() {
    if (!HasSystemFeature()) return;
    Screen::SetTargetFrameRate(Screen::RefreshRate());
    Screen::SetVSync(false);
}

void MobilePlatformManager::FollowConfiguration() {
    // A resized window is no new configuration; another display or a turned one is.
    if (std::exchange(configuration, AndroidDevice::Configuration()) == configuration) return;
    const Vec2i size = configuration.SizeInPixels();
    Screen::SetResolution(size.x, size.y, Screen::Mode());
}

bool MobilePlatformManager::IsStoreAuthenticated() const {
    return platformCloudSaveManager && platformCloudSaveManager->IsAuthenticated();
}

std::optional<std::string> MobilePlatformManager::PlayerId() const {
    if (IsStoreAuthenticated()) return platformCloudSaveManager->PlayerId();
    return Preferences::GetString(LastPlayerIdKey);
}

void MobilePlatformManager::Save(const MobileSaveDataSettings& settings) {
    Log::Info("[MobilePlatformManager] trying to save {}", TrueOrFalse(IsStoreAuthenticated()));
    if (IsStoreAuthenticated()) platformCloudSaveManager->SaveGameData(settings);
}

void MobilePlatformManager::Delete(const MobileSaveDataSettings& settings) {
    Log::Info("[MobilePlatformManager] trying to delete {}", TrueOrFalse(IsStoreAuthenticated()));
    if (IsStoreAuthenticated()) platformCloudSaveManager->DeleteGameData(settings);
}

void MobilePlatformManager::SaveLocalToCloud(const std::string& folder, const std::vector<std::string>& fileNames) {
    Log::Info("[MobilePlatformManager] trying to save local to cloud {}", TrueOrFalse(IsStoreAuthenticated()));
    if (!IsStoreAuthenticated()) return;
    for (const std::string& fileName : fileNames) {
        UploadIfMissing(folder, fileName);
    }
}

void MobilePlatformManager::UploadIfMissing(const std::string& folder, const std::string& fileName) {
    // Cuts at the last dot: "corner.v2.json" gives "corner.v2", and a name without a dot stays
    // whole.
    const std::string name = fileName.substr(0, fileName.rfind('.'));
    const auto [status, header] = StoreFileIO::GetMetaData<BrinSaveGameMetaData>(folder, name);
    if (status != FileIOStatus::Success || header.saveName != name) return;
    // A name that the conversion to a safe file name would alter is not uploaded.
    if (SavegameUtils::ToSafeFilename(name) != name) return;
    // A shop that belongs to another player never counts as missing; one without an owner may go
    // up for whoever is signed in. It is missing when it is not marked as uploaded, or when the
    // cloud's list is known and lacks its key. While the list is unknown the mark decides alone,
    // so a shop marked as uploaded is left out.
    const auto isMissing = [&](const BrinSaveGameMetaData& shop) {
        if (!shop.ownerPlayerId.empty() && shop.ownerPlayerId != PlayerId()) return false;
        const auto& cloudNames = platformCloudSaveManager->CloudSaveNames();
        return !shop.isUploaded || (cloudNames && !cloudNames->contains(CloudKey(folder, name)));
    };
    if (!isMissing(header)) return;

    // What goes up is what loading the shop gives, its backup when the file itself cannot be read whole, written as
    // the file store writes it: never bytes that do not parse.
    const QuietItemMisses quietly;
    const std::shared_ptr<BrinSaveGame> save = StoreFileIO::GetJsonFile<BrinSaveGame>(folder, name).content;
    // The content may come from the backup, whose metadata can differ from the header read above,
    // so the test is repeated on what would really be sent.
    if (!save || !isMissing(save->metaData)) return;
    Save({folder, name, BrindlewoodJsonUtility::Serialize(*save), std::chrono::seconds(save->metaData.playTime)});
}

// Folder "shops" and name "corner" give "shops_corner". An invalid name is logged, and the key is
// returned all the same.
std::string MobilePlatformManager::CloudKey(const std::string& folder, const std::string& name) {
    std::string key = folder + "_" + name;
    if (!StoreFolder::IsValidName(name)) Log::Error("[Cloud] Invalid cloud save name '{}'", key);
    return key;
}

} // namespace gleanwick

#include "platform/cloud/play_games_cloud_save_manager.h"

#include "core/persistence/brin_save_game.h"
#include "core/persistence/brindlewood_json_utility.h"
#include "core/persistence/store_file_io.h"
#include "core/persistence/store_file_io_standalone.h"
#include "engine/base/enum_names.h"
#include "engine/io/gzip.h"
#include "engine/text/markup.h"
#include "items/catalogue/item_misses.h"
#include "platform/android/android_device.h"
#include "platform/android/mobile_platform_manager.h"
#include "platform/integration/platform_integration.h"
#include "platform/logs/brindlewood_logs.h"

namespace gleanwick {
namespace {

using Disk = StoreFileIOStandalone;
using BrindlewoodJsonUtility::Serialize;

/// A store that does not answer must not keep the game from starting.
constexpr double SignInTimeoutSeconds = 30;
/// By then every device has had its chance to see the deletion.
constexpr std::chrono::days MarkerLifetime{30};

GamesServices& Store() {
    return GamesServices::Instance();
}

bool HasSavedGameClient() {
    if (Store().HasSavedGameClient()) return true;
    Log::Warning("[Platform/Android] Saved game client is null, game is running on editor or is not uploaded to play "
                 "console");
    return false;
}

/// Throws a JsonError unless the text is a save game, and logs it unless told to leave that to the caller. Reads it
/// as plain JSON, without looking up what it names, so that its header can be read and changed without a whole load,
/// which would leave out items the game does not know.
Json ParseSaveText(std::string_view text, bool quietly = false) {
    Json json;
    const auto read = [&json](const JsonInput& input) {
        if (!input.Value()["metaData"].IsObject()) input.Fail("expected the header of a save game");
        json = input.Value();
    };
    quietly ? BrindlewoodJsonUtility::ReadQuietly(text, read)
            : BrindlewoodJsonUtility::Read(text, typeid(BrinSaveGame), read);
    return json;
}

BrinSaveGameMetaData HeaderOf(const Json& save) {
    BrinSaveGameMetaData header;
    FromJson(JsonInput(save["metaData"], Reading::Lenient), header);
    return header;
}

/// Throws unless the text is a save game.
std::unique_ptr<BrinSaveGame> ParseSave(std::string_view text, const std::string& folder, const std::string& name) {
    auto save = std::make_unique<BrinSaveGame>();
    save->serializedFolder = folder;
    save->serializedFile = name;
    BrindlewoodJsonUtility::Read(text, typeid(BrinSaveGame), [&save](const JsonInput& input) {
        if (!input.Value()["metaData"].IsObject()) input.Fail("expected the header of a save game");
        FromJson(input, *save);
    });
    return save;
}

/// The play time of a local save: the file's, else its backup's, whose text then takes the file's place. None, and
/// the file is reported, when neither can be read.
std::optional<std::chrono::seconds> PlayTimeOf(std::string& text, const std::string& folder, const std::string& name) {
    std::string problem;
    for (const bool isBackup : {false, true}) {
        if (isBackup) text = Disk::GetBackupTextFileContent(folder, name).content;
        try {
            return std::chrono::seconds(HeaderOf(ParseSaveText(text, /*quietly=*/true)).playTime);
        } catch (const JsonError& error) {
            if (problem.empty()) problem = error.what();
        }
    }
    Disk::ReportUnreadable(Disk::FilePath(folder, name), fmt::format("[Cloud] Restoring the cloud's copy of a save "
                                                                     "that cannot be read: {}",
                                                                     problem));
    return std::nullopt;
}

/// A local save as loading it gives it: its text when that reads whole, else what the file store loads in its place,
/// written anew. None when neither the file nor its backup loads.
std::optional<MobileSaveDataSettings> AsItLoads(std::string text, std::chrono::seconds played,
                                                const std::string& folder, const std::string& name) {
    // Its item misses are told when the shop is loaded.
    const QuietItemMisses quietly;
    try {
        BrinSaveGame whole;
        BrindlewoodJsonUtility::PopulateQuietly(text, whole);
        return MobileSaveDataSettings{folder, name, std::move(text), played};
    } catch (const JsonError&) {
    }
    const std::shared_ptr<BrinSaveGame> loaded = StoreFileIO::GetJsonFile<BrinSaveGame>(folder, name).content;
    if (!loaded) return std::nullopt;
    return MobileSaveDataSettings{folder, name, Serialize(*loaded), std::chrono::seconds(loaded->metaData.playTime)};
}

} // namespace

RoutineOf<bool> PlayGamesCloudSaveManager::Initialize() {
    const Stopwatch waited;
    Store().Authenticate([this](StoreStatus status) { OnSignedIn(status); });
    co_await WaitUntil([&] { return outcome || waited.Seconds() > SignInTimeoutSeconds; });

    if (!outcome) {
        outcome = false;
        Log::Error("[Platform/Android] Something went wrong when authenticating play services");
    } else if (*outcome) {
        Log::Info("[Platform/Android] Succesfully authenticated play services");
    } else {
        Log::Error("[Platform/Android] Could not authenticate play services, check internet");
    }
    isAuthenticated = *outcome;
    co_return isAuthenticated;
}

std::string PlayGamesCloudSaveManager::PlayerId() const {
    return Store().UserId();
}

void PlayGamesCloudSaveManager::OnSignedIn(StoreStatus status) {
    if (status != StoreStatus::Success) {
        Log::Error("[Platform/Android] Could not signin {}", EnumName(status));
        outcome = false;
    } else if (!HasSavedGameClient()) {
        outcome = false;
    } else {
        Store().FetchAllSavedGames(std::bind_front(&PlayGamesCloudSaveManager::OnFetched, this));
    }
}

void PlayGamesCloudSaveManager::OnFetched(StoreStatus status, const std::vector<SavedGameMetadata>& savedGames) {
    if (status != StoreStatus::Success) {
        Log::Error("[Platform/Android] Could not fetch save data {}", EnumName(status));
        outcome = false;
        return;
    }
    cloudSaveNames.emplace();
    if (savedGames.empty()) {
        Log::Info("[Platform/Android] No save data found");
        outcome = true;
    }
    unfinishedMerges = savedGames.size();
    for (const SavedGameMetadata& savedGame : savedGames) {
        cloudSaveNames->insert(MobilePlatformManager::CloudKey(savedGame.description, savedGame.name));
        Download(savedGame);
    }
}

void PlayGamesCloudSaveManager::Download(const SavedGameMetadata& listed) {
    Log::Info("[Platform/Android] save data: name {} folder {}", Literal(listed.name), Literal(listed.description));
    Store().Open(listed.name, [this, name = listed.name](StoreStatus status, const SavedGameMetadata& savedGame) {
        if (status != StoreStatus::Success) {
            Log::Error("[Platform/Android] Error opening files {}:{}", EnumName(status), name);
            FinishOne();
            return;
        }
        Store().ReadBinaryData(savedGame, std::bind_front(&PlayGamesCloudSaveManager::OnDownloaded, this, savedGame));
    });
}

void PlayGamesCloudSaveManager::OnDownloaded(const SavedGameMetadata& savedGame, StoreStatus status,
                                             const std::string& data) {
    // After the time-out the player may be in a shop, whose file must not change under them.
    if (outcome) return;
    try {
        if (status == StoreStatus::Success) {
            Merge(savedGame, data);
        } else {
            Log::Error("[Platform/Android] Error loading files {}", EnumName(status));
        }
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& exception) {
        Log::Error("[Platform/Android] Error loading files {}", EnumName(status));
        Log::Exception(exception);
    }
    FinishOne();
}

void PlayGamesCloudSaveManager::FinishOne() {
    if (--unfinishedMerges == 0 && !outcome) outcome = true;
}

void PlayGamesCloudSaveManager::Merge(const SavedGameMetadata& savedGame, const std::string& data) {
    const std::string& folder = savedGame.description;
    const std::string& name = savedGame.name;
    if (folder != PlatformIntegration::Instance().SavegameFolderName() || !StoreFolder::IsValidName(name)) {
        Log::Error("[Cloud] Skipped '{}', which is no save game of ours.", name);
        return;
    }

    const auto cloudCopy = ParseSave(Gzip::Decompress(data, StoreFolder::MaxDataBytes), folder, name);
    const bool isMarker = cloudCopy->metaData.isDeleted;
    if (isMarker && savedGame.lastModified < WallClock::Now() - MarkerLifetime) Store().Delete(savedGame);
    cloudCopy->metaData.isUploaded = true;
    cloudCopy->metaData.ownerPlayerId = PlayerId();

    if (Disk::FileExists(folder, name)) {
        std::string localText = Disk::GetTextFileContent(folder, name).content;
        const std::optional<std::chrono::seconds> played = PlayTimeOf(localText, folder, name);
        if (!played) {
            // Nothing of this device can be compared: the cloud's copy takes the file's place, which stays as its
            // backup unless that is readable.
            if (!isMarker) Disk::SetTextFileContent(folder, name, Serialize(*cloudCopy), /*makeBackup=*/true);
            return;
        }
        std::chrono::seconds localTime = *played;
        if (localTime > savedGame.totalTimePlayed) {
            // Only what loads goes up. Seldom here, so only here is the whole file read.
            std::optional<MobileSaveDataSettings> local = AsItLoads(std::move(localText), localTime, folder, name);
            if (!local) {
                if (!isMarker) Disk::SetTextFileContent(folder, name, Serialize(*cloudCopy), /*makeBackup=*/true);
                return;
            }
            localTime = local->TotalPlayTime;
            if (localTime > savedGame.totalTimePlayed) SaveGameData(*local);
        }
        if (localTime >= savedGame.totalTimePlayed) return;
        if (isMarker) Disk::DeleteFile(folder, name);
    }
    if (!isMarker) Disk::SetTextFileContent(folder, name, Serialize(*cloudCopy), /*makeBackup=*/true);
}

void PlayGamesCloudSaveManager::SaveGameData(const MobileSaveDataSettings& settings) {
    Log::Info("[Platform/Android] Saving game data");
    if (!HasSavedGameClient()) return;

    Store().Open(settings.FileName, [this, settings](StoreStatus status, SavedGameMetadata savedGame) {
        if (status != StoreStatus::Success) {
            Log::Error("[Platform/Android] Saving game data error {}", EnumName(status));
            return;
        }
        savedGame.description = settings.Folder;
        savedGame.totalTimePlayed = settings.TotalPlayTime;
        const auto pack = [text = settings.SaveData] { return Gzip::Compress(text); };
        Store().CommitUpdate(savedGame, pack,
                             [this, settings](StoreStatus result, const auto&) { OnCommitted(settings, result); });
    });
}

void PlayGamesCloudSaveManager::OnCommitted(const MobileSaveDataSettings& settings, StoreStatus status) {
    if (status != StoreStatus::Success) {
        Log::Error("[Platform/Android] Writing game data error {}", EnumName(status));
        return;
    }
    Log::Info("[Platform/Android] Writing game success");
    if (cloudSaveNames) cloudSaveNames->insert(MobilePlatformManager::CloudKey(settings.Folder, settings.FileName));
    if (Disk::FileExists(settings.Folder, settings.FileName)) MarkUploaded(settings);
}

void PlayGamesCloudSaveManager::MarkUploaded(const MobileSaveDataSettings& settings) const {
    const std::string& folder = settings.Folder;
    const std::string& name = settings.FileName;
    const std::string localText = Disk::GetTextFileContent(folder, name).content;
    Json local;
    try {
        local = ParseSaveText(localText, /*quietly=*/true);
    } catch (const JsonError& error) {
        // What went up was its backup, and the listing that sent it has reported the file. It stays as it is, for
        // the player to see, and unmarked.
        Log::Info("[Cloud] Left {} unmarked: {}", Disk::FilePath(folder, name), error.what());
        return;
    }
    const bool wasSavedAgain =
        localText != settings.SaveData && local["savedTimeCode"] != ParseSaveText(settings.SaveData)["savedTimeCode"];
    if (wasSavedAgain) return;

    BrinSaveGameMetaData header = HeaderOf(local);
    if (header.isDeleted) {
        // Only a mark that can be read whole deletes the files: a damaged one leaves its backup to stand in.
        try {
            BrinSaveGame whole;
            BrindlewoodJsonUtility::PopulateQuietly(localText, whole);
        } catch (const JsonError& error) {
            Log::Info("[Cloud] Left {} unmarked: {}", Disk::FilePath(folder, name), error.what());
            return;
        }
        Disk::DeleteFile(folder, name);
        return;
    }
    header.isUploaded = AndroidDevice::InternetReachability() != NetworkReachability::NotReachable;
    header.ownerPlayerId = PlayerId();
    local.Set("metaData", ToJson(header));
    // A header that was cut for the save list is read over by the whole one, which must say the same.
    if (const Json* full = local.Find("metaDataInFull")) {
        BrinSaveGameMetaData whole;
        FromJson(JsonInput(*full, Reading::Lenient), whole);
        whole.isUploaded = header.isUploaded;
        whole.ownerPlayerId = header.ownerPlayerId;
        local.Set("metaDataInFull", ToJson(whole));
    }
    Disk::SetTextFileContent(folder, name, local.ToText(BrindlewoodJsonUtility::FileDepth), /*makeBackup=*/false);
}

void PlayGamesCloudSaveManager::DeleteGameData(const MobileSaveDataSettings& settings) {
    Store().Open(settings.FileName, [](StoreStatus status, const SavedGameMetadata& savedGame) {
        if (status == StoreStatus::Success) Store().Delete(savedGame);
    });
}

void PlayGamesCloudSaveManager::CleanUp() {
    BrindlewoodLogs::LogInBuild("[Platform/Android] Cleanup called, not implemented");
}

} // namespace gleanwick

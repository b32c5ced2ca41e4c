#include "core/persistence/brin_save_game_meta_data.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/file_time.h"
#include "core/persistence/savegame_utils.h"
#include "core/persistence/store_file_io.h"
#include "customers/looks/npc_visual_definition.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/text/outside_text.h"
#include "platform/android/mobile_platform_manager.h"
#include "platform/integration/platform_integration.h"
#include "ui/menus/dialogue_head_renderer.h"

#include <fmt/chrono.h>

#include <filesystem>

namespace gleanwick {
namespace {

/// Far beyond any real play time, and far enough from overflow in any unit.
constexpr std::int64_t LongestPlayTime = 4'000'000'000;

std::string SaveFolder() {
    return PlatformIntegration::Instance().SavegameFolderName();
}

/// Its file, or the backup that a load falls back to when the file is gone.
bool HasAFile(const std::string& name) {
    return BrinSaveGame::Exists(SaveFolder(), name) || StoreFileIO::BackupExists(SaveFolder(), name);
}

/// The names of the saves in the save folder, each once: of its files, and of the backups that have lost theirs.
/// Files in the folders within it, which the game neither loads nor deletes, and folders named like saves are left out
/// with a word in the log.
std::vector<std::string> SaveNames() {
    const std::string extension = fmt::format(".{}", StoreFileIO::FileEnding);
    const std::string backupExtension = extension + ".backup";
    std::vector<std::string> files = StoreFileIO::GetFilesInFolder(SaveFolder(), "*" + extension).content;
    for (const std::string& backup :
         StoreFileIOStandalone::GetFilesInFolder(SaveFolder(), "*" + backupExtension).content) {
        files.push_back(backup.substr(0, backup.size() - std::string_view(".backup").size()));
    }
    std::error_code ignored;
    for (const auto& entry :
         std::filesystem::directory_iterator(StoreFileIO::GetPlatformSavePath() + SaveFolder(), ignored)) {
        if (entry.is_directory(ignored) && entry.path().extension() == extension) {
            Log::Warning("[StoreIO] Not listed: {}, which is a folder and no save", entry.path().string());
        }
    }
    std::vector<std::string> names;
    for (const std::string& file : files) {
        std::string name = file.substr(0, file.size() - extension.size());
        if (std::ranges::count(names, name) > 0) continue;
        if (!HasAFile(name)) {
            Log::Warning("[StoreIO] Not listed: {}, which lies in a folder within {}{}", file,
                         StoreFileIO::GetPlatformSavePath(), SaveFolder());
            continue;
        }
        names.push_back(std::move(name));
    }
    return names;
}

bool BelongsToAnotherPlayer(const BrinSaveGameMetaData& header) {
    const Handle<MobilePlatformManager> platform = MobilePlatformManager::Instance();
    if (header.ownerPlayerId.empty() || !platform) return false;
    const std::string player = platform->PlayerId().value_or("");
    return !player.empty() && player != header.ownerPlayerId;
}

/// The header of a file, or what is known of one that cannot be loaded. A file that was cut short, or whose header
/// reaches past what the peek reads, is read whole, so that the list shows what would be loaded for it. So is a
/// deletion mark, which hides the save only when it can be read whole: a damaged one is a damaged save, for which
/// the backup stands in.
BrinSaveGameMetaData HeaderToList(const std::string& name) {
    auto [peekStatus, header] = StoreFileIO::GetMetaData<BrinSaveGameMetaData>(SaveFolder(), name);
    if (peekStatus == FileIOStatus::Success && !header.isDeleted && StoreFileIO::EndsLikeARecord(SaveFolder(), name)) {
        return header;
    }

    const auto [status, save] = StoreFileIO::GetJsonFile<BrinSaveGame>(SaveFolder(), name);
    if (save) return save->metaData;
    const std::string path = StoreFileIO::FilePath(SaveFolder(), name);
    std::string problems;
    for (const auto& [file, problem] : {std::pair{"", StoreFileIO::TakeProblem(path)},
                                        {"its backup: ", StoreFileIO::TakeProblem(path + ".backup")}}) {
        if (!problem.empty()) problems += fmt::format(", {}{}", file, problem);
    }
    Log::Error("Failed to get meta data: {}{} ({})", EnumName(status), problems, path);
    header.isDamaged = true;
    return header;
}

/// A save stamped later than now, as one made while the clock was wrong, counts as played when it was first found so,
/// and ages from then on. Its file remembers that moment for later runs: when the file's own time lies ahead too, it
/// is set to now, which leaves the content as it is.
std::int64_t StampSoFar(const std::string& name, std::int64_t lastPlayed) {
    const std::int64_t now = FileTime::Now();
    if (lastPlayed <= now) return lastPlayed;
    std::string path = StoreFileIO::FilePath(SaveFolder(), name);
    if (!Files::Exists(path)) path += ".backup";
    const std::optional<WallClock::TimePoint> modified = Files::ModifiedAt(path);
    if (modified && *modified <= WallClock::Now()) return std::min(lastPlayed, FileTime::From(*modified));
    Files::SetModifiedAt(path, WallClock::Now());
    return now;
}

void SetName(BrinSaveGame& save, const std::string& name) {
    save.metaData.saveName = name;
    save.serializedFile = name;
}

std::string SafeNameOf(const BrinSaveGame& save) {
    const std::int64_t made = save.createdTimeCode > 0 ? save.createdTimeCode : save.savedTimeCode;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(FileTime::ToTimePoint(made));
    return SavegameUtils::ToSafeFilename(save.serializedFile, fmt::gmtime(seconds));
}

/// The save that lies under the safe name from now on: this one, or one that was there and has been played at
/// least as long. Null when that could not be arranged.
std::shared_ptr<BrinSaveGame> SettleUnder(const std::string& safeName, std::shared_ptr<BrinSaveGame> save) {
    const auto rival = StoreFileIO::GetMetaData<BrinSaveGameMetaData>(SaveFolder(), safeName);
    if (rival.Succeeded() && rival.content.playTime >= save->metaData.playTime) {
        return BrinSaveGame::Load(SaveFolder(), safeName);
    }
    SetName(*save, safeName);
    return StoreFileIO::SetTextFileContent(SaveFolder(), safeName, *save) == FileIOStatus::Success ? save : nullptr;
}

} // namespace

std::vector<BrinSaveGameMetaData> BrinSaveGameMetaData::GetAllExistingSaveGames() {
    // The cloud front reads the files too: each broken one is reported once all the same.
    const StoreFileIO::Listing listing;
    StoreFileIO::CreateDirectoryIfNotExists(SaveFolder());
    const std::vector<std::string> names = SaveNames();

    std::vector<BrinSaveGameMetaData> headers;
    for (const std::string& name : names) {
        BrinSaveGameMetaData header = HeaderToList(name);
        if (header.isDeleted || BelongsToAnotherPlayer(header)) continue;

        header.saveName = name;
        header.lastPlayed = StampSoFar(name, header.lastPlayed);
        if (!header.isDamaged && SavegameUtils::ToSafeFilename(name) != name) header.GetSavegame();
        const bool isListedOnItsOwn = header.saveName != name && std::ranges::count(names, header.saveName) > 0;
        if (!isListedOnItsOwn) headers.push_back(std::move(header));
    }
    return headers;
}

std::shared_ptr<BrinSaveGame> BrinSaveGameMetaData::GetSavegame() {
    if (!HasAFile(saveName)) return nullptr;
    std::shared_ptr<BrinSaveGame> save = BrinSaveGame::Load(SaveFolder(), saveName);
    isDamaged = !save;
    if (!save) return nullptr;

    if (const std::string safeName = SafeNameOf(*save); safeName != saveName) {
        if (auto settled = SettleUnder(safeName, save)) {
            StoreFileIO::DeleteFile(SaveFolder(), saveName);
            saveName = safeName;
            save = std::move(settled);
        }
    }
    SetName(*save, saveName);
    return save;
}

void BrinSaveGameMetaData::Delete() const {
    if (HasAFile(saveName)) StoreFileIO::DeleteFile(SaveFolder(), saveName);
}

std::tm BrinSaveGameMetaData::LastPlayedLocalTime() const {
    return WallClock::ToLocal(FileTime::ToTimePoint(lastPlayed));
}

const Sprite& BrinSaveGameMetaData::GetSprite(bool forceRefresh) {
    if (forceRefresh || !previewSprite) previewSprite = Game().dialogueHeadRenderer->MakeTextureFromLook(look.get());
    return previewSprite;
}

void BrinSaveGameMetaData::Describe(Members& members) {
    members("playerName", playerName);
    members("shopName", shopName);
    members("saveName", saveName);
    members("play", playTime);
    members("lastPlayed", lastPlayed);
    members("sys", system);
    members("v", gameVersion);
    members("broke", corrupted, OmitDefault);
    members("mp", Money);
    members("cp", communityPoints);
    members("shopOpen", shop, OmitDefault);
    members("day", day);
    members("isNew", isNew, OmitDefault);
    members("look", look);
    members("isUploaded", isUploaded);
    members("isDeleted", isDeleted);
    members("ownerPlayerId", ownerPlayerId);
    members("pronouns", pronouns);

    if (members.IsReading()) {
        // The names are text from outside: a file that anyone may have written.
        playerName = OutsideText::Name(playerName);
        shopName = OutsideText::Name(shopName);
        playTime = Clamp<std::int64_t>(playTime, 0, LongestPlayTime);
        // No button would lead out of a state that does not exist.
        if (!IsDefined(shop)) shop = ShopState::Closed;
    }
}

} // namespace gleanwick

/*
 * Keeps one save game current and decides when it is written. Update runs only while the game is
 * running; it counts the play time and lets the autosave timer end in the same Save that a request
 * uses. Save first lets the listeners of onBeforeGameSave fill in the save game and only then
 * writes it, so a listener must subscribe before the save that it wants to be part of.
 */
#include "core/persistence/save_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/file_time.h"
#include "core/persistence/store_file_io_standalone.h"
#include "core/state/state_manager.h"
#include "engine/base/time.h"
#include "localisation/terms/brin_loca.h"
#include "platform/integration/platform_integration.h"

namespace gleanwick {

void SaveManager::Set(std::shared_ptr<BrinSaveGame> save) {
    savegame = std::move(save);
    if (!savegame) return;
    // A stamp from a clock that was ahead counts as now.
    const std::int64_t stamp = std::min(savegame->metaData.lastPlayed, FileTime::Now());
    lastSaved = !savegame->metaData.isNew ? std::optional(FileTime::ToTimePoint(stamp)) : std::nullopt;
    Log::Info("[SAVE] Game {} Loaded. Last Saved {} and played {}", savegame->serializedFile,
              savegame->GetLastSavedTimeString(), savegame->GetPlayTimeString());
}

std::vector<BrinSaveGameMetaData> SaveManager::GetAllSaveGames() const {
    return BrinSaveGameMetaData::GetAllExistingSaveGames();
}

std::optional<BrinSaveGameMetaData> SaveManager::GetNewestSavegame() const {
    const std::vector<BrinSaveGameMetaData> headers = GetAllSaveGames();
    if (headers.empty()) return std::nullopt;
    // The early return above matters, as an empty range would give an end iterator here. Of
    // several equal stamps the first wins.
    const auto newest = std::ranges::max_element(headers, {}, &BrinSaveGameMetaData::lastPlayed);
    Log::Info("[SAVE] Found savegame: {} as the last game.", newest->shopName);
    return *newest;
}

BrinSaveGame& SaveManager::GetOrCreateSavegame() {
    if (savegame) return *savegame;
    // Loading may yield null, so the save game is checked again before a new one is made.
    if (std::optional<BrinSaveGameMetaData> newest = GetNewestSavegame()) Set(newest->GetSavegame());
    if (savegame) return *savegame;

    const BrinLanguageInformation& language = BrinLoca::CurrentLanguageInfo();
    const std::string shopName = language.shopNameGenerator.GetRandomShopName();
    savegame = BrinSaveGame::New(shopName, language.nameGenerator.GetRandomName());
    // The new game bypasses Set, so the previous game's time has to be dropped here.
    lastSaved.reset();
    Log::Info("[SAVE] Had to create a new save file: {}", shopName);
    return *savegame;
}

bool SaveManager::Save() {
    // A shop that only some of its parts have written must not replace a whole one.
    if (!savegame) return false;
    // If a listener fails, the write is skipped and the failure is reported as FailWrite.
    const FileIOStatus status =
        Contain([this] { onBeforeGameSave.RaiseUnguarded(*savegame); }) ? savegame->Save() : FileIOStatus::FailWrite;
    if (status != FileIOStatus::Success) {
        const bool isKnown = status == FileIOStatus::FailDiskSpace || status == FileIOStatus::FailAccess ||
                             status == FileIOStatus::FailDirectory;
        onSaveFailed.Raise(isKnown ? status : FileIOStatus::FailWrite);
        return false;
    }
    lastSaved = FileTime::ToTimePoint(savegame->metaData.lastPlayed);
    return true;
}

std::optional<WallClock::TimePoint> SaveManager::LastSaved() const {
    // Set leaves the old time standing when it is given null, so it is hidden here.
    return savegame ? lastSaved : std::nullopt;
}

void SaveManager::QuitGame() {
    // Drops every listener, while the save game itself stays current.
    onBeforeGameSave.Clear();
}

void SaveManager::OpenFolder() const {
    PlatformIntegration::Instance().OpenURL(StoreFileIOStandalone::GetPlatformSavePath());
}

void SaveManager::Update() {
    if (!GameManager::GameIsRunning) return;
    CountPlayTime();
    if (autosaveEnabled) Autosave();
}

void SaveManager::CountPlayTime() {
    playTimeTimer += Time::DeltaTime();
    if (playTimeTimer > 1) {
        // Subtracting keeps the fraction: frames of 0.4 seconds reach 1.2, count one second and
        // carry 0.2 over.
        playTimeTimer -= 1;
        ++savegame->metaData.playTime;
    }
}

void SaveManager::Autosave() {
    saveTimer += Time::DeltaTime();
    // The timer runs on in other states, so an overdue save happens on the first update back in
    // the Game state.
    if (saveTimer > autosaveMinutes * 60 && Game().stateManager->CurrentGameState() == GameState::Game) {
        // Reset before saving, so a failed autosave waits a full interval before the next try.
        saveTimer = 0;
        Save();
    }
}

} // namespace gleanwick

#pragma once

#include "core/persistence/brin_save_game_meta_data.h"
#include "core/persistence/file_io_result.h"
#include "engine/base/event.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>
#include <vector>

namespace gleanwick {

/// Holds the current save game, saves it on request and every few minutes, and counts the play time.
class SaveManager : public Component {
public:
    /// Null until one is chosen. It stays current across quitting to the menu.
    BrinSaveGame* Savegame() const { return savegame.get(); }
    void Set(std::shared_ptr<BrinSaveGame> save);

    std::vector<BrinSaveGameMetaData> GetAllSaveGames() const;
    std::optional<BrinSaveGameMetaData> GetNewestSavegame() const;
    /// The current save game, else the newest on the device, else a new one.
    BrinSaveGame& GetOrCreateSavegame();

    /// Lets every object write its part, then writes the file. False when that failed, and then `onSaveFailed` has
    /// told why.
    bool Save();
    /// When the current save game was last written whole, or none when it never was.
    std::optional<WallClock::TimePoint> LastSaved() const;
    void QuitGame();
    void OpenFolder() const;

    float autosaveMinutes = 5;
    bool autosaveEnabled = true;

    Event<BrinSaveGame&> onBeforeGameSave;
    /// A save failed, on request or by itself: `FailDiskSpace`, `FailAccess`, `FailDirectory` or, for anything else,
    /// `FailWrite`.
    Event<FileIOStatus> onSaveFailed;

protected:
    void Update() override;

private:
    void CountPlayTime();
    void Autosave();

    std::shared_ptr<BrinSaveGame> savegame;
    std::optional<WallClock::TimePoint> lastSaved;
    float playTimeTimer = 0;
    float saveTimer = 0;
};

} // namespace gleanwick

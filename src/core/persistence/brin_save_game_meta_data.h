#pragma once

#include "core/shop/shop_state.h"
#include "engine/assets/sprite.h"
#include "localisation/terms/player_pronouns.h"
#include "platform/build/game_version.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace gleanwick {

class BrinSaveGame;
class Members;
class NpcVisualDefinition;

/// The header of a save game, which the save lists read without parsing the whole file.
class BrinSaveGameMetaData {
public:
    /// The headers of this player's saves on the device, those that cannot be loaded marked as damaged. Files with an
    /// old name are renamed on the way.
    static std::vector<BrinSaveGameMetaData> GetAllExistingSaveGames();

    /// Loads the whole save, renaming a file with an old name. Null when it is missing or unreadable, and then the
    /// header is marked as damaged.
    std::shared_ptr<BrinSaveGame> GetSavegame();
    void Delete() const;

    std::tm LastPlayedLocalTime() const;
    /// The shopkeeper's portrait, taken when there is none yet or when forced. Empty without a look.
    const Sprite& GetSprite(bool forceRefresh = false);

    void Describe(Members& members);

    std::string playerName;
    std::string shopName;
    /// The file's name without its extension.
    std::string saveName;
    /// Whole seconds.
    std::int64_t playTime = 0;
    /// A file time.
    std::int64_t lastPlayed = 0;
    int system = 1;
    GameVersion gameVersion;
    bool corrupted = false;
    int Money = 150;
    int communityPoints = 0;
    ShopState shop = ShopState::BeforeOpen;
    int day = 1;
    /// The game has never been saved.
    bool isNew = false;
    std::shared_ptr<NpcVisualDefinition> look;
    bool isUploaded = false;
    /// The file only marks a deletion, for the cloud.
    bool isDeleted = false;
    std::string ownerPlayerId;
    PlayerPronouns pronouns = PlayerPronouns::Female;

    /// Not stored: the file cannot be loaded. It is listed all the same, so that the player learns of it and can
    /// delete it. What its header could not tell keeps its default.
    bool isDamaged = false;

private:
    Sprite previewSprite;
};

} // namespace gleanwick

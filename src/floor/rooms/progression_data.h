#pragma once

#include "engine/assets/sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class FurnitureTemplate;
class Members;
class RoomStyle;

/// A paint that a level unlocks: the plain style (-1) or one colour.
struct RoomStyleEntry {
    RoomStyle* style = nullptr;
    int index = -1;

    void Describe(Members& members);
};

/// One stamp on a research card.
class ProgressionDataLevel {
public:
    bool IsUnlocked() const { return isUnlocked; }
    bool CanUnlock() const;
    /// Takes the price without asking whether the shop has it.
    void Unlock();
    /// Sets the "new" badges of everything the level lists.
    void MarkNewlyUnlocked() const;

    void Describe(Members& members);

    int communityPoints = 50;
    bool isUnlocked = false;
    std::vector<FurnitureTemplate*> furnitures;
    std::vector<RoomStyleEntry> roomStyleEntries;
    std::string parent; ///< The card's name.
    int level = 0;
};

/// A research card. Its levels are bought in order.
class ProgressionData {
public:
    static ProgressionData* Parse(std::string_view name);

    const std::string& AssetName() const { return name; }
    std::string LocaID() const { return "Progression/" + name; }
    void Describe(Members& members);

    /// Whether the research board offers the card.
    bool HasProgressionCard() const { return !hidden && !eventUnlock && !bonus; }
    /// Null when all are unlocked.
    ProgressionDataLevel* TryGetNextLevel();
    /// The number of leading unlocked levels.
    int GetSaveGameState() const;

    /// Locks every level and ties to it what it lists.
    void SceneAwake();
    void GameStart(int unlockedLevels);

    std::string name;
    int order = 0;
    bool hidden = false;
    bool eventUnlock = false;
    bool bonus = false;
    std::vector<ProgressionDataLevel> levels;
    Sprite cardBackground;
};

/// All research cards in board order, read at first use.
struct ProgressionDataList {
    static const ProgressionDataList& Instance();

    std::vector<ProgressionData*> lists;
};

} // namespace gleanwick

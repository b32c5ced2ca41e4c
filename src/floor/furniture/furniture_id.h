#pragma once

#include "floor/furniture/furniture_data.h"
#include "floor/furniture/furniture_template.h"

namespace gleanwick {

class ProgressionDataLevel;

/// A furniture type: its identity, how many the player owns and what unlocks it. There is one per id, so entries
/// are equal exactly when their addresses are. The static side is the catalogue, built at first use.
class FurnitureID {
public:
    static void Init();
    /// Ignores case. Null for an id that the catalogue does not hold.
    static FurnitureID* GetFromID(std::string_view id);
    static FurnitureID* Parse(std::string_view id) { return GetFromID(id); }
    static const std::vector<FurnitureID*>& GetAll();
    static FurnitureID* GetRandom();
    /// Forgets what the last game owned.
    static void QuitGame();
    /// Makes every entry anew from its template.
    static void ResetAll();

    static FurnitureID CreateFrom(FurnitureTemplate& source);

    void SceneAwake() { data = {}; }
    bool IsUnlocked() const;
    std::string LocaID() const { return "Furniture/" + ID; }
    /// Saves name a type by its id.
    const std::string& AssetName() const { return ID; }

    std::string name;
    std::string ID; ///< The name in lower case.
    Sprite sprite;
    FurnitureTemplate* furnitureTemplate = nullptr;
    FurnitureType furnitureType = FurnitureType::Furniture;
    FurnitureData data;
    FurnitureCategory* category = nullptr;
    bool needsUnlock = false;
    const ProgressionDataLevel* progressionDataLevel = nullptr;

private:
    void GenerateShortID();
};

} // namespace gleanwick

/*
 * Turns the furniture templates of the game data into one catalogue of types and answers lookups
 * by lower-case id. Init fills it at the first lookup. The list and the templates' back links hold
 * pointers to the entries inside the map, so entries are overwritten in place and not replaced or
 * removed.
 */
#include "floor/furniture/furniture_id.h"

#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/game_manager.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/base/utf8.h"
#include "floor/rooms/progression_data.h"

namespace gleanwick {

namespace {

struct Catalogue {
    bool loaded = false;
    OrderedMap<std::string, FurnitureID> allFurniture;
    std::vector<FurnitureID*> allFurnitureList;
};

RunLocal<Catalogue> catalogue;

} // namespace

void FurnitureID::Init() {
    // The flag goes up before the loop, so a call that comes back here while the catalogue is
    // filling returns at once.
    if (std::exchange(catalogue->loaded, true)) return;

    for (FurnitureTemplate* source : Game().gameDataContainer->furnitures) {
        if (source->name == "FurnitureBase") continue;
        const FurnitureID entry = CreateFrom(*source);
        // Ids ignore case, so templates named "Oak" and "oak" clash: the first keeps the id, and
        // the later one is logged and stays out of the list.
        if (!catalogue->allFurniture.TryAdd(entry.ID, entry)) {
            Log::Error("Furniture ID {} already exists! Please rename {}", entry.ID, entry.name);
            continue;
        }
        source->ID = &catalogue->allFurniture.At(entry.ID);
        catalogue->allFurnitureList.push_back(source->ID);
    }
}

FurnitureID* FurnitureID::GetFromID(std::string_view id) {
    Init();
    return catalogue->allFurniture.Find(Utf8::ToLower(id));
}

const std::vector<FurnitureID*>& FurnitureID::GetAll() {
    Init();
    return catalogue->allFurnitureList;
}

FurnitureID* FurnitureID::GetRandom() {
    return Random::Pick(GetAll());
}

void FurnitureID::QuitGame() {
    Log::Info("Cleanup Furniture");
    for (FurnitureID* entry : catalogue->allFurnitureList) {
        entry->data = {};
    }
}

void FurnitureID::ResetAll() {
    Log::Info("ResetAll FurnitureID");
    // The entries stay, because placed pieces and the current save game point at them; they only start afresh.
    for (FurnitureID* entry : catalogue->allFurnitureList) {
        *entry = CreateFrom(*entry->furnitureTemplate);
    }
}

FurnitureID FurnitureID::CreateFrom(FurnitureTemplate& source) {
    FurnitureID entry;
    entry.name = source.name;
    entry.GenerateShortID();
    entry.sprite = source.layers.empty() ? Sprite() : source.layers.front().original;
    entry.furnitureTemplate = &source;
    entry.furnitureType = source.furnitureType;
    entry.category = source.category;
    return entry;
}

void FurnitureID::GenerateShortID() {
    ID = Utf8::ToLower(name);
}

bool FurnitureID::IsUnlocked() const {
    // The level is null by default and is read only when needsUnlock is set, so the two must be
    // set together.
    return !needsUnlock || progressionDataLevel->IsUnlocked();
}

} // namespace gleanwick

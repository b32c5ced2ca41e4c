#pragma once

#include "engine/assets/sprite.h"
#include "engine/audio/sound_event.h"
#include "engine/io/json_codec.h"
#include "engine/render/material.h"
#include "floor/furniture/furniture_enums.h"
#include "items/catalogue/item_data.h"
#include "items/catalogue/item_placement_type.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class FurnitureCategory;
class ItemGroup;
class ItemTag;
class RarityLevel;

/// Another drawing of an item. Without tags of its own it has the item's.
struct ItemVariant {
    std::string name;
    Sprite normalSprite;
    Sprite rotatedSprite;
    std::vector<ItemTag*> tags;
};

/// Colours that replace an item's source colours, in their order.
struct ItemColorList {
    std::vector<Color> colors;
    std::vector<ItemTag*> overrideTags;
};

struct ItemColorSettings {
    std::vector<Color> sourceColors;
    std::vector<ItemColorList> variants;
};

/// The authored half of an item: all that a variant inherits. docs/items.md describes the data files.
struct ItemDesign {
    std::string name;
    Sprite sprite;
    Sprite rotatedSprite;
    std::vector<ItemVariant> variants;
    bool hasColorVariants = false;
    bool canBeBought = true;
    bool isSaleSign = false;
    /// Set for a decoration item, which is bought and stocked like furniture.
    gleanwick::FurnitureCategory* FurnitureCategory = nullptr;
    ItemColorSettings colorVariants;
    RarityLevel* rarityLevel = nullptr;
    ItemPlacementType placementType = ItemPlacementType::Grounded;
    std::vector<ItemTag*> tags;
    int price = 0;
    ItemHeight itemHeight = ItemHeight::Medium;
    Vec2 spriteOffset;
    Vec2 mouseOffset;
    Vec2 rotationOffset;
    int width = 1;
    int height = 1;
    SoundEvent OnPickupSfx;
    SoundEvent OnDropSfx;
    SoundEvent OnSelectSfx;
};

/// A kind of item. A plain item is its own catalogue entry; one with colour variants is an entry and has a clone per
/// colour; one with variants only has its clones. Entries last for the whole run.
class Item : public ItemDesign {
public:
    bool isVariant = false;
    bool isColorVariant = false;
    bool canRotate = false;
    std::vector<Vec2i> normalCells;
    std::vector<Vec2i> flippedCells;
    ItemData data;
    bool IsLoaded = false;
    std::vector<ItemGroup*> groups;
    /// The name in lower case, with "_" for "#".
    std::string ID;
    std::string oldName;
    bool IsVariantParent = false;
    /// Authored, not a clone.
    bool isMainItem = false;
    std::vector<Item*> allItemsOfThisType;
    Item* parentItem = nullptr;

    explicit Item(ItemDesign design);

    static void Init();
    static void ReInit();
    static void ResetAll();
    static void QuitGame();
    static const std::vector<Item*>& GetAllItems();
    /// The entry with that id, in any letter case.
    static Item* Parse(std::string_view shortId);

    void SceneAwake() { data = {}; }

    const std::string& AssetName() const { return name; }
    const std::string& ToString() const { return ID; }
    std::string LocaID() const { return "Items/" + (isColorVariant ? oldName : name); }
    bool operator==(const Item& other) const { return ID == other.ID; }

    int GetIngamePrice(bool discounted) const;
    const std::vector<Vec2i>& GetCells(bool isFlipped, bool isRotated) const;
    bool CanBePlacedOn(ItemPlacementType type) const { return placementType == type; }
    bool IsHanging() const { return placementType == ItemPlacementType::Hanging; }
    bool IsDecoration() const { return FurnitureCategory != nullptr; }
    bool HasTag(const ItemTag* tag) const;

    std::vector<Item*> GetAllItemsOfType();
    Item* GetRandomOfItemType();
    bool HasNoVariants() const { return variants.empty(); }
    bool HasColorVariants() const { return variants.empty() && hasColorVariants; }

    const Material& GetItemMaterial() const { return itemMaterial; }
    const Material& GetItemMaterialForCanvas() const { return itemMaterial; }

private:
    friend class ItemCatalogue;

    void GenerateShortID();
    void ItemLoaded();
    void FindGroups();

    Material itemMaterial;
};

/// Only ever logged: an item that is no catalogue entry turned up where one belongs.
class ItemNotLoadedException : public std::runtime_error {
public:
    explicit ItemNotLoadedException(const Item* notLoaded);

    const Item* item;
};

/// Saves name an item by its id. Data files may also name the parent of variants.
template <>
struct JsonCodec<Item*> {
    static Json Write(const Item* item);
    static void Read(const JsonInput& input, Item*& item);
};

} // namespace gleanwick

#pragma once

#include "engine/base/ordered_map.h"
#include "engine/io/asset_list.h"
#include "items/catalogue/item_tag_rarity.h"

#include <string_view>

namespace gleanwick {

class BoxMessageContainer;
class CustomerStory;
class FurnitureCategory;
class FurnitureTemplate;
class GameEvent;
class Item;
class ItemGroup;
class ItemTag;
class ProgressionData;
class RarityLevel;
class RoomStyle;
class StoryCharacter;
class StoryConversation;
class TrashData;
class TutorialStep;

/// The registry that owns all data assets for the run. The areas build their own look-ups from its lists.
class GameDataContainer {
public:
    /// Reads everything under assets/data. Throws AssetError.
    void Load();
    /// Links the assets to each other.
    void Init();
    /// For developers: resets the areas' registries and links again.
    void ReloadAll();

    // Items
    AssetList<Item> serializedItems;
    AssetList<ItemTag> itemTags;
    AssetList<RarityLevel> rarities;
    AssetList<ItemGroup> itemGroups;
    AssetList<BoxMessageContainer> boxMessages;
    OrderedMap<ItemTagRarity, float> tagRarities;

    // Shop floor
    RoomStyle* ParseRoomStyle(std::string_view name) const;
    TrashData* TryParseTrashData(std::string_view name) const;

    AssetList<FurnitureTemplate> furnitures;
    AssetList<FurnitureCategory> shopCategories;
    AssetList<RoomStyle> roomStyles;
    AssetList<ProgressionData> researchCards;
    AssetList<TrashData> trashData;

    // Looks are kept by LookAssets, so that people can be drawn without an application.

    // Stories and events
    StoryConversation* ParseStoryConversation(std::string_view name) const;

    AssetList<CustomerStory> stories;
    AssetList<StoryCharacter> characters;
    AssetList<GameEvent> gameEvents;

    // Tutorial
    TutorialStep* ParseTutorialStep(std::string_view name) const;

    AssetList<TutorialStep> tutorialSteps;
};

} // namespace gleanwick

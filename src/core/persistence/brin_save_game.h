#pragma once

#include "core/persistence/brin_save_game_meta_data.h"
#include "core/persistence/serialized_file.h"
#include "customers/events/game_event_instance.h"
#include "customers/stories/story_state.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "floor/furniture/furniture_data.h"
#include "floor/furniture/serialized_furniture.h"
#include "floor/rooms/room_data.h"
#include "floor/rooms/room_style_state.h"
#include "floor/trash/serialized_trash.h"
#include "items/catalogue/item_data.h"
#include "ui/tutorial/tutorial_save_data.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gleanwick {

class Customer;
class CustomerLook;
class InventoryBox;
class ItemBox;
class StoryRequest;

/// What has been unlocked and bought.
struct SerializedProgression {
    void Describe(Members& members);

    /// The levels reached, by research card.
    OrderedMap<std::string, int> furniture;
    OrderedMap<std::string, RoomStyleState> styles;
    OrderedMap<std::string, ItemData> items;
};

/// One shop. The start hooks read it and the save hooks fill it.
class BrinSaveGame : public SerializedClass<BrinSaveGame> {
public:
    BrinSaveGame();
    ~BrinSaveGame() override;

    /// A fresh shop under a file name that no save has. Nothing is written yet.
    static std::shared_ptr<BrinSaveGame> New(const std::string& shopName, const std::string& playerName);

    FileIOStatus Save() override;
    void Describe(Members& members) override;

    std::string GetPlayTimeString() const { return std::to_string(metaData.playTime); }

    BrinSaveGameMetaData metaData;
    Vec3 cameraPosition{-3.20047f, 13.25149f, -10};
    float cameraZoom = 11.16311f;
    int cameraColor = 0;
    std::uint32_t gameIDCounter = 0;

    // Customers
    std::vector<std::shared_ptr<Customer>> disabledCustomers;
    std::vector<std::shared_ptr<Customer>> activeCustomers;
    std::vector<CustomerLook> usedCustomerLooks;

    // Furniture
    std::vector<SerializedFurniture> furniture;
    std::vector<FurnitureItemData> furnitureState;

    TutorialSaveData tutorial;

    // Rooms and boxes
    OrderedMap<std::string, RoomData> rooms;
    std::vector<std::shared_ptr<InventoryBox>> inventory;
    std::vector<std::shared_ptr<ItemBox>> boxes;

    SerializedProgression progression;
    float shopTimer = 0;

    // Stories
    OrderedMap<std::string, StoryState> stories;
    std::vector<std::shared_ptr<StoryRequest>> requests;
    std::vector<std::string> choices;

    // Events
    SerializedEventContainer events;

    /// Small named numbers that anybody may keep.
    OrderedMap<std::string, int> extras;

    std::vector<SerializedTrash> trash;

    /// Whose photo hangs in each of the pinboard's frames.
    OrderedMap<std::string, StoryCharacter*> polaroids;

    /// The platform's statistics, by id.
    OrderedMap<std::string, int> achievements;
};

} // namespace gleanwick

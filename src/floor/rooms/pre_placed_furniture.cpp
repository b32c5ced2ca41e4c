#include "floor/rooms/pre_placed_furniture.h"

#include "core/lifecycle/game_manager.h"
#include "engine/io/members.h"
#include "floor/furniture/furniture_id.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/furniture/serialized_furniture.h"

namespace gleanwick {

void PrePlacedFurniture::Spawn(bool firstTime) const {
    if (once && !firstTime) return;
    SerializedFurniture record = SerializedFurniture::Create(furniture->ID, cell);
    record.flip = flip;
    Game().furnitureManager->SpawnSerializedFurniture(record);
}

void PrePlacedFurniture::Describe(Members& members) {
    members("furniture", furniture, Required);
    members("cell", cell, Required);
    members("flip", flip);
    members("once", once);
    // Any other type is saved, so it would double at every load; and that type is not, so it would vanish.
    members.Check(furniture && once != (furniture->furnitureType == FurnitureType::PrePlacedFurniture), "once",
                  "must be false exactly for pieces of the type PrePlacedFurniture");
}

} // namespace gleanwick

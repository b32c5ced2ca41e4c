/*
 * Names the fields of a furniture type's saved record; the unlock mark and the amount are passed
 * with OmitDefault, the type itself without.
 */
#include "floor/furniture/furniture_data.h"

#include "engine/io/members.h"
#include "floor/furniture/furniture_id.h"

namespace gleanwick {

void FurnitureData::Describe(Members& members) {
    members("isNewlyUnlocked", isNewlyUnlocked, OmitDefault);
    members("inventoryAmount", inventoryAmount, OmitDefault);
}

void FurnitureItemData::Describe(Members& members) {
    members("furniture", furniture);
    members("data", data);
}

} // namespace gleanwick

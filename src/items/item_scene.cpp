/*
 * Builds the managers for items as children of the given root, each on an object of its own. Three
 * take their settings from JSON files as they are added; the item place manager reads none here.
 */
#include "items/item_scene.h"

#include "engine/io/asset_files.h"
#include "engine/scene/scene_object.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/item_inventory.h"
#include "items/placement/item_place_manager.h"
#include "items/score/shop_score_manager.h"

namespace gleanwick {

void AddItemManagers(SceneObject& root) {
    AssetFiles::Read("data/scene/box_manager.json", root.AddChild("BoxManager").Add<BoxManager>());
    AssetFiles::Read("data/scene/item_inventory.json", root.AddChild("ItemInventory").Add<ItemInventory>());
    AssetFiles::Read("data/scene/shop_score_manager.json", root.AddChild("ShopScoreManager").Add<ShopScoreManager>());
    root.AddChild("ItemPlaceManager").Add<ItemPlaceManager>();
}

} // namespace gleanwick

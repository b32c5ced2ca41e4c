#include "core/shop/shop_manager.h"
#include "customers/customer_scene.h"
#include "customers/stories/story_scene.h"
#include "devtools/devtools_scene.h"
#include "engine/io/asset_files.h"
#include "engine/scene/scene_object.h"
#include "floor/floor_scene.h"
#include "input/input_scene.h"
#include "items/item_scene.h"
#include "scenes/application.h"
#include "scenes/game_screens.h"
#include "ui/tutorial/tutorial_scene.h"

namespace gleanwick {

// Objects wake, start and save in this order, and are torn down in the opposite one.
void BuildGameScene(SceneObject& root) {
    ShopManager& shop = root.AddChild("ShopManager").Add<ShopManager>();
    AssetFiles::Read("data/scene/shop_manager.json", shop);

    // Camera and selection
    AddShopCamera(root);

    // Shop floor
    AddShopFloor(root);

    // Items
    AddItemManagers(root);

    // Customers
    AddCustomers(root);

    // Stories and events
    AddStoriesAndEvents(root);

    // Screens
    AddGameScreens(root, shop);
    AddTutorial(root);

    AddShopDeveloperTools(root);
}

} // namespace gleanwick

#include "ui/floor_screens.h"

#include "engine/scene/scene_object.h"
#include "ui/screens/furniture_shop/furniture_shop_ui.h"
#include "ui/screens/inventory/cant_store_furniture_popup.h"
#include "ui/ui_manager.h"

namespace gleanwick {

void AddFloorScreens(UIManager& ui) {
    ui.furnitureShopUI = ui.Object().AddChild("FurnitureShopUI").Add<FurnitureShopUI>();
    ui.Object().AddChild("CantStorePopup").Add<CantStoreFurniturePopup>();
}

} // namespace gleanwick

/*
 * Hangs the floor's screens on the UI manager's object, each component on a named child of its
 * own. Four of them are also kept in the manager's fields; the storage popup and the room
 * expansion are added here without being stored in one.
 */
#include "ui/floor_screens.h"

#include "engine/scene/scene_object.h"
#include "ui/screens/furniture_shop/furniture_shop_ui.h"
#include "ui/screens/inventory/cant_store_furniture_popup.h"
#include "ui/screens/photo_mode_ui.h"
#include "ui/screens/research/event_reward_ui.h"
#include "ui/screens/research/progression_ui.h"
#include "ui/screens/room_expansion_ui.h"
#include "ui/ui_manager.h"

namespace gleanwick {

void AddFloorScreens(UIManager& ui) {
    ui.furnitureShopUI = ui.Object().AddChild("FurnitureShopUI").Add<FurnitureShopUI>();
    ui.Object().AddChild("CantStorePopup").Add<CantStoreFurniturePopup>();
    ui.Object().AddChild("RoomExpansion").Add<RoomExpansionUI>();
    ui.progressionUI = ui.Object().AddChild("ProgressionUI").Add<ProgressionUI>();
    ui.eventRewardUI = ui.Object().AddChild("EventReward").Add<EventRewardUI>();
    ui.photoModeUI = ui.Object().AddChild("PhotoMode").Add<PhotoModeUI>();
}

} // namespace gleanwick

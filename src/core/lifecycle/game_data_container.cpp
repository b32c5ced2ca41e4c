#include "core/lifecycle/game_data_container.h"

#include "customers/looks/look_assets.h"
#include "floor/floor_assets.h"
#include "floor/furniture/furniture_id.h"
#include "floor/rooms/room_style.h"
#include "floor/trash/trash_data.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_assets.h"
#include "items/catalogue/item_group.h"
#include "items/catalogue/item_tag.h"
#include "ui/tutorial/tutorial_step.h"

namespace gleanwick {

void GameDataContainer::Load() {
    LoadTutorialSteps(*this);
    LoadFloorAssets(*this);
    LoadItemAssets(*this);
    LookAssets::Get();
}

void GameDataContainer::Init() {}

void GameDataContainer::ReloadAll() {
    ItemGroup::ResetAll();
    ItemTag::ResetAll();
    Item::ResetAll();
    FurnitureID::ResetAll();
    Init();
}

TutorialStep* GameDataContainer::ParseTutorialStep(std::string_view name) const {
    return tutorialSteps.Find(name);
}

RoomStyle* GameDataContainer::ParseRoomStyle(std::string_view name) const {
    return roomStyles.Find(name);
}

TrashData* GameDataContainer::TryParseTrashData(std::string_view name) const {
    return trashData.Find(name);
}

} // namespace gleanwick

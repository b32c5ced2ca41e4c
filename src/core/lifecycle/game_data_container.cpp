/*
 * Fills the registry through the areas' loaders, links the assets and finds single ones by name.
 * `Load` must run before `Init`, as linking works on what was loaded; GameManager calls them in
 * that order.
 */
#include "core/lifecycle/game_data_container.h"

#include "customers/events/game_event.h"
#include "customers/events/game_event_instance.h"
#include "customers/looks/look_assets.h"
#include "customers/stories/customer_story.h"
#include "customers/stories/story_assets.h"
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
    LoadStoryAssets(*this);
    // The looks stay in LookAssets itself, so the result is not kept here.
    LookAssets::Get();
}

void GameDataContainer::Init() {
    LinkStoryAssets(*this);
}

// Calls Init but not Load: the registries are reset and linked again over the assets that the
// lists already hold.
void GameDataContainer::ReloadAll() {
    ItemGroup::ResetAll();
    ItemTag::ResetAll();
    Item::ResetAll();
    FurnitureID::ResetAll();
    GameEvent::ResetAll();
    GameEventInstance::ResetAll();
    CustomerStory::ResetAll();
    Init();
}

TutorialStep* GameDataContainer::ParseTutorialStep(std::string_view name) const {
    return tutorialSteps.Find(name);
}

RoomStyle* GameDataContainer::ParseRoomStyle(std::string_view name) const {
    return roomStyles.Find(name);
}

// Searches story by story, so the earliest of several equal names wins. The pointer leads into the
// story's own `conversations` and lasts no longer than they do; null means no match.
StoryConversation* GameDataContainer::ParseStoryConversation(std::string_view name) const {
    for (CustomerStory* story : stories) {
        for (StoryConversation& conversation : story->conversations) {
            if (conversation.name == name) return &conversation;
        }
    }
    return nullptr;
}

TrashData* GameDataContainer::TryParseTrashData(std::string_view name) const {
    return trashData.Find(name);
}

} // namespace gleanwick

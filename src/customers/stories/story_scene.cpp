#include "customers/stories/story_scene.h"

#include "customers/actor/fake_dialogue_customer.h"
#include "customers/events/game_event_manager.h"
#include "customers/stories/story_manager.h"
#include "engine/io/asset_files.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {

void AddStoriesAndEvents(SceneObject& root) {
    auto& stories = root.AddChild("StoryManager").Add<StoryManager>();
    stories.fakeDialogueCustomer = root.AddChild("DialogueCustomer").Add<FakeDialogueCustomer>();
    stories.focusPoint = stories.fakeDialogueCustomer->focusPoint;
    AssetFiles::Read("data/scene/story_manager.json", stories);

    AssetFiles::Read("data/scene/game_event_manager.json", root.AddChild("GameEventManager").Add<GameEventManager>());
}

} // namespace gleanwick

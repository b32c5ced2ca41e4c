/*
 * Builds the story and event objects below the given root. The story manager gets its dialogue
 * figure and that figure's focus point before its settings are read from its JSON file; the event
 * manager and the rug follow with files of their own. The rug is described by a short-lived value
 * that puts the lasting components on its object.
 */
#include "customers/stories/story_scene.h"

#include "customers/actor/fake_dialogue_customer.h"
#include "customers/events/event_sprite_enabler.h"
#include "customers/events/game_event_manager.h"
#include "customers/stories/story_manager.h"
#include "engine/io/asset_files.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "floor/grid/grid_settings.h"

namespace gleanwick {
namespace {

/// A picture that lies on the floor on event days only.
struct EventRug {
    void Describe(Members& members) {
        members("picture", picture, Required);
        members("cell", cell, Required);
    }

    void Build(SceneObject& object) const {
        constexpr int AboveFloorFittings = 4;
        const GridSystem& grid = GridSettings::Furniture();
        object.SetPosition(grid.Cell2World(cell, {}));
        // The plane is spanned by the world steps of one cell along each grid axis, so the picture
        // lies along the floor's grid instead of facing the screen.
        object.Add<SpriteRenderer>(picture, AboveFloorFittings, SortingLayer::Floor)
            .SetPlane({grid.Cell2World(Vec2i{1, 0}), grid.Cell2World(Vec2i{0, 1}), picture.Bounds().Size(), {}});
        object.Add<EventSpriteEnabler>().disableInsteadOfEnable = false;
    }

    Sprite picture;
    Vec2 cell;
};

} // namespace

void AddStoriesAndEvents(SceneObject& root) {
    auto& stories = root.AddChild("StoryManager").Add<StoryManager>();
    stories.fakeDialogueCustomer = root.AddChild("DialogueCustomer").Add<FakeDialogueCustomer>();
    stories.focusPoint = stories.fakeDialogueCustomer->focusPoint;
    AssetFiles::Read("data/scene/story_manager.json", stories);

    AssetFiles::Read("data/scene/game_event_manager.json", root.AddChild("GameEventManager").Add<GameEventManager>());
    AssetFiles::Read<EventRug>("data/scene/event_rug.json").Build(root.AddChild("EventRug"));
}

} // namespace gleanwick

#include "ui/tutorial/tutorial_scene.h"

#include "engine/io/asset_files.h"
#include "engine/scene/scene_object.h"
#include "ui/tutorial/tutorial_manager.h"

namespace gleanwick {

void AddTutorial(SceneObject& root) {
    AssetFiles::Read("data/scene/tutorial_manager.json", root.AddChild("Tutorial").Add<TutorialManager>());
}

} // namespace gleanwick

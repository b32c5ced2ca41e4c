#include "core/lifecycle/game_manager.h"
#include "core/lifecycle/scene_names.h"
#include "engine/scene/scene_object.h"
#include "scenes/application.h"

namespace gleanwick {
namespace {

class GoOnToMenu : public Component {
    void Update() override { Game().LoadScene(SceneNames::Menu); }
};

} // namespace

void BuildStartupScene(SceneObject& root) {
    root.AddChild("Startup").Add<GoOnToMenu>();
}

void BuildMenuScene(SceneObject& /*root*/) {}

} // namespace gleanwick

/*
 * Builds the start-up and menu scenes, which share a camera and a cloudy sky and differ in the
 * manager added last: StartupManager for the one, MainMenuManager for the other.
 */
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "floor/rooms/cloud_scroll.h"
#include "scenes/application.h"
#include "ui/menus/main_menu_manager.h"
#include "ui/menus/startup_manager.h"

namespace gleanwick {
namespace {

void AddSky(SceneObject& root) {
    root.AddChild("Camera").Add<Camera>();
    root.AddChild("Sky").Add<CloudScroll>();
}

} // namespace

void BuildStartupScene(SceneObject& root) {
    AddSky(root);
    root.AddChild("Splash").Add<StartupManager>();
}

void BuildMenuScene(SceneObject& root) {
    AddSky(root);
    root.AddChild("Menus").Add<MainMenuManager>();
}

} // namespace gleanwick

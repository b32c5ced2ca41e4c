/*
 * Builds the object trees that carry the developer tools, one for the whole run and one for the
 * game scene. Both functions only add children and components under `root`; the tools then do
 * their own setup when they are attached.
 */
#include "devtools/devtools_scene.h"

#include "core/lifecycle/game_manager.h"
#include "devtools/cheat_hide_canvas.h"
#include "devtools/cheat_item_manager.h"
#include "devtools/cheat_manager.h"
#include "devtools/customer_paths.h"
#include "devtools/debug_ui.h"
#include "devtools/grid_debugger.h"
#include "devtools/gui/dev_gui.h"
#include "devtools/touch_tester.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {

void AddDeveloperOverlay(SceneObject& root) {
    SceneObject& tools = root.AddChild("DeveloperTools");
    tools.Add<DevGui>();
    // The GameManager must already be on `root`, since it receives the cheat manager here.
    root.Get<GameManager>()->cheatManager = tools.AddChild("Cheats").Add<CheatManager>();
    tools.AddChild("TouchTester").Add<TouchTester>();
}

void AddShopDeveloperTools(SceneObject& root) {
    // Leaves before anything is added, so other builds get not even the empty parent object.
    if (!GameManager::IsPlatform(PlatformFlags::Beta)) return;
    SceneObject& tools = root.AddChild("DeveloperTools");
    tools.Add<CheatHideCanvas>().containers.emplace_back(root);
    tools.AddChild("ItemCheats").Add<CheatItemManager>();
    tools.AddChild("GridDebugger").Add<GridDebugger>();
    tools.AddChild("CustomerPaths").Add<CustomerPaths>();
    tools.AddChild("DebugBar").Add<DebugUI>();
}

} // namespace gleanwick

#include "input/input_scene.h"

#include "core/lifecycle/game_manager.h"
#include "engine/io/asset_files.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "input/actions/game_cursor.h"
#include "input/camera/camera_movement.h"
#include "input/glyphs/extra_glyphs_panel.h"
#include "input/navigation/navigation_group_manager.h"
#include "input/navigation/selected_element_pointer.h"
#include "input/navigation/virtual_cursor.h"
#include "input/selection/id_camera.h"
#include "input/selection/selection_manager.h"

namespace gleanwick {

void AddInputObjects(SceneObject& root) {
    GameManager& game = *root.Get<GameManager>();
    SceneObject& input = root.AddChild("Input");
    input.AddChild("GameCursor").Add<GameCursor>();
    game.virtualCursor = input.AddChild("VirtualCursor").Add<VirtualCursor>();
    game.navigationGroupManager = input.AddChild("Navigation").Add<NavigationGroupManager>();
    input.AddChild("SelectedElementPointer").Add<SelectedElementPointer>();
}

void AddShopCamera(SceneObject& root) {
    SceneObject& camera = root.AddChild("Camera");
    camera.Add<Camera>();
    camera.Add<IDCamera>();
    AssetFiles::Read("data/scene/camera_movement.json", camera.Add<CameraMovement>());

    root.AddChild("SelectionManager").Add<SelectionManager>();
    root.AddChild("ControlHints").Add<ExtraGlyphsPanel>();
}

} // namespace gleanwick

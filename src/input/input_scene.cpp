/*
 * Builds the scene objects for input in two independent groups: the devices, cursors and
 * navigation under one "Input" object, and the camera, selection and hints directly under the
 * given root. Components that other code reaches through the GameManager are stored in its handles
 * as they are made. The touchscreen input and the camera movement also read their values from JSON
 * files.
 */
#include "input/input_scene.h"

#include "core/lifecycle/game_manager.h"
#include "engine/io/asset_files.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "input/actions/emulator_device.h"
#include "input/actions/game_cursor.h"
#include "input/camera/camera_movement.h"
#include "input/glyphs/extra_glyphs_panel.h"
#include "input/navigation/navigation_group_manager.h"
#include "input/navigation/selected_element_pointer.h"
#include "input/navigation/virtual_cursor.h"
#include "input/selection/id_camera.h"
#include "input/selection/selection_manager.h"
#include "input/touch/touch_screen_drag_controller.h"
#include "input/touch/touchscreen_input.h"
#include "platform/android/mouse_capture.h"

namespace gleanwick {

void AddInputObjects(SceneObject& root) {
    // The root must already carry the GameManager, whose handles are filled below.
    GameManager& game = *root.Get<GameManager>();
    SceneObject& input = root.AddChild("Input");
    input.AddChild("MouseCapture").Add<MouseCapture>();
    input.AddChild("EmulatorDevice").Add<EmulatorDevice>();
    input.AddChild("GameCursor").Add<GameCursor>();
    game.virtualCursor = input.AddChild("VirtualCursor").Add<VirtualCursor>();
    game.navigationGroupManager = input.AddChild("Navigation").Add<NavigationGroupManager>();
    input.AddChild("SelectedElementPointer").Add<SelectedElementPointer>();
    game.touchscreenInput = input.AddChild("Touch").Add<TouchscreenInput>();
    // The file is read into the component through the handle, so the assignment above has to come
    // first.
    AssetFiles::Read("data/scene/touchscreen_input.json", *game.touchscreenInput);
    game.touchscreenDragController = input.AddChild("TouchDrag").Add<TouchScreenDragController>();
}

void AddShopCamera(SceneObject& root) {
    SceneObject& camera = root.AddChild("Camera");
    camera.Add<Camera>();
    camera.Add<IDCamera>();
    AssetFiles::Read("data/scene/camera_movement.json", camera.Add<CameraMovement>());

    root.AddChild("SelectionManager").Add<SelectionManager>();
    // No handle is set here, because the panel enters itself in the GameManager in its SceneAwake.
    root.AddChild("ControlHints").Add<ExtraGlyphsPanel>();
}

} // namespace gleanwick

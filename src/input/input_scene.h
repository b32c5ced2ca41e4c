#pragma once

namespace gleanwick {

class SceneObject;

/// The cursors and the gamepad's navigation, which last as long as the application.
void AddInputObjects(SceneObject& root);

/// The shop's camera, the picking and the control hints.
void AddShopCamera(SceneObject& root);

} // namespace gleanwick

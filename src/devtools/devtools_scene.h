#pragma once

namespace gleanwick {

class SceneObject;

/// The tools that last for the whole run. `root` has the GameManager.
void AddDeveloperOverlay(SceneObject& root);
/// The tools of the game scene. Only a beta build has them.
void AddShopDeveloperTools(SceneObject& root);

} // namespace gleanwick

#pragma once

namespace gleanwick {

class SceneObject;

/// Adds the sky, the rooms and the managers of the grid, research, furniture and trash to the game scene.
void AddShopFloor(SceneObject& root);

} // namespace gleanwick

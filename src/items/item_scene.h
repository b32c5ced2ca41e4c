#pragma once

namespace gleanwick {

class SceneObject;

/// Adds the managers of boxes, storage, item placement and the score to the game scene.
void AddItemManagers(SceneObject& root);

} // namespace gleanwick

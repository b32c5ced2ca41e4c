#pragma once

namespace gleanwick {

class SceneObject;

/// Adds the customer manager with its queue and effects, and the shopkeeper, to the game scene.
void AddCustomers(SceneObject& root);

} // namespace gleanwick

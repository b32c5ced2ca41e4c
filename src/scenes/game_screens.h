#pragma once

namespace gleanwick {

class SceneObject;
class ShopManager;

/// Adds the UIManager, the HUD and every screen of the game scene.
void AddGameScreens(SceneObject& root, ShopManager& shop);

} // namespace gleanwick

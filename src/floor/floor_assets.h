#pragma once

namespace gleanwick {

class GameDataContainer;

/// Reads and checks the categories, furniture, paints, research cards and kinds of trash. Throws AssetError.
void LoadFloorAssets(GameDataContainer& data);

} // namespace gleanwick

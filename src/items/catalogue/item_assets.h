#pragma once

namespace gleanwick {

class GameDataContainer;

/// Reads and checks assets/data/items: tags, rarities, items, groups and box messages. The furniture categories must
/// be declared already. Throws AssetError.
void LoadItemAssets(GameDataContainer& data);

} // namespace gleanwick

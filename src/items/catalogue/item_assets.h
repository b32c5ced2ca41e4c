#pragma once

namespace gleanwick {

class GameDataContainer;
class JsonInput;
struct ItemDesign;

/// Reads and checks assets/data/items: tags, rarities, items, groups and box messages. The furniture categories must
/// be declared already. Throws AssetError.
void LoadItemAssets(GameDataContainer& data);

/// One entry of a catalogue file. Throws JsonError.
ItemDesign ReadItem(const JsonInput& input, const GameDataContainer& data);

} // namespace gleanwick

#pragma once

namespace gleanwick {

class GameDataContainer;

/// Reads the characters, stories and events, after the floor's and the items' data. Throws AssetError.
void LoadStoryAssets(GameDataContainer& data);

/// The rules that span several files. Throws AssetError.
void CheckStoryAssets(const GameDataContainer& data);

/// Tells every character and event its stories, and the localisation their texts.
void LinkStoryAssets(GameDataContainer& data);

} // namespace gleanwick

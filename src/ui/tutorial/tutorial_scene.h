#pragma once

namespace gleanwick {

class SceneObject;

/// Builds the tutorial from its data (docs/tutorial.md). It comes last, since it gates the screens. Throws AssetError.
void AddTutorial(SceneObject& root);

} // namespace gleanwick

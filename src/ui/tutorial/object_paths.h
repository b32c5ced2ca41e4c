#pragma once

#include <string_view>

namespace gleanwick {

class SceneObject;

/// How the tutorial's data names the game's objects: "HUD/OpenShop" is the first object "OpenShop" anywhere below an
/// object "HUD". Null when there is none.
SceneObject* FindByPath(SceneObject& root, std::string_view path, bool includeInactive);

SceneObject& SceneRootOf(SceneObject& object);

} // namespace gleanwick

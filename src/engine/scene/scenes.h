#pragma once

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

enum class LoadSceneMode { Single, Additive };

/// A load in progress. It stays at 0.9 for as long as activation is held.
struct SceneLoad {
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

/// The loaded scenes. A scene is a template that fills its root; all of it is built before any of it wakes.
/// Build managers first: a scene is torn down in the opposite order.
namespace Scenes {

void Register(std::string name, Template build);

/// Loads at once. A single load destroys the loaded scenes first. An unknown name throws.
void Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

/// When it was the active scene, the one that was loaded after it takes over.
void Unload(std::string_view name);
/// Raised after every load, once the scene has woken.
Event<>& OnSceneLoaded();

bool IsLoaded(std::string_view name);
/// The scene of the last single load; an empty one before that.
SceneObject& ActiveRoot();
const std::string& ActiveName();

/// The parent of the objects that survive scene changes. They come first in scene order and are torn down last.
SceneObject& Persistent();
const std::vector<SceneObject*>& Roots();

/// The active components of this type in all scenes, in scene order. It walks the whole tree.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> all;
    for (const SceneObject* root : Roots()) {
        const std::vector<T*> found = root->GetAllInChildren<T>(includeInactive);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

/// Moves the loads in progress on by one frame. The engine calls it.
void AdvanceLoads();

} // namespace Scenes
} // namespace gleanwick

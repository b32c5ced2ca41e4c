#pragma once

#include "engine/scene/scene_object.h"

#include <string>
#include <vector>

namespace gleanwick {

/// Owns the roots of the loaded scenes and the destroyed objects that wait for the frame's end.
/// The game goes through Scenes.
class SceneTree {
public:
    static SceneTree& Instance();

    SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;
    ~SceneTree();

    /// In scene order. The first holds the objects that survive scene changes.
    const std::vector<SceneObject*>& Roots() const { return roots; }
    SceneObject& AddRoot(std::string name, const Template& build);
    /// Destroys the last roots until `count` are left.
    void KeepRoots(std::size_t count);

    void Bury(SceneObject& object);
    void FreeDestroyed();

private:
    std::vector<SceneObject*> roots;
    std::vector<SceneObject*> destroyed;
};

} // namespace gleanwick

/*
 * Keeps the scene roots in order and puts off deleting destroyed objects. `KeepRoots` ends only
 * because destroying a root takes it out of `roots`, which is the work of `Bury`. What was buried
 * stays allocated until `FreeDestroyed`.
 */
#include "engine/scene/scene_tree.h"

#include "engine/base/run_local.h"
#include "engine/scene/ticker.h"

namespace gleanwick {

SceneTree& SceneTree::Instance() {
    static RunLocal<SceneTree> tree;
    return *tree;
}

SceneTree::SceneTree() {
    AddRoot("Persistent", nullptr);
}

SceneTree::~SceneTree() {
    KeepRoots(0);
    FreeDestroyed();
}

SceneObject& SceneTree::AddRoot(std::string name, const Template& build) {
    SceneObject& root = *roots.emplace_back(new SceneObject(std::move(name)));
    root.Build(build);
    return root;
}

void SceneTree::KeepRoots(std::size_t count) {
    while (roots.size() > count) {
        roots.back()->Destroy();
    }
}

void SceneTree::Bury(SceneObject& object) {
    std::erase(roots, &object);
    destroyed.push_back(&object);
    // The ticker holds only components that it counts.
    if (object.ticksBelow > 0) Ticker::Instance().OrderChanged();
}

void SceneTree::FreeDestroyed() {
    if (destroyed.empty()) return;
    while (!destroyed.empty()) {
        // Taking the batch out first lets a destructor bury more objects without changing the
        // vector being walked; the outer loop then frees those.
        for (SceneObject* object : std::exchange(destroyed, {})) {
            delete object;
        }
    }
}

} // namespace gleanwick

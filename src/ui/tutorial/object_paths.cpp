/*
 * Finds a scene object by a slash-separated path, searching depth first, and climbs from any
 * object to its topmost parent.
 */
#include "ui/tutorial/object_paths.h"

#include "engine/scene/scene_object.h"

namespace gleanwick {

SceneObject* FindByPath(SceneObject& root, std::string_view path, bool includeInactive) {
    if (!includeInactive && !root.IsActiveInHierarchy()) return nullptr;
    if (root.name == path) return &root;
    const std::size_t slash = path.find('/');
    // A matched first part is dropped for the search below: "Shop/Buy" becomes "Buy" under Shop.
    // Objects that do not match are passed through, so a path may leave out levels.
    if (slash != std::string_view::npos && root.name == path.substr(0, slash)) path.remove_prefix(slash + 1);
    for (SceneObject* child : root.Children()) {
        if (SceneObject* found = FindByPath(*child, path, includeInactive)) return found;
    }
    return nullptr;
}

SceneObject& SceneRootOf(SceneObject& object) {
    return object.Parent() ? SceneRootOf(*object.Parent()) : object;
}

} // namespace gleanwick

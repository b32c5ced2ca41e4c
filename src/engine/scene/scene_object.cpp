/*
 * Builds, moves, switches and destroys the nodes of the scene tree and runs the hooks that follow
 * from it. A new object stays dormant until it is built; then RefreshActivity wakes it with what
 * lies below it, if its parent is active. Destroy marks the whole subtree first, runs its last
 * hooks, and only then expires the handles and leaves the tree. Two values are kept up to date
 * across the tree: ticksBelow is summed upwards through the ancestors, and a stale world transform
 * is passed downwards and computed when next read.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/ticker.h"

#include <algorithm>
#include <stdexcept>

namespace gleanwick {

// Children are held by plain pointers, so they are deleted here, before this object's own
// components go.
SceneObject::~SceneObject() {
    for (SceneObject* child : children) {
        delete child;
    }
}

SceneObject& SceneObject::AddChild(std::string childName) {
    return Instantiate(std::move(childName), nullptr);
}

SceneObject& SceneObject::Instantiate(std::string childName, const Template& build) {
    SceneObject& child = AddDormantChild(std::move(childName));
    child.Build(build);
    NotifyChildrenChanged();
    return child;
}

SceneObject& SceneObject::AddDormantChild(std::string childName) {
    auto* child = new SceneObject(std::move(childName));
    child->parent = this;
    children.push_back(child);
    return *child;
}

void SceneObject::Build(const Template& build) {
    try {
        if (build) build(*this);
    } catch (...) {
        // Takes the half-built object out of its parent again before the caller sees the
        // exception.
        Destroy();
        throw;
    }
    // Objects added by `build` have cleared their own flag by now, but stayed inactive below this
    // dormant one. The refresh reaches them all together, parents before children.
    isDormant = false;
    RefreshActivity();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.sceneObject = this;
    // Counted before its first hook, which may throw and leave it here.
    added.RecountTicks();
    added.OnAttach();
    added.Refresh();
    return added;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    // For "Panel/Title" the slash is at 5: "Panel" is looked up here and "Title" below it. Without
    // a slash the whole path is one name. Among siblings of the same name the first is taken, even
    // if only a later one has the rest of the path.
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(children, path.substr(0, slash), &SceneObject::name);
    if (child == children.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

std::string SceneObject::Path() const {
    // The root's name is left out, unless the path is that of the root itself.
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void SceneObject::ForEachComponent(bool includeInactive, const std::function<void(Component&)>& visit) const {
    for (const auto& component : components) {
        visit(*component);
    }
    for (const SceneObject* child : children) {
        if (includeInactive || child->isActiveSelf) child->ForEachComponent(includeInactive, visit);
    }
}

void SceneObject::SetParent(SceneObject& newParent, bool keepWorldTransform) {
    if (isDestroyed || parent == &newParent) return;
    // Refuses the object itself and its descendants, which would close the tree into a ring.
    if (newParent.IsInside(*this) || newParent.isDestroyed) {
        throw std::logic_error(Path() + " cannot become a child of " + newParent.Path());
    }
    if (keepWorldTransform) {
        // Worked out before Detach, as the old world transform is computed through the old parent.
        const Affine local = newParent.WorldTransform().Inverse() * WorldTransform();
        // Lengths lose the sign, so a mirrored transform gets it back on x. Axes (-2, 0) and (0,
        // 3) have the determinant -6 and give the scale (-2, 3) with no rotation.
        const float mirror = local.Determinant() < 0 ? -1.0f : 1.0f;
        localPosition = local.origin;
        localScale = {mirror * local.xAxis.Length(), local.yAxis.Length()};
        localRotation = std::atan2(-local.yAxis.x, local.yAxis.y) / DegreesToRadians;
    }
    Detach();
    parent = &newParent;
    parent->children.push_back(this);
    // Detach took the same number from the former ancestors; the object's own count moves along
    // unchanged.
    parent->CountTicks(ticksBelow);
    TransformChanged();
    if (ticksBelow > 0) Ticker::Instance().OrderChanged();

    RefreshActivity();
    for (Component* component : GetAllInChildren<Component>(true)) {
        Contain([component] { component->OnParentChanged(); });
    }
    newParent.NotifyChildrenChanged();
}

void SceneObject::Detach() {
    if (SceneObject* former = std::exchange(parent, nullptr)) {
        std::erase(former->children, this);
        former->CountTicks(-ticksBelow);
        former->NotifyChildrenChanged();
    }
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    // Taken out first, so the index counts among the others: in A, B, C, moving A to 1 gives B, A,
    // C. INT32_MAX is clamped to the end.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (ticksBelow > 0) Ticker::Instance().OrderChanged();
    parent->NotifyChildrenChanged();
}

void SceneObject::NotifyChildrenChanged() const {
    // By index: a hook may add components.
    for (std::size_t i = 0; i < components.size() && !isDestroyed; ++i) {
        Contain([&] { components[i]->OnChildrenChanged(); });
    }
}

void SceneObject::SetActive(bool active) {
    if (isActiveSelf == active) return;
    isActiveSelf = active;
    if (parent) parent->NotifyChildrenChanged();
    RefreshActivity();
}

// All flags change before the first hook runs, so every hook sees the tree as it will be.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    if (!affected.empty() && isActiveInHierarchy && ticksBelow > 0) Ticker::Instance().OrderChanged();
    // In destruction the order turns round, so descendants are disabled before the objects that
    // hold them.
    if (isDestroyed) std::ranges::reverse(affected);
    for (Component* component : affected) {
        // An earlier hook may have changed the activity again. Refresh goes by the flags as they
        // are now, not as they were when the list was made.
        component->Refresh();
    }
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = isActiveSelf && !isDormant && !isDestroyed && (!parent || parent->isActiveInHierarchy);
    // What lies below depends on this flag, so if it stays the same the walk can end here.
    // Switching on a child of an inactive panel, for example, runs no hooks until the panel is
    // active.
    if (active == isActiveInHierarchy) return;
    isActiveInHierarchy = active;
    for (const auto& component : components) {
        affected.push_back(component.get());
    }
    for (SceneObject* child : children) {
        child->PropagateActivity(affected);
    }
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& all) {
    all.push_back(this);
    for (SceneObject* child : children) {
        child->CollectSubtree(all);
    }
}

void SceneObject::Destroy() {
    if (isDestroyed) return;
    std::vector<SceneObject*> subtree;
    CollectSubtree(subtree);

    // A descendant whose own Destroy is further up the call stack finishes by itself.
    std::vector<Component*> dying;
    for (SceneObject* object : subtree) {
        if (std::exchange(object->isDestroyed, true)) continue;
        for (const auto& component : object->components) {
            dying.push_back(component.get());
        }
    }
    // Disables the whole subtree before the first OnDestroy runs.
    RefreshActivity();
    // RefreshActivity passes by objects whose flag was already down, though a walk further up the
    // call stack may not have reached their components yet. Refreshing each one again gives those
    // their OnDisable before OnDestroy.
    for (auto component = dying.rbegin(); component != dying.rend(); ++component) {
        (*component)->Refresh();
        if ((*component)->awakeWasCalled) Contain([&] { (*component)->OnDestroy(); });
    }

    // A loop of its own after all the hooks, so that an OnDestroy can still reach its neighbours
    // through handles.
    for (SceneObject* object : subtree) {
        object->Expire();
        for (const auto& component : object->components) {
            component->Expire();
        }
    }
    // Its world position stays readable for the rest of the frame.
    WorldTransform();
    // Has to follow the line above: without a parent, the world transform would be made from the
    // local values alone.
    Detach();
    SceneTree::Instance().Bury(*this);
}

void SceneObject::DestroyChildren() {
    // A copy, since each Destroy erases its object from `children`.
    const std::vector<SceneObject*> all = children;
    std::for_each(all.rbegin(), all.rend(), [](SceneObject* child) { child->Destroy(); });
}

void SceneObject::SetLocalPosition(Vec2 position) {
    // Setting the same value again leaves the cached transforms valid.
    if (std::exchange(localPosition, position) != position) TransformChanged();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(localScale, scale) != scale) TransformChanged();
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(localRotation, degrees) != degrees) TransformChanged();
}

void SceneObject::SetPosition(Vec2 position) {
    // Below an unturned, unscaled parent at (10, 0), the world position (12, 0) becomes the local
    // (2, 0).
    SetLocalPosition(parent ? parent->WorldTransform().Inverse().Point(position) : position);
}

Vec2 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::CountTicks(int change) {
    for (SceneObject* object = this; object; object = object->parent) {
        object->ticksBelow += change;
    }
}

void SceneObject::TransformChanged() {
    // Below a stale object everything is stale already.
    if (std::exchange(isWorldStale, true)) return;
    for (SceneObject* child : children) {
        child->TransformChanged();
    }
}

// Asking the parent first freshens the ancestors too, so a fresh object does not sit below a stale
// one. TransformChanged relies on that when it stops early.
const Affine& SceneObject::ComputeWorldTransform() const {
    const Affine local = Affine::From(localPosition, localRotation, localScale);
    world = parent ? parent->WorldTransform() * local : local;
    isWorldStale = false;
    return world;
}

} // namespace gleanwick

#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

/// Fills an object with components and children.
using Template = std::function<void(SceneObject&)>;

/// A node of the scene tree: a name, a transform, components and children. Its parent owns it.
class SceneObject final : public Trackable {
public:
    std::string name;

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // The tree. Only the root of a scene has no parent.

    SceneObject& AddChild(std::string childName);
    /// Builds the whole child before any of it wakes.
    SceneObject& Instantiate(std::string childName, const Template& build);

    SceneObject* Parent() const { return parent; }
    /// Copy the list before destroying or moving children while walking through it.
    const std::vector<SceneObject*>& Children() const { return children; }
    /// Follows a path of names such as "Panel/Title"; null when it leads nowhere.
    SceneObject* Find(std::string_view path) const;
    /// The names from below the scene's root down to this object, joined by slashes.
    std::string Path() const;
    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;

    /// Becomes the last child. The world transform is kept, mirroring included, unless told otherwise.
    void SetParent(SceneObject& newParent, bool keepWorldTransform = true);
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    // Activation is inherited, and its hooks run before SetActive returns.

    void SetActive(bool active);
    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }

    /// Runs the last hooks of the object and its descendants, last built first, takes it out of the tree and empties
    /// all handles to them. The memory lasts until the frame ends, so an object may destroy itself, also twice.
    void Destroy();
    void DestroyChildren();
    /// True from the moment that Destroy starts, so in the last hooks too.
    bool IsBeingDestroyed() const { return isDestroyed; }

    // Components.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component that is a T (which may be an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// On this object and its descendants, in scene order.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        ForEachComponent(includeInactive, [&](Component& component) {
            if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }

    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        const std::vector<T*> all = GetAllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    /// Skips descendants that are switched off, unless asked not to. `visit` must leave the tree as it is.
    void ForEachComponent(bool includeInactive, const std::function<void(Component&)>& visit) const;

    // The transform. A negative scale mirrors; rotation is in degrees, anticlockwise.

    Vec2 LocalPosition() const { return localPosition; }
    Vec2 LocalScale() const { return localScale; }
    float LocalRotation() const { return localRotation; }
    void SetLocalPosition(Vec2 position);
    void SetLocalScale(Vec2 scale);
    void SetLocalRotation(float degrees);

    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 position);
    /// The product of the scales from the root down.
    Vec2 WorldScale() const;
    const Affine& WorldTransform() const { return isWorldStale ? ComputeWorldTransform() : world; }

private:
    friend class SceneTree;
    friend class Ticker;
    friend class Component;

    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}
    ~SceneObject();

    SceneObject& AddDormantChild(std::string childName);
    void Build(const Template& build);
    Component& Attach(std::unique_ptr<Component> component);
    void Detach();
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void NotifyChildrenChanged() const;
    void CollectSubtree(std::vector<SceneObject*>& all);
    void TransformChanged();
    const Affine& ComputeWorldTransform() const;
    /// Adds to the count of ticking components of this object and its ancestors.
    void CountTicks(int change);

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec2 localPosition;
    Vec2 localScale{1, 1};
    float localRotation = 0;
    mutable Affine world;
    mutable bool isWorldStale = true;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isDormant = true;
    bool isDestroyed = false;
    /// Components here and below that need ticks, active or not: the ticker passes by subtrees without any.
    int ticksBelow = 0;
};

} // namespace gleanwick

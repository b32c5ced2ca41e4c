#pragma once

#include "engine/base/handle.h"
#include "engine/scene/routine.h"

#include <memory>
#include <vector>

namespace gleanwick {

class SceneObject;

/// A behaviour of a scene object. An exception from one of its hooks is logged and ends only that call.
/// The constructor runs before the component is attached: whatever needs Object() belongs in OnAttach or Awake.
class Component : public Trackable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *sceneObject; }

    /// A disabled component gets no updates; its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return isSwitchedOn; }
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return isLive; }

    /// Runs the routine at once up to its first wait. It ends when the object is deactivated or destroyed.
    /// An inactive object starts nothing and logs a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// At once when the component is added, active or not: the place to build children.
    virtual void OnAttach() {}
    /// Once, when the object is first active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, after OnEnable and before the first Update or LateUpdate.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Within Destroy, for a component that woke. Handles to everything destroyed with it still hold.
    virtual void OnDestroy() {}
    /// A component that has nothing to do for a while may stop its updates, and ask for them again later.
    void WantUpdates(bool wanted);
    /// The object or one of its ancestors got another parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, or switched on or off.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class Ticker;

    // Reaching one of these two shows that it was not overridden, so it is not called again.
    virtual void Update() { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }

    /// Runs the hooks that bring the component in line with its own switch and its object's activity.
    void Refresh();
    void ResumeRoutines();
    bool NeedsTicks() const { return wantsUpdate || wantsLateUpdate || usesRoutines; }
    /// Brings the object's count of ticking components in line with NeedsTicks.
    void RecountTicks();

    SceneObject* sceneObject = nullptr;
    std::vector<std::shared_ptr<detail::RoutineRun>> startedRoutines;
    bool isSwitchedOn = true;
    bool isLive = false;
    bool awakeWasCalled = false;
    bool startWasCalled = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
    bool usesRoutines = false;
    bool isCountedTicking = false;
};

} // namespace gleanwick

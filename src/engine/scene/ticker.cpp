/*
 * Runs the frame steps over a cached list of components, which is rebuilt only after
 * `OrderChanged` has marked it stale. `Update` and `LateUpdate` first run the queued starts, then
 * pass over components that are not live or not started. A change made during a pass only sets the
 * flag, so the list being walked stays as it is until the next `InOrder`.
 */
#include "engine/scene/ticker.h"

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/scene/scene_tree.h"

namespace gleanwick {

Ticker& Ticker::Instance() {
    static RunLocal<Ticker> ticker;
    return *ticker;
}

void Ticker::Update() {
    RunStarts();
    for (Component* component : InOrder()) {
        if (component->wantsUpdate && component->isLive && component->startWasCalled) {
            Contain([component] { component->Update(); });
            component->RecountTicks();
        }
    }
}

void Ticker::ResumeRoutines() {
    for (Component* component : InOrder()) {
        if (!component->startedRoutines.empty()) component->ResumeRoutines();
    }
}

void Ticker::LateUpdate() {
    RunStarts();
    for (Component* component : InOrder()) {
        if (component->wantsLateUpdate && component->isLive && component->startWasCalled) {
            Contain([component] { component->LateUpdate(); });
            component->RecountTicks();
        }
    }
}

void Ticker::QueueStart(Component& component) {
    unstarted.emplace_back(component);
}

void Ticker::RunStarts() {
    // A `Start` may queue further components, so batches are taken until none is left.
    while (!unstarted.empty()) {
        for (const Handle<Component>& component : std::exchange(unstarted, {})) {
            // A component that is not live leaves the queue with `startWasCalled` still false, so
            // it can be queued again.
            if (!component || !component->isLive || std::exchange(component->startWasCalled, true)) continue;
            Contain([&] { component->Start(); });
        }
    }
}

const std::vector<Component*>& Ticker::InOrder() {
    if (std::exchange(isOrderStale, false)) {
        ordered.clear();
        for (const SceneObject* root : SceneTree::Instance().Roots()) {
            Collect(*root);
        }
    }
    return ordered;
}

void Ticker::Collect(const SceneObject& object) {
    // `ticksBelow` of 0 prunes the whole subtree.
    if (!object.IsActiveInHierarchy() || object.ticksBelow == 0) return;
    for (const auto& component : object.Components()) {
        if (component->NeedsTicks()) ordered.push_back(component.get());
    }
    for (const SceneObject* child : object.Children()) {
        Collect(*child);
    }
}

} // namespace gleanwick

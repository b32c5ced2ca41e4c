#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace gleanwick {

/// Runs the per-frame steps of all components, in scene order.
class Ticker {
public:
    static Ticker& Instance();

    void Update();
    void ResumeRoutines();
    void LateUpdate();

    void QueueStart(Component& component);
    /// The set or the order of components that need ticks may be another now.
    void OrderChanged() { isOrderStale = true; }

private:
    void RunStarts();
    const std::vector<Component*>& InOrder();
    void Collect(const SceneObject& object);

    std::vector<Component*> ordered;
    std::vector<Handle<Component>> unstarted;
    bool isOrderStale = true;
};

} // namespace gleanwick

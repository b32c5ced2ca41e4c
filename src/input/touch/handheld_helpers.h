#pragma once

// Small components that fit single objects to phones and tablets. On a PC they do nothing.

#include "engine/canvas/layout.h"
#include "engine/scene/component.h"

#include <vector>

namespace gleanwick {

/// Beside a control: lets a finger hit it from a little farther away.
class SceneObjectRescaler : public Component {
public:
    Insets raycastPadding;

    explicit SceneObjectRescaler(Insets padding = 55) : raycastPadding(padding) {}

protected:
    void Awake() override;
};

/// Beside a window: enlarges it about its pivot for fingers, as far as the parent has room.
class GrowOnHandheld : public Component {
protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    float scale = 1;
    Vec2 grownFor;
};

/// Beside the canvas of a screen that is spread along the edges: enlarges all of it for fingers.
class ZoomOnHandheld : public Component {
protected:
    void OnEnable() override { Update(); }
    void Update() override;
};

/// Switches other objects and components on or off whenever its own object is enabled.
class PhoneActivityChange : public Component {
public:
    bool shouldBeActive;
    std::vector<Handle<SceneObject>> targets;
    std::vector<Handle<Component>> components;

    PhoneActivityChange(bool active, std::vector<Handle<SceneObject>> objects)
        : shouldBeActive(active), targets(std::move(objects)) {}

protected:
    void OnEnable() override;
};

} // namespace gleanwick

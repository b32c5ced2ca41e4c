#pragma once

// Small components that fit single objects to phones and tablets. On a PC they do nothing.

#include "engine/canvas/layout.h"
#include "engine/render/animator.h"
#include "engine/scene/component.h"

#include <vector>

namespace gleanwick {

/// Beside a control: scales it, moves it or turns it about another pivot for phones and tablets, and lets a finger
/// hit it from a little farther away. A value of `NotSet` leaves its step out.
class SceneObjectRescaler : public Component {
public:
    static constexpr float NotSet = -1;

    float XScale = NotSet;
    float YScale = NotSet;
    /// In the units of its canvas.
    float MoveX = NotSet;
    float MoveY = NotSet;
    bool pivotChange = false;
    Vec2 selectedPivot;
    /// Only where it is not scaled, which would scale the margin too.
    Insets raycastPadding;

    explicit SceneObjectRescaler(Insets padding = 55) : raycastPadding(padding) {}

protected:
    void Awake() override;
};

/// Gives the animator beside it other clips on phones and tablets.
class SceneObjectAnimatorChanger : public Component {
public:
    AnimatorController phoneAnimator;

    explicit SceneObjectAnimatorChanger(AnimatorController controller = {}) : phoneAnimator(std::move(controller)) {}

protected:
    void Awake() override;
};

/// On or above controls: makes those that exist when it is added at least this wide and tall.
class FingerSized : public Component {
public:
    /// Enough where the whole zoom of a phone applies.
    static constexpr float Zoomed = 64;
    /// For a window that already fills a phone's height, and so can hardly grow.
    static constexpr float InTallWindow = 92;

    explicit FingerSized(float smallestSide = Zoomed) : side(smallestSide) {}

protected:
    void OnAttach() override;

private:
    float side;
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

/// Beside the canvas of a screen that is spread along the edges, or that scrolls: enlarges all of it for fingers.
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

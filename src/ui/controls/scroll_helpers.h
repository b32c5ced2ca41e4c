#pragma once

#include "engine/canvas/scroll_view.h"

#include <optional>

namespace gleanwick {

/// Beside a scroll view: when the selection leaves the window, the newly selected row takes the place on screen of the
/// one before.
class BaseScrollToSelection : public Component {
public:
    /// Scrolls to an object of the content as if it had just been selected.
    void ScrollTo(SceneObject* object);
    /// The place in the content (right and down from its top left) that the next step is measured from.
    void CachePreviousElementPosition(Vec2 position) { previousAnchoredPosition = position; }
    /// That place for a direct child of the content.
    static Vec2 PositionInContent(Element& row);

protected:
    virtual Vec2 GetInitialNormalizedPosition() const = 0;
    virtual bool ShouldScroll(const Rect& target, const Rect& viewport) const = 0;
    virtual Vec2 CalculateOffset(Vec2 fromPrevious) const = 0;

    void OnAttach() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    Handle<ScrollView> scrollRect;
    Handle<SceneObject> previousSelection;
    std::optional<Vec2> previousAnchoredPosition;
    bool shouldUpdateCanvases = false;
};

class VerticalScrollToSelection : public BaseScrollToSelection {
protected:
    Vec2 GetInitialNormalizedPosition() const override { return {0, 1}; }
    bool ShouldScroll(const Rect& target, const Rect& viewport) const override;
    Vec2 CalculateOffset(Vec2 fromPrevious) const override { return {0, fromPrevious.y}; }
};

class HorizontalScrollToSelection : public BaseScrollToSelection {
protected:
    Vec2 GetInitialNormalizedPosition() const override { return {0, 0}; }
    bool ShouldScroll(const Rect& target, const Rect& viewport) const override;
    Vec2 CalculateOffset(Vec2 fromPrevious) const override { return {fromPrevious.x, 0}; }
};

/// Beside a scroll view: the right stick scrolls it up and down.
class VerticalScrollController : public Component {
public:
    /// Canvas units a second at a full push.
    float scrollSpeed = 600;

protected:
    void OnAttach() override;
    void Update() override;

private:
    Handle<ScrollView> scrollRect;
};

/// Beside a button: a gamepad that selects it also clicks it.
class GamepadExecuteClickOnSelect : public Component {
protected:
    void Awake() override;
};

namespace ScrollUtility {

/// How far down (or, if negative, up) the view must scroll to show the element.
float CalculateRequiredScroll(ScrollView& scrollView, Element& element);

} // namespace ScrollUtility

} // namespace gleanwick

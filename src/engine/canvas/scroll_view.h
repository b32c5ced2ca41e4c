#pragma once

#include "engine/canvas/graphic.h"

namespace gleanwick {

/// A window onto its one child, the content, moved by wheel, drag and scroll bar. It is as large as its content until
/// its own size, its parent or the screen leaves it less.
class ScrollView : public Graphic {
public:
    enum class Axis { Vertical, Horizontal, Both };

    bool inertia = true;
    /// Multiplies the step of a wheel notch.
    float scrollSensitivity = 1;
    /// So much of the content's height is a spacer that alone shows no bar.
    float spacerHeight = 0;

    explicit ScrollView(Axis axis = Axis::Vertical) : axis(axis) {}

    Element& Content() const;
    /// The window, in the view's own space.
    Rect Viewport() const;
    Vec2 ViewportSize() const { return Viewport().Size(); }

    /// How far it is scrolled, right and down from the top left, and how far it can be.
    Vec2 Offset() const;
    Vec2 MaxOffset() const { return GetElement().Overflow(); }
    void SetOffset(Vec2 offset);

    /// The same as fractions with y up: (0, 1) is the top left.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetVerticalNormalizedPosition(float y);
    void ScrollToTop() { SetOffset({}); }
    /// Scrolls just far enough to show an element of the content.
    void ScrollIntoView(Element& target);
    void StopMovement() { velocity = {}; }

    Insets ContentInsets() const override;
    void Arrange(const Rect& content) override;
    void DrawOverChildren(Painter& painter, const Rect& area) override;

protected:
    virtual void OnBeginDrag() {}
    virtual void OnEndDrag() {}

    void OnAttach() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    enum class Grip { None, Content, VerticalBar, HorizontalBar };

    void BeginDrag(PointerEvent& pointer);
    void Drag(PointerEvent& pointer);
    void EndDrag();
    void Wheel(PointerEvent& pointer);
    Vec2 ThumbSize() const;

    Axis axis;
    Rect viewport;
    bool showsVerticalBar = false;
    bool showsHorizontalBar = false;
    Grip grip = Grip::None;
    Vec2 velocity;
    Vec2 offsetLastFrame;
};

} // namespace gleanwick

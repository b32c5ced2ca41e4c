#pragma once

#include "engine/canvas/scroll_view.h"

namespace gleanwick {

class Selectable;

/// A scroll view that glides after the gamepad's selection. With a mouse or a finger it never moves by itself.
class BrindlewoodScrollRect : public ScrollView {
public:
    /// Added to the top left corner (y down) and to the size of what is scrolled to.
    Vec2 InsideButtonOffset;
    Vec2 ButtonWidthOffset;
    float extraPaddingLeft = 0;
    float extraPaddingRight = 0;
    /// Brings the selection to the bottom or right edge even when it is in view.
    bool alwaysUseBottom = false;
    /// Something else does the scrolling, so the selection is not followed.
    bool scrollWithStick = false;

    using ScrollView::ScrollView;

    /// Tells the scroll view around a control, if there is one and a gamepad is in use.
    static void KeepInView(Selectable& control);
    void NotifyChildWasSelected(Selectable& control);

protected:
    void OnBeginDrag() override;
    void OnEndDrag() override { targetNormalizedPosition = NormalizedPosition(); }
    void LateUpdate() override;

private:
    void ScrollTo(Element& target);

    Vec2 targetNormalizedPosition{1, 1};
    Handle<Selectable> currentSelected;
    Handle<Element> lastTarget;
};

} // namespace gleanwick

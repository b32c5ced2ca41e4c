/*
 * Follows the gamepad's selection by gliding towards a goal in normalized coordinates.
 * `LateUpdate` reports the selection each frame, `NotifyChildWasSelected` picks the row or control
 * to show, and `ScrollTo` turns it into the goal.
 */
#include "ui/controls/brindlewood_scroll_rect.h"

#include "engine/base/time.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/selectable.h"
#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"

namespace gleanwick {
namespace {

// The share of the remaining way covered per unit of time: a frame of 1/60 moves about 0.27 of it.
constexpr float GlideRate = 16;

} // namespace

void BrindlewoodScrollRect::KeepInView(Selectable& control) {
    auto* view = control.Object().GetInParents<BrindlewoodScrollRect>();
    if (view && BrinInput::IsGamePad()) view->NotifyChildWasSelected(control);
}

void BrindlewoodScrollRect::NotifyChildWasSelected(Selectable& control) {
    Element* row = &control.GetElement();
    // Climbs from the control to the direct child of the content or of the view that holds it.
    while (row && row->Parent() != &Content() && row->Parent() != &GetElement())
        row = row->Parent();
    currentSelected = row ? &control : nullptr;
    if (!row) return;
    // A row that is larger than the window cannot be shown whole, but its control can.
    const bool rowFits = row->Size().y <= ViewportSize().y && row->Size().x <= ViewportSize().x;
    ScrollTo(rowFits ? *row : control.GetElement());
}

void BrindlewoodScrollRect::ScrollTo(Element& target) {
    const Rect rect = target.RectIn(Content());
    // Turns y upside down: in content 1000 high, a top edge at 900 lies 100 below the top.
    const Vec2 corner = Vec2{rect.min.x, Content().Size().y - rect.max.y} + InsideButtonOffset;
    const Vec2 size = rect.Size() + ButtonWidthOffset;
    const Insets padding = Content().GetLayout().padding;
    const Vec2 offset = Offset();
    const Vec2 window = ViewportSize();

    Vec2 wanted = offset;
    // With a window of 400, a target 50 high at 500 and a padding of 10, the offset becomes 160.
    const float atBottom = corner.y + size.y - window.y + padding.bottom;
    if (alwaysUseBottom || (offset.y <= corner.y && offset.y + window.y < corner.y + size.y)) {
        wanted.y = atBottom;
    } else if (offset.y > corner.y) {
        wanted.y = corner.y - padding.top;
    }

    const float atRight = corner.x + size.x - window.x + padding.right + extraPaddingRight;
    // Leaves room for one more item of the same width on the left, so the previous neighbour stays
    // in sight.
    const float withOneBefore = corner.x - (size.x + padding.left + extraPaddingLeft);
    if (!alwaysUseBottom && withOneBefore < offset.x) {
        wanted.x = withOneBefore;
    } else if (alwaysUseBottom || offset.x < atRight) {
        wanted.x = atRight;
    }

    // While the view is still gliding, a target that has just come into sight keeps the goal that it had.
    const Vec2 goal{InverseLerp(0, MaxOffset().x, wanted.x), 1 - InverseLerp(0, MaxOffset().y, wanted.y)};
    const bool isSameTarget = std::exchange(lastTarget, &target) == &target;
    if (!isSameTarget || wanted.x != offset.x) targetNormalizedPosition.x = goal.x;
    if (!isSameTarget || wanted.y != offset.y) targetNormalizedPosition.y = goal.y;
}

void BrindlewoodScrollRect::OnBeginDrag() {
    // Without a selection `LateUpdate` has nothing to follow and does not pull against the drag.
    CanvasEvents::Select(nullptr);
    targetNormalizedPosition = NormalizedPosition();
}

void BrindlewoodScrollRect::LateUpdate() {
    ScrollView::LateUpdate();
    Selectable* selected = BrinInput::IsGamePad() ? CanvasEvents::Selected() : nullptr;
    if (selected) NotifyChildWasSelected(*selected);
    if (!selected || !currentSelected) {
        // Forgetting the target makes the next selection set both goals afresh.
        lastTarget = nullptr;
    } else if (!scrollWithStick) {
        SetNormalizedPosition(Lerp(NormalizedPosition(), targetNormalizedPosition, Time::DeltaTime() * GlideRate));
    }
}

} // namespace gleanwick

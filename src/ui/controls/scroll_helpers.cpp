/*
 * Keeps the selected row of a scroll view in sight and offers smaller aids for gamepad scrolling.
 * Enabling a selection helper resets its memory and the scroll position; from then on LateUpdate
 * hands the current selection to ScrollTo. That scrolls by the distance between the new row and
 * the remembered one, so the remembered position must be kept up to date even when nothing
 * scrolls.
 */
#include "ui/controls/scroll_helpers.h"

#include "engine/base/time.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/push_button.h"
#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"
#include "input/actions/input_constants.h"
#include "ui/controls/brindlewood_scroll_rect.h"

namespace gleanwick {
namespace {

/// The view, which from now on leaves following the selection to the helper that asks.
ScrollView* TakeOverScrolling(const SceneObject& object) {
    if (auto* gliding = object.Get<BrindlewoodScrollRect>()) gliding->scrollWithStick = true;
    return object.Get<ScrollView>();
}

} // namespace

void BaseScrollToSelection::OnAttach() {
    scrollRect = TakeOverScrolling(Object());
}

void BaseScrollToSelection::OnEnable() {
    previousSelection = nullptr;
    previousAnchoredPosition.reset();
    scrollRect->SetNormalizedPosition(GetInitialNormalizedPosition());
    shouldUpdateCanvases = true;
}

void BaseScrollToSelection::LateUpdate() {
    // The first row serves as the starting point, measured after a layout update so that its frame
    // is current. If ScrollTo has already accepted a selection, its position is kept instead.
    if (std::exchange(shouldUpdateCanvases, false) && !previousSelection) {
        Element& content = scrollRect->Content();
        content.UpdateLayout();
        if (!content.Children().empty()) CachePreviousElementPosition(PositionInContent(*content.Children().front()));
    }
    if (Selectable* selected = CanvasEvents::Selected()) ScrollTo(&selected->Object());
}

Vec2 BaseScrollToSelection::PositionInContent(Element& row) {
    const Rect frame = row.Frame();
    // Frames measure y upwards, so this turns it round: in a content 500 high, a row whose top is
    // at 440 lies 60 down.
    return {frame.min.x, row.Parent()->Size().y - frame.max.y};
}

void BaseScrollToSelection::ScrollTo(SceneObject* object) {
    if (!object || previousSelection == object) return;
    Element* row = object->GetInParents<Element>();
    // Climbs from the selected control to the direct child of the content that holds it, since
    // positions are compared between such rows. A selection outside the content ends in null and
    // changes nothing.
    while (row && row->Parent() != &scrollRect->Content())
        row = row->Parent();
    if (!row) return;

    const Vec2 position = PositionInContent(*row);
    if (ShouldScroll(row->RectIn(scrollRect->GetElement()), scrollRect->Viewport())) {
        scrollRect->StopMovement();
        // From a row 100 down to one 160 down, the offset grows by 60. With no remembered position
        // the difference is zero.
        scrollRect->SetOffset(scrollRect->Offset() +
                              CalculateOffset(position - previousAnchoredPosition.value_or(position)));
    }
    CachePreviousElementPosition(position);
    previousSelection = object;
}

bool VerticalScrollToSelection::ShouldScroll(const Rect& target, const Rect& viewport) const {
    return target.min.y < viewport.min.y || target.max.y > viewport.max.y;
}

bool HorizontalScrollToSelection::ShouldScroll(const Rect& target, const Rect& viewport) const {
    return target.min.x < viewport.min.x || target.max.x > viewport.max.x;
}

void VerticalScrollController::OnAttach() {
    scrollRect = Object().Get<ScrollView>();
}

void VerticalScrollController::Update() {
    const float push = BrinInput::ReadValue(InputConstants::INTERFACE_RIGHT_STICK).y;
    // Pushing up is positive while the offset grows downwards, hence the minus.
    if (push != 0) scrollRect->SetOffset(scrollRect->Offset() - Vec2{0, push * scrollSpeed * Time::DeltaTime()});
}

void GamepadExecuteClickOnSelect::Awake() {
    Element::Of(Object()).Events().onSelect.Add(this, [this] {
        if (BrinInput::IsGamePad()) Object().Get<PushButton>()->onClick.Raise();
    });
}

float ScrollUtility::CalculateRequiredScroll(ScrollView& scrollView, Element& element) {
    const Rect bounds = element.RectIn(scrollView.GetElement());
    const Rect viewport = scrollView.Viewport();
    // The bottom edge is tested first, so it wins for an element that overflows both ends. In a
    // viewport from 0 to 400, an element from -50 to 30 gives 50, and one from 380 to 420 gives
    // -20.
    if (bounds.min.y < viewport.min.y) return viewport.min.y - bounds.min.y;
    return std::min(0.0f, viewport.max.y - bounds.max.y);
}

} // namespace gleanwick

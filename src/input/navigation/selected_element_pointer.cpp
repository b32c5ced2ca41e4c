/*
 * Keeps a hand picture beside the selected control while the gamepad is in use. TargetPosition
 * finds the place in canvas units, or none if the control is missing or inactive, and SmoothDamp
 * eases the hand there with the velocity kept between frames.
 */
#include "input/navigation/selected_element_pointer.h"

#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_events.h"
#include "engine/render/screen.h"
#include "input/actions/brin_input.h"
#include "ui/controls/widgets.h"

namespace gleanwick {

void SelectedElementPointer::OnAttach() {
    Stack(Icon("cursors/select", HandSize).Named("Hand").At({0, 0}).Pivot({0.5f, 0.5f}).As(handRect).Hidden())
        .MayOverlap()
        .IgnoresPointer()
        .OnCanvas(CanvasOrder::Pointer)
        .Build(Object());
}

void SelectedElementPointer::LateUpdate() {
    const std::optional<Vec2> target = BrinInput::IsGamePad() ? TargetPosition() : std::nullopt;
    const bool wasShown = handRect->Object().IsActiveSelf();
    handRect->Object().SetActive(target.has_value());
    // A hand that was hidden starts at the target without gliding, so the old velocity must not
    // carry over.
    if (!wasShown) handVelocity = {};
    if (target) handRect->SetAnchoredPosition(wasShown ? SmoothDamp(handRect->AnchoredPosition(), *target) : *target);
}

std::optional<Vec2> SelectedElementPointer::TargetPosition() const {
    const Selectable* selected = CanvasEvents::Selected();
    if (!selected || !selected->Object().IsActiveInHierarchy()) return std::nullopt;

    const Rect control = Element::Of(selected->Object()).ScreenRect();
    const Vec2 screen = Screen::Size().ToVec2();
    const Vec2 share{InverseLerp(0, screen.x, control.min.x), InverseLerp(0, screen.y, control.Center().y)};

    const auto* own = selected->Object().Get<OverrideSelectedElementPointerOffset>();
    const Vec2 offset = own ? Vec2{-own->LeftOffset(), own->VerticalOffset()} : Vec2{-leftOffset, verticalOffset};
    // With the default offsets, a 1920 by 1080 screen and a Room of the same size, a control with
    // its left edge at 480 gives 480 - 16 - 28 = 436, which puts the hand's right edge 16 units
    // from the control.
    return share * handRect->Object().GetInParents<Canvas>()->Room() + offset - Vec2{HandSize / 2, 0};
}

// A critically damped spring, solved exactly for the frame's time.
Vec2 SelectedElementPointer::SmoothDamp(Vec2 from, Vec2 to) {
    // At the default smoothTime of 0.08 this is 25, and a hand at rest 100 units away is about 41
    // units away after 0.08 seconds. smoothTime must not be zero.
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * Time::DeltaTime());
    const Vec2 drift = (handVelocity + (from - to) * stiffness) * Time::DeltaTime();
    handVelocity = (handVelocity - drift * stiffness) * decay;
    return to + (from - to + drift) * decay;
}

} // namespace gleanwick

/*
 * Keeps a number within a range and turns pointer positions and left or right moves into it, then
 * turns the number back into a knob position for drawing. Both kinds of input end in SetValue,
 * which stores the number and tells listeners. FollowPointer and KnobRect leave out the same half
 * knob at each end, so they have to change together or the knob drifts away from the pointer.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/theme.h"

namespace gleanwick {
namespace {

constexpr float KnobHeight = 40;
constexpr float TrackHeight = 20;
constexpr float KeySteps = 10;

} // namespace

void Slider::OnAttach() {
    Selectable::OnAttach();
    ElementEvents& events = GetElement().Events();
    events.onDown.Add(this, [this](PointerEvent& pointer) {
        if (JumpsToPress()) FollowPointer(pointer);
    });
    events.onDrag.Add(this, &Slider::FollowPointer);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp(wholeNumbers ? std::nearbyint(newValue) : newValue, minValue, maxValue);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after rounding and clamping, so a whole-number slider at 3 that is dragged to 3.2
    // raises nothing.
    if (value != before) onValueChanged.Raise(value);
}

void Slider::OnMove(NavDirection direction) {
    if (direction == NavDirection::Up || direction == NavDirection::Down) return Selectable::OnMove(direction);
    // A range of 0 to 1 moves by 0.1. Left and right are used up here even at an end of the range,
    // so they never move the selection.
    const float step = wholeNumbers ? 1 : (maxValue - minValue) / KeySteps;
    if (IsInteractable()) SetValue(value + (direction == NavDirection::Left ? -step : step));
}

void Slider::FollowPointer(PointerEvent& pointer) {
    if (!IsInteractable()) return;
    const float x = GetElement().LocalToScreen().Inverse().Point(pointer.position).x;
    // With a width of 340 and a knob of 40, x counts from 20 to 320, and 170 gives the middle of
    // the range.
    SetValue(Lerp(minValue, maxValue, InverseLerp(knobWidth / 2, GetElement().Size().x - knobWidth / 2, x)));
}

float Slider::MeasureHeight(float /*width*/) const {
    return KnobHeight + Theme::SmallGap;
}

Rect Slider::KnobRect(const Rect& area) const {
    const float x =
        Lerp(area.min.x + knobWidth / 2, area.max.x - knobWidth / 2, InverseLerp(minValue, maxValue, value));
    return Rect::Around({x, area.Center().y}, {knobWidth, KnobHeight});
}

void Slider::Draw(Painter& painter, const Rect& area, const Rect& /*content*/) {
    const Rect knob = KnobRect(area);
    const Rect track = Rect::Around(area.Center(), {area.Width() - Theme::SmallGap, TrackHeight});
    painter.Box(track, TrackHeight, Theme::WellOutline, Theme::Outline, Palette::Ink);
    // Ends under the knob's centre; the knob, drawn next, covers that end.
    painter.Box({track.min, {knob.Center().x, track.max.y}}, TrackHeight, Theme::Positive, Theme::Outline,
                Palette::Ink);
    painter.Box(knob.Grown(Hover() * 2), KnobHeight,
                Lerp(Theme::Field, Theme::Primary, Hover() * 0.4f + Press() * 0.6f), Theme::Outline, Palette::Ink);
    // From here on the painter draws the children.
    painter.Move(knob.Center() - area.Center());
}

void Slider::DrawFocus(const Painter& painter, const Rect& area, float strength) const {
    DrawFocusRing(painter, KnobRect(area).Grown(2), KnobHeight, strength);
}

} // namespace gleanwick

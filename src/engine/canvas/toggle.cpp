/*
 * Flips a boolean by click or submit and draws it as a sliding switch at the right edge of its
 * area. Both inputs go through OnSubmit, which checks that the control is interactable; SetIsOn
 * does not, so code can also change a disabled toggle. Drawing and the focus ring both take their
 * place from SwitchRect.
 */
#include "engine/canvas/toggle.h"

#include "engine/canvas/theme.h"

namespace gleanwick {
namespace {

constexpr Vec2 SwitchSize{88, 48};
constexpr float KnobMargin = 7;

Rect SwitchRect(const Rect& area) {
    return Rect::Around({area.max.x - SwitchSize.x / 2, area.Center().y}, SwitchSize);
}

} // namespace

void Toggle::OnAttach() {
    Selectable::OnAttach();
    GetElement().Events().onClick.Add(this, &Toggle::OnSubmit);
}

void Toggle::SetIsOn(bool value) {
    // The new state is stored before the event, and setting the same state again raises nothing.
    if (std::exchange(isOn, value) != value) onValueChanged.Raise(value);
}

void Toggle::OnSubmit() {
    if (IsInteractable()) SetIsOn(!isOn);
}

float Toggle::MeasureHeight(float /*width*/) const {
    return SwitchSize.y;
}

Insets Toggle::ContentInsets() const {
    // Keeps 88 free for the switch, or 104 when there are children to hold apart from it.
    return {0, 0, SwitchSize.x + (GetElement().Children().empty() ? 0 : Theme::Gap), 0};
}

void Toggle::Draw(Painter& painter, const Rect& area, const Rect& /*content*/) {
    const float on = knob.Follow(isOn);
    const Rect track = painter.Snap(SwitchRect(area));
    const Color ground = Lerp(Theme::WellOutline, Theme::Positive, on);
    painter.Box(track, SwitchSize.y, Palette::Lighter(ground, Hover() * 0.35f), Theme::Outline, Palette::Ink);

    const Rect room = track.Grown(-painter.Snap(KnobMargin));
    const Vec2 size{room.Height() + Press() * 8, room.Height()};
    // The travel is measured with the widened size, so a pressed knob still stops inside the
    // track.
    const Rect handle = Rect::FromSize({Lerp(room.min.x, room.max.x - size.x, on), room.min.y}, size);
    painter.Box(handle, size.y, Theme::Field, Theme::Outline, Palette::Ink);
    // The tick tells on from off without relying on colour.
    const Vec2 tick{track.min.x + 25, track.Center().y};
    // Appears past the halfway point, when the knob has moved off the left side where the tick
    // sits.
    if (on > 0.5f) painter.Stroke({tick + Vec2{-8, 0}, tick + Vec2{-2, -6}, tick + Vec2{8, 7}}, 4, Palette::Ink);
}

void Toggle::DrawFocus(const Painter& painter, const Rect& area, float strength) const {
    DrawFocusRing(painter, SwitchRect(area), SwitchSize.y, strength);
}

} // namespace gleanwick

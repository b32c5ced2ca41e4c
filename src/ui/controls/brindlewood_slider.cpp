/*
 * Lets the right stick move the selected slider in proportion to its push and to the time passed.
 */
#include "ui/controls/brindlewood_slider.h"

#include "engine/base/time.h"
#include "input/actions/brin_input.h"
#include "ui/controls/brindlewood_scroll_rect.h"

namespace gleanwick {
namespace {

constexpr float StickDeadZone = 0.2f;

} // namespace

void BrindlewoodSlider::OnSelect() {
    BrindlewoodScrollRect::KeepInView(*this);
    onSelectEvent.Raise();
}

bool BrindlewoodSlider::JumpsToPress() const {
    return BrinInput::IsMouseKeyboard();
}

void BrindlewoodSlider::Update() {
    if (!IsSelected() || !BrinInput::IsGamePad()) return;
    const float push = BrinInput::ReadValue("Game/RightStick").x;
    // A full push crosses the range in one unit of time: over 0 to 10, a push of 0.5 for 0.02 adds
    // 0.1.
    if (std::abs(push) > StickDeadZone) SetValue(Value() + push * Time::DeltaTime() * (maxValue - minValue));
}

} // namespace gleanwick

/*
 * Turns finger events into markers and draws them with a count of the touches. OnFinger records
 * each event under the finger's number, and ShowMarkers then marks as stationary the listed
 * fingers that had no event in this frame. Markers of fingers that are no longer listed keep their
 * last state until the number is used again or Deactivate clears them.
 */
#include "devtools/touch_tester.h"

#include "devtools/gui/dev_gui.h"
#include "devtools/gui/gui.h"
#include "engine/base/enum_names.h"
#include "engine/base/time.h"
#include "engine/devices/devices.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

namespace gleanwick {
namespace {

/// In the order of the phases.
constexpr Color PhaseColors[] = {{0, 1, 0, 1}, {0.01f, 0.64f, 1, 1}, {0.39f, 0.61f, 0.67f, 1}, {0, 0, 0, 0.95f}};
/// In canvas units: larger than the fingertip that covers it.
constexpr float MarkerRadius = 50;

} // namespace

void TouchTester::OnAttach() {
    Instance = this;
    Object().SetActive(false);
    Object().Add<GuiView>([this] { Gui::Group("TouchTester", [this] { ShowMarkers(); }); });
}

// Listens only while enabled, so a hidden tester records nothing.
void TouchTester::OnEnable() {
    Devices::Instance().onFinger.Add(this, &TouchTester::OnFinger);
}

void TouchTester::OnDisable() {
    Devices::Instance().onFinger.Remove(this);
}

void TouchTester::Deactivate() {
    touchImages.clear();
    Object().SetActive(false);
}

void TouchTester::OnFinger(FingerPhase phase, const Finger& finger) {
    // Whatever is neither down nor up counts as a move.
    const Phase shown = phase == FingerPhase::Down ? Phase::Began
                        : phase == FingerPhase::Up ? Phase::Ended
                                                   : Phase::Moved;
    touchImages[finger.index] = {shown, finger.position, Time::FrameCount()};
}

void TouchTester::ShowMarkers() {
    const std::vector<Finger>& fingers = Devices::Instance().Fingers();
    for (const Finger& finger : fingers) {
        // A finger that was down before the tester was shown gets a new marker here. Its frame of
        // -1 matches no real frame, so it becomes stationary at once. Likewise, a move in frame
        // 100 shows as stationary from frame 101.
        Marker& marker = touchImages[finger.index];
        if (marker.frame != Time::FrameCount()) marker = {Phase::Stationary, finger.position};
    }

    Gui::Tag("Count", Screen::Size().ToVec2() * Vec2{0.5f, 0.82f}, fmt::format("Touches: {}", fingers.size()));
    const float radius = MarkerRadius * DevGui::Instance().PixelsPerUnit();
    for (const auto& [number, marker] : touchImages) {
        // The phase is the index, so PhaseColors needs one entry per phase: Ended is 3 and takes
        // the fourth.
        Gui::Dot(marker.position, radius, PhaseColors[static_cast<int>(marker.phase)]);
        Gui::Tag(fmt::to_string(number), marker.position + Vec2{0, radius * 1.15f},
                 fmt::format("{}/{} - [{:.0f}, {:.0f}]", number, EnumName(marker.phase), marker.position.x,
                             marker.position.y));
    }
}

} // namespace gleanwick

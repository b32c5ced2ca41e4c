/*
 * Each frame the arrow asks its target for a rectangle on the screen, stands just off the chosen
 * side of it and turns to face its middle. The picture is built once, invisible, and afterwards
 * only faded, moved and rotated. The target may be replaced between frames, since its place is
 * looked up anew each time.
 */
#include "ui/tutorial/tutorial_arrow.h"

#include "core/lifecycle/game_manager.h"
#include "engine/base/time.h"
#include "engine/render/screen.h"
#include "ui/controls/widgets.h"

#include <cmath>
#include <numbers>

namespace gleanwick {
namespace {

constexpr float ArrowSize = 84;
// From the target's edge to the arrow's middle, and the height of a bob, in sizes of the arrow.
constexpr float Reach = 0.52f;
constexpr float BobHeight = 0.22f;
constexpr float BobsPerSecond = 1.4f;

Vec2 Outwards(TutorialTarget::Side side) {
    using enum TutorialTarget::Side;
    return side == Above ? Vec2{0, 1} : side == Below ? Vec2{0, -1} : side == Left ? Vec2{-1, 0} : Vec2{1, 0};
}

} // namespace

void TutorialArrow::OnAttach() {
    Stack(Icon("ui/pointing_arrow", ArrowSize).Named("Arrow").At(Anchors::Center).Alpha(0).As(arrow))
        .Named("Pointing")
        .MayOverlap()
        .OnCanvas(CanvasOrder::Tutorial + 1)
        .Build(Object());
}

void TutorialArrow::LateUpdate() {
    const std::optional<Rect> area = GameManager::GameIsRunning ? target.FindOnScreen() : std::nullopt;
    arrow->alpha = area ? 1 : 0;
    if (!area) return;

    const Vec2 screen = Screen::Size().ToVec2();
    const float size = ArrowSize * std::min(screen.x / Theme::ReferenceSize.x, screen.y / Theme::ReferenceSize.y);
    const Vec2 tip = area->Center() + Outwards(target.side) * area->Size() / 2;
    const Vec2 wished = tip + Outwards(target.side) * (size * Reach);
    // The middle stays one arrow size inside each edge: on a screen 1920 wide with size 84, a
    // target off to the right gives x = 1836. The heading is taken after this, so it points from
    // where the arrow really stands.
    const Vec2 place{Clamp(wished.x, size, screen.x - size), Clamp(wished.y, size, screen.y - size)};
    const Vec2 heading = (area->Center() - place).Normalized();

    timer += Time::DeltaTime();
    // The absolute sine repeats every half turn, so the factor of pi makes 1.4 bobs a second.
    const float bob = std::abs(std::sin(timer * BobsPerSecond * std::numbers::pi_v<float>));
    arrow->MoveToScreenPoint(place - heading * (bob * BobHeight * size));
    // The picture points to the right.
    arrow->Object().SetLocalRotation(std::atan2(heading.y, heading.x) * 180 / std::numbers::pi_v<float>);
}

} // namespace gleanwick

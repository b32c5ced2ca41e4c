/*
 * Gathers pointer events into a hover count and a held flag, which Prepare turns into gliding
 * values for hover, press and focus each time the control is drawn. Enabled controls register in a
 * common list, and moving the selection searches that list for the best one in a direction.
 * Navigation decides whether it searches at all or follows fixed links.
 */
#include "engine/canvas/selectable.h"

#include "engine/base/run_local.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/plate.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {
namespace {

constexpr double FlashSeconds = 0.1;
constexpr float FocusRingWidth = 5;
constexpr float HoverGrowth = 0.06f;
constexpr float PressShrink = 0.1f;

RunLocal<std::vector<Selectable*>> enabledControls;

Vec2 VectorOf(NavDirection direction) {
    switch (direction) {
    case NavDirection::Left: return {-1, 0};
    case NavDirection::Right: return {1, 0};
    case NavDirection::Up: return {0, 1};
    case NavDirection::Down: return {0, -1};
    }
    return {};
}

// The longer part of the direction is scaled to 1, so the point lands on the edge: in a 100 by 40
// rectangle at the origin, (1, 0.5) leads to (100, 30). No direction gives the centre.
Vec2 GetPointOnRectEdge(const Rect& rect, Vec2 direction) {
    if (direction != Vec2{}) direction = direction / std::max(std::abs(direction.x), std::abs(direction.y));
    return rect.Center() + rect.Size() * direction / 2;
}

} // namespace

Selectable* Navigation::Link(NavDirection direction) const {
    switch (direction) {
    case NavDirection::Left: return selectOnLeft.Get();
    case NavDirection::Right: return selectOnRight.Get();
    case NavDirection::Up: return selectOnUp.Get();
    case NavDirection::Down: return selectOnDown.Get();
    }
    return nullptr;
}

bool Navigation::Searches(NavDirection direction) const {
    const bool isSideways = direction == NavDirection::Left || direction == NavDirection::Right;
    return mode == NavigationMode::Automatic ||
           mode == (isSideways ? NavigationMode::Horizontal : NavigationMode::Vertical);
}

// A view of the live list, which does not survive a control being enabled or disabled.
std::span<Selectable* const> Selectable::All() {
    return *enabledControls;
}

void Selectable::OnAttach() {
    Graphic::OnAttach();
    GetElement().control = this;
    ElementEvents& events = GetElement().Events();
    events.onEnter.Add(this, [this] { ++hovering; });
    // An exit without a matching enter must not push the count below zero, or the next enter would
    // go unnoticed.
    events.onExit.Add(this, [this] { hovering = std::max(0, hovering - 1); });
    events.onDown.Add(this, [this] { isHeld = true; });
    events.onUp.Add(this, [this] { isHeld = false; });
}

void Selectable::OnEnable() {
    Graphic::OnEnable();
    enabledControls->push_back(this);
}

void Selectable::OnDisable() {
    Graphic::OnDisable();
    std::erase(*enabledControls, this);
    // A control disabled while held would otherwise still look pressed when it returns, if its
    // onUp never came.
    isHeld = false;
}

bool Selectable::IsInteractable() const {
    return interactable && GetElement().AllowsInteraction();
}

void Selectable::Select() {
    CanvasEvents::Select(this);
}

bool Selectable::IsSelected() const {
    return CanvasEvents::Selected() == this;
}

void Selectable::OnMove(NavDirection direction) {
    Selectable* next = FindSelectable(direction);
    // An explicit link may lead to a control that is disabled; the search has already left those
    // out.
    if (next && next->IsActiveAndEnabled()) next->Select();
}

std::vector<Selectable*> Selectable::NavigationCandidates() {
    return *enabledControls;
}

Selectable* Selectable::FindSelectable(NavDirection direction) {
    if (navigation.mode == NavigationMode::Explicit) return navigation.Link(direction);
    if (!navigation.Searches(direction)) return nullptr;
    // The direction turns with the element, so in a rotated control "right" is its own right.
    return FindNearest(NavigationCandidates(), GetElement().LocalToScreen().Direction(VectorOf(direction)));
}

Selectable* Selectable::FindNearest(std::span<Selectable* const> candidates, Vec2 direction) {
    direction = direction.Normalized();
    const Affine toScreen = GetElement().LocalToScreen();
    // The search starts at the edge that faces the direction, not at the centre, so a wide control
    // does not measure from far inside itself.
    const Vec2 start =
        toScreen.Point(GetPointOnRectEdge({{}, GetElement().Size()}, toScreen.Inverse().Direction(direction)));
    const bool wraps = navigation.wrapAround &&
                       (navigation.mode == NavigationMode::Horizontal || navigation.mode == NavigationMode::Vertical);

    struct Best {
        Selectable* control = nullptr;
        float score = 0;
    } ahead, behind;
    for (Selectable* candidate : candidates) {
        if (!candidate || candidate == this || !candidate->IsActiveAndEnabled() || !candidate->IsInteractable() ||
            candidate->navigation.mode == NavigationMode::None) {
            continue;
        }
        const Vec2 step = candidate->GetElement().ScreenRect().Center() - start;
        const float along = Dot(direction, step);
        // Near and straight ahead scores best: 100 ahead gives 0.01, while 100 ahead and 100 aside
        // gives 100 / 20000 = 0.005. The test for along comes first and keeps a step of zero from
        // being divided by.
        if (along > 0 && along / step.SqrLength() > ahead.score) ahead = {candidate, along / step.SqrLength()};
        // Behind, the farthest wins, so that going on from the last control of a row leads to its
        // first. It counts only when nothing lies ahead.
        if (wraps && -along * step.SqrLength() > behind.score) behind = {candidate, -along * step.SqrLength()};
    }
    return ahead.control ? ahead.control : behind.control;
}

void Selectable::FlashPress() {
    // Sets only the end of the flash. Prepare compares it with the clock, so nothing has to
    // release it.
    flashEndsAt = Time::SinceStart() + FlashSeconds;
}

// A plate shows hover and press itself, and scaling it as well would show them twice.
bool Selectable::DrawsOwnStates() const {
    return Object().Get<Plate>() != nullptr;
}

void Selectable::Prepare(Painter& painter, const Rect& area) {
    if (!interactable) painter.dimness = 1;
    // Dimness handed down by an ancestor also stops the response, not just the control's own flag.
    const bool responds = painter.dimness == 0;
    const bool isNavigating = CanvasEvents::IsNavigating();
    const bool hasFocus = isNavigating && IsSelected();
    // The conditions become targets of 0 or 1. During navigation the focus stands in for the
    // pointer, so a pointer left lying on another control does not light it up.
    hover.Follow(responds && (isNavigating ? hasFocus : hovering > 0));
    press.Follow(responds && (isHeld || Time::SinceStart() < flashEndsAt));
    if ((Hover() > 0 || Press() > 0) && !DrawsOwnStates()) {
        // Hovered and fully pressed, the control is drawn at 1 + 0.06 - 0.1 = 0.96 of its size.
        painter.ScaleAbout(area.Center(), 1 + Hover() * HoverGrowth - Press() * PressShrink);
    }
    if (focus.Follow(hasFocus) > 0) {
        // The copy is taken after the scaling, so the ring grows and shrinks with the control but
        // keeps its full colour on a disabled one.
        Painter undimmed = painter;
        undimmed.dimness = 0;
        DrawFocus(undimmed, area, focus.Value());
    }
}

void Selectable::DrawFocus(const Painter& painter, const Rect& area, float strength) const {
    const Plate* plate = Object().Get<Plate>();
    const float radius = plate ? plate->Shape().radius : Theme::ControlRadius;
    // Above a plate the ring leaves 2 more, as far as hovering lifts the face.
    DrawFocusRing(painter, Insets(0, plate ? 2 : 0, 0, 0).Grow(area), radius, strength);
}

void Selectable::DrawFocusRing(const Painter& painter, const Rect& area, float radius, float strength) {
    const float reach = Theme::FocusReach - 1;
    // The ring spreads outwards while it fades in, as both its reach and its opacity follow the
    // strength.
    painter.Box(area.Grown(reach * strength), radius + reach, Color::White().WithAlpha(strength), FocusRingWidth,
                Theme::Focus.WithAlpha(strength));
}

} // namespace gleanwick

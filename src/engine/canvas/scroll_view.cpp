/*
 * Keeps the scroll offset in the element and moves it by dragging, wheel and inertia, all of which
 * pass through SetOffset and its limits. BeginDrag decides what has been gripped, Drag moves by
 * it, and LateUpdate measures the speed while the content is held and lets it run on afterwards.
 * Arrange stores the viewport and decides which bars show; these take their room through
 * ContentInsets. Offsets count downwards while the view's own space has y up, hence the changes of
 * sign.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/base/time.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/theme.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {
namespace {

constexpr float BarGutter = 20;
constexpr float BarWidth = 14;
constexpr float ShortestThumb = 48;
constexpr float WheelStep = 80;
/// What is left of the speed after a second.
constexpr float Deceleration = 0.05f;
constexpr float RestingSpeed = 10;
constexpr float SmallestOverflow = 0.5f;

float Fraction(float part, float whole) {
    return whole > 0 ? part / whole : 0;
}

} // namespace

void ScrollView::OnAttach() {
    Element& element = GetElement();
    element.clipsChildren = true;
    element.EditLayout().scrollsX = axis != Axis::Vertical;
    element.EditLayout().scrollsY = axis != Axis::Horizontal;
    ElementEvents& events = element.Events();
    // A mere press already halts a view that is still gliding.
    events.onPotentialDrag.Add(this, &ScrollView::StopMovement);
    events.onBeginDrag.Add(this, &ScrollView::BeginDrag);
    events.onDrag.Add(this, &ScrollView::Drag);
    events.onEndDrag.Add(this, &ScrollView::EndDrag);
    events.onScroll.Add(this, &ScrollView::Wheel);
}

void ScrollView::OnDisable() {
    Graphic::OnDisable();
    // A drag may be cut short by disabling. With no grip, later drag events move nothing and
    // LateUpdate takes no speed from them.
    grip = Grip::None;
    StopMovement();
}

Element& ScrollView::Content() const {
    return Element::Of(*Object().Children().at(0));
}

Rect ScrollView::Viewport() const {
    // Arrange sets the viewport during layout, so the layout has to be up to date first.
    GetElement().UpdateLayout();
    return viewport;
}

Vec2 ScrollView::Offset() const {
    const Vec2 most = MaxOffset();
    const Vec2 offset = GetElement().scrollOffset;
    // The limit is applied on reading too, because the content may have shrunk since the offset
    // was stored.
    return {Clamp(offset.x, 0.0f, most.x), Clamp(offset.y, 0.0f, most.y)};
}

void ScrollView::SetOffset(Vec2 offset) {
    GetElement().scrollOffset = offset;
    // Offset reads back the value just stored and limits it: 500 with at most 300 to scroll ends
    // up as 300.
    GetElement().scrollOffset = Offset();
}

Vec2 ScrollView::NormalizedPosition() const {
    // With nothing to scroll the fractions are 0, which gives (0, 1), the top left.
    return {Fraction(Offset().x, MaxOffset().x), 1 - Fraction(Offset().y, MaxOffset().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetOffset(MaxOffset() * Vec2{position.x, 1 - position.y});
}

void ScrollView::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({NormalizedPosition().x, y});
}

void ScrollView::ScrollIntoView(Element& target) {
    const Rect rect = target.RectIn(GetElement()).Grown(Theme::FocusReach);
    // The left or top edge has priority, so a target larger than the window shows its beginning.
    // If neither is cut off, the view moves forward by what is hidden at the other end, or not at
    // all: a target reaching 30 below the window scrolls by 30.
    const auto beyond = [](float before, float after) { return before > 0 ? -before : std::max(after, 0.0f); };
    StopMovement();
    SetOffset(Offset() + Vec2{beyond(viewport.min.x - rect.min.x, rect.max.x - viewport.max.x),
                              beyond(rect.max.y - viewport.max.y, viewport.min.y - rect.min.y)});
}

Insets ScrollView::ContentInsets() const {
    return {0, 0, showsVerticalBar ? BarGutter : 0, showsHorizontalBar ? BarGutter : 0};
}

void ScrollView::Arrange(const Rect& content) {
    viewport = content;
    const Vec2 overflow = GetElement().LaidOutOverflow();
    // An overflow of 50 with a spacer of 60 is no reason for a bar.
    const bool vertical = overflow.y - spacerHeight > SmallestOverflow;
    const bool horizontal = overflow.x > SmallestOverflow;
    // A bar that comes or goes changes the insets, so the layout must run again. Asking for it
    // without a change would keep it from settling.
    if (vertical == showsVerticalBar && horizontal == showsHorizontalBar) return;
    showsVerticalBar = vertical;
    showsHorizontalBar = horizontal;
    MarkLayoutDirty();
}

void ScrollView::BeginDrag(PointerEvent& pointer) {
    // The place of the press counts, not the present one, as the pointer has already travelled the
    // drag threshold and may have left the bar.
    const Vec2 press = GetElement().LocalToScreen().Inverse().Point(pointer.pressPosition);
    grip = showsVerticalBar && press.x > viewport.max.x     ? Grip::VerticalBar
           : showsHorizontalBar && press.y < viewport.min.y ? Grip::HorizontalBar
                                                            : Grip::Content;
    // The speed is measured from here, not from where an earlier drag ended.
    offsetLastFrame = Offset();
    OnBeginDrag();
}

void ScrollView::Drag(PointerEvent& pointer) {
    const Vec2 step = GetElement().LocalToScreen().Inverse().Direction(pointer.delta);
    const Vec2 travel = viewport.Size() - ThumbSize();
    switch (grip) {
    case Grip::None: break;
    case Grip::Content: SetOffset(Offset() + Vec2{-step.x, step.y}); break;
    // The thumb's whole travel stands for the whole overflow: in a window of 400 with a thumb of
    // 100 and 900 to scroll, pulling it down by 30 scrolls 30 / 300 * 900 = 90.
    case Grip::VerticalBar: SetOffset(Offset() - Vec2{0, Fraction(step.y, travel.y) * MaxOffset().y}); break;
    case Grip::HorizontalBar: SetOffset(Offset() + Vec2{Fraction(step.x, travel.x) * MaxOffset().x, 0}); break;
    }
}

void ScrollView::EndDrag() {
    grip = Grip::None;
    OnEndDrag();
}

void ScrollView::Wheel(PointerEvent& pointer) {
    const Vec2 notches{pointer.scroll.x, -pointer.scroll.y};
    StopMovement();
    SetOffset(Offset() +
              (axis == Axis::Horizontal ? Vec2{notches.x + notches.y, 0} : notches) * WheelStep * scrollSensitivity);
}

void ScrollView::LateUpdate() {
    const float seconds = Time::DeltaTime();
    if (grip == Grip::Content && seconds > 0) {
        // The speed is smoothed, going a third of the way to the newest value at 60 frames per
        // second. It comes from the offset and not from the pointer, so pulling against an end, or
        // holding still, lets it die down.
        velocity = Lerp(velocity, (Offset() - offsetLastFrame) / seconds, seconds * 20);
        offsetLastFrame = Offset();
    } else if (inertia && velocity.Length() > RestingSpeed) {
        const Vec2 before = Offset();
        SetOffset(before + velocity * seconds);
        // An offset that did not change has reached its end, and the movement stops. Otherwise the
        // decay is independent of the frame rate: after half a second about 22% of the speed is
        // left.
        velocity = Offset() == before ? Vec2{} : velocity * std::pow(Deceleration, seconds);
    } else {
        StopMovement();
    }
}

Vec2 ScrollView::ThumbSize() const {
    const auto length = [](float window, float hidden) {
        // The thumb's share of the window is the window's share of the content: 400 with 600
        // hidden gives 160. Long content stops at the shortest thumb, and a window smaller than
        // that is filled by it.
        return std::min(window, std::max(ShortestThumb, window * Fraction(window, window + hidden)));
    };
    const Vec2 overflow = GetElement().LaidOutOverflow();
    return {length(viewport.Width(), overflow.x), length(viewport.Height(), overflow.y)};
}

void ScrollView::DrawOverChildren(Painter& painter, const Rect& /*area*/) {
    const auto drawBar = [&](const Rect& track, const Rect& thumb, Grip own) {
        painter.Box(track, BarWidth, Theme::WellOutline.WithAlpha(0.6f));
        painter.Box(thumb, BarWidth, grip == own ? Theme::Primary : Palette::Wood, 2, Palette::Ink);
    };
    const Vec2 overflow = GetElement().LaidOutOverflow();
    const Vec2 offset = GetElement().scrollOffset;
    const Vec2 thumb = ThumbSize();
    // The start is counted from the bottom left, so an offset of 0 puts the vertical thumb at the
    // top. With the 160 above and 150 of 600 scrolled, it starts at 240 * 0.75 = 180.
    const Vec2 start = (viewport.Size() - thumb) *
                       Vec2{Clamp01(Fraction(offset.x, overflow.x)), 1 - Clamp01(Fraction(offset.y, overflow.y))};
    if (showsVerticalBar) {
        // The bar stands at the outer side of its gutter, which leaves 6 between it and the
        // content.
        const Vec2 corner{viewport.max.x + BarGutter - BarWidth, viewport.min.y};
        drawBar(Rect::FromSize(corner, {BarWidth, viewport.Height()}),
                Rect::FromSize(corner + Vec2{0, start.y}, {BarWidth, thumb.y}), Grip::VerticalBar);
    }
    if (showsHorizontalBar) {
        const Vec2 corner{viewport.min.x, viewport.min.y - BarGutter};
        drawBar(Rect::FromSize(corner, {viewport.Width(), BarWidth}),
                Rect::FromSize(corner + Vec2{start.x, 0}, {thumb.x, BarWidth}), Grip::HorizontalBar);
    }
}

} // namespace gleanwick

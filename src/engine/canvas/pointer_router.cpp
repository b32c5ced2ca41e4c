/*
 * Process compares the pointer's state with what it kept from the last call and sends the
 * difference as events. Hover runs first, so an element is entered before it is pressed; then
 * comes either Press, or Drag followed by Release. The element that is pressed and the one that is
 * dragged are found separately and may differ, as with a button inside a list. Both are kept from
 * the press until the release, or until a drag takes over.
 */
#include "engine/canvas/pointer_router.h"

#include "engine/canvas/canvas_events.h"
#include "engine/canvas/selectable.h"
#include "engine/render/screen.h"

namespace gleanwick {
namespace {

using PointerSignal = Event<PointerEvent&> ElementEvents::*;

/// In pixels: a hand that shakes less than this is clicking.
constexpr float DragThreshold = 10;
/// The same for a finger, and by how much it may miss a control, in millimetres.
constexpr float FingerDragThreshold = 1.5f;
constexpr float FingerReach = 2;

// Climbs from the element through its parents and returns the first on which one of the signals
// has a listener, or null.
Element* NearestListener(Element* element, std::initializer_list<PointerSignal> signals) {
    for (; element; element = element->Parent()) {
        const ElementEvents* events = element->EventsIfAny();
        if (events && std::ranges::any_of(signals, [&](auto signal) { return (events->*signal).Count() > 0; })) {
            return element;
        }
    }
    return nullptr;
}

Element* PressTarget(Element* hit) {
    return NearestListener(hit, {&ElementEvents::onDown, &ElementEvents::onUp, &ElementEvents::onClick});
}

/// A finger that comes down on a panel, just beside a control, means the control.
Element* HitTestForFinger(Vec2 pixel) {
    Element* hit = CanvasEvents::HitTest(pixel);
    // A direct hit on something that takes presses wins, and a touch beside all elements stays a
    // miss.
    if (!hit || PressTarget(hit)) return hit;
    // The closer ring is tried first, at 1 mm and then at 2 mm. Only what lies within the touched
    // element counts, so a control of a neighbouring panel is not taken.
    for (const float reach : {FingerReach / 2, FingerReach}) {
        for (const Vec2 direction : {Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 0}, Vec2{-1, 0}}) {
            Element* beside = CanvasEvents::HitTest(pixel + direction * Screen::Millimetres(reach));
            if (PressTarget(beside) && beside->IsWithin(*hit)) return beside;
        }
    }
    return hit;
}

void Send(const Element* element, PointerSignal signal, PointerEvent& pointer) {
    if (element && element->EventsIfAny()) (element->EventsIfAny()->*signal).Raise(pointer);
}

} // namespace

void PointerRouter::Process(const State& state) {
    // A finger can come down far from where the last one was lifted, and that jump is not a
    // movement.
    pointer.delta = state.wentDown ? Vec2{} : state.position - pointer.position;
    pointer.position = state.position;
    pointer.scroll = state.scroll;
    pointer.isFinger = state.isFinger;

    // A finger that is up points at nothing. The kept isDown still lets it hit something in the
    // call in which it is lifted, as Release needs that for the click.
    const bool isPresent = state.isEnabled && (!state.isFinger || state.isDown || isDown);
    const auto hitTest = state.isFinger ? HitTestForFinger : CanvasEvents::HitTest;
    const Handle<Element> hit = isPresent ? hitTest(state.position) : nullptr;
    isOverElement = static_cast<bool>(hit);
    Hover(hit.Get());

    if (state.wentDown && state.isEnabled) {
        // A press that is ignored still counts as down, with no target, so that its release is
        // handled as usual.
        Press(state.ignoresPress ? nullptr : hit.Get());
    } else if (isDown) {
        Drag();
        if (!state.isDown) Release(hit.Get());
    }
    if (state.scroll != Vec2{}) {
        Send(NearestListener(hit.Get(), {&ElementEvents::onScroll}), &ElementEvents::onScroll, pointer);
    }
}

void PointerRouter::Hover(Element* hit) {
    if (hovered.empty() ? !hit : hit && hovered.front() == hit) return;
    std::vector<Handle<Element>> chain;
    for (Element* element = hit; element; element = element->Parent())
        chain.emplace_back(element);
    // Elements in both chains hear nothing: going from one button to another in the same panel
    // exits the first and enters the second, while the panel stays hovered.
    const std::vector<Handle<Element>> before = std::exchange(hovered, chain);
    for (const auto& element : before) {
        if (std::ranges::count(chain, element) == 0) Send(element.Get(), &ElementEvents::onExit, pointer);
    }
    for (const auto& element : chain) {
        if (std::ranges::count(before, element) == 0) Send(element.Get(), &ElementEvents::onEnter, pointer);
    }
}

void PointerRouter::Press(Element* hit) {
    isDown = true;
    isDragging = false;
    pointer.pressPosition = pointer.position;
    pointer.dragged = NearestListener(hit, {&ElementEvents::onDrag});
    pressed = PressTarget(hit);

    const Selectable* selected = CanvasEvents::Selected();
    // The selection is cleared before onDown is sent, so a listener that selects something there
    // keeps its selection.
    if (selected && pressed != &selected->GetElement()) CanvasEvents::Select(nullptr);
    Send(pressed.Get(), &ElementEvents::onDown, pointer);
    Send(pointer.dragged.Get(), &ElementEvents::onPotentialDrag, pointer);
}

void PointerRouter::Drag() {
    if (!pointer.dragged || pointer.delta == Vec2{}) return;
    if (!isDragging) {
        const float threshold =
            std::max(DragThreshold, pointer.isFinger ? Screen::Millimetres(FingerDragThreshold) : 0);
        // The distance is measured from the press, so slow movements add up. At 16 pixels per
        // millimetre a finger has to travel 24 pixels.
        if (Distance(pointer.position, pointer.pressPosition) < threshold) return;
        isDragging = true;
        // Dragging a list by one of its buttons does not click the button.
        if (pressed != pointer.dragged) Send(std::exchange(pressed, nullptr).Get(), &ElementEvents::onUp, pointer);
        Send(pointer.dragged.Get(), &ElementEvents::onBeginDrag, pointer);
    }
    // The first onDrag carries this call's movement alone; what was spent on reaching the
    // threshold is not made up for.
    Send(pointer.dragged.Get(), &ElementEvents::onDrag, pointer);
}

void PointerRouter::Release(Element* hit) {
    isDown = false;
    // Click and drop target are settled before any listener runs, since a listener may change what
    // lies under the pointer.
    const bool isClick = !isDragging && pressed && pressed == PressTarget(hit);
    const Handle<Element> dropTarget = isDragging ? NearestListener(hit, {&ElementEvents::onDrop}) : nullptr;
    Send(pressed.Get(), &ElementEvents::onUp, pointer);
    if (isClick) Send(pressed.Get(), &ElementEvents::onClick, pointer);
    if (isDragging) {
        // The drop comes before the end of the drag, and pointer.dragged is still set for both.
        Send(dropTarget.Get(), &ElementEvents::onDrop, pointer);
        Send(pointer.dragged.Get(), &ElementEvents::onEndDrag, pointer);
    }
    pressed = nullptr;
    pointer.dragged = nullptr;
}

} // namespace gleanwick

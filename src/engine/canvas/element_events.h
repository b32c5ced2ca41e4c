#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace gleanwick {

class Element;

/// The mouse or one finger. Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    Vec2 scroll; ///< In wheel notches, y up.
    bool isFinger = false;
    /// Who gets the drag events. A listener of `onPotentialDrag` may hand the drag to another element.
    Handle<Element> dragged;
};

/// Enter and exit reach the element under the pointer and all its ancestors.
/// Every other pointer event goes to the nearest of them that listens to it;
/// down, up and click count as one for that.
struct ElementEvents {
    Event<PointerEvent&> onEnter;
    Event<PointerEvent&> onExit;
    Event<PointerEvent&> onDown;
    Event<PointerEvent&> onUp;
    Event<PointerEvent&> onClick;
    Event<PointerEvent&> onScroll;

    /// These four go to an element that listens to `onDrag`.
    Event<PointerEvent&> onPotentialDrag;
    Event<PointerEvent&> onBeginDrag;
    Event<PointerEvent&> onDrag;
    Event<PointerEvent&> onEndDrag;
    /// A drag ended above this element. It comes before `onEndDrag`.
    Event<PointerEvent&> onDrop;

    /// The element's control got or lost the selection.
    Event<> onSelect;
    Event<> onDeselect;
};

} // namespace gleanwick

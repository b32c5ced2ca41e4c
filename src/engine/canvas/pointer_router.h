#pragma once

#include "engine/canvas/element_events.h"

#include <vector>

namespace gleanwick {

/// Turns where the pointer is and whether it is down into the events of elements.
class PointerRouter {
public:
    struct State {
        Vec2 position;
        Vec2 scroll;
        bool wentDown = false;
        bool isDown = false;
        bool isFinger = false;
        bool isEnabled = true;
        /// The press that begins reaches no element.
        bool ignoresPress = false;
    };

    void Process(const State& state);
    /// As of this frame's start, so that a click which closes a panel does not also reach the world behind it.
    bool IsOverElement() const { return isOverElement; }

private:
    void Hover(Element* hit);
    void Press(Element* hit);
    void Drag();
    void Release(Element* hit);

    PointerEvent pointer;
    std::vector<Handle<Element>> hovered; ///< The element under the pointer, then its ancestors.
    Handle<Element> pressed;
    bool isOverElement = false;
    bool isDown = false;
    bool isDragging = false;
};

} // namespace gleanwick

#pragma once

#include "engine/base/math.h"

namespace gleanwick {

/// A world object that can be hovered and clicked. Click positions are on the screen.
class IClickable {
public:
    virtual void Click(Vec2 clickPos) = 0;
    virtual void RightClick(Vec2 clickPos) = 0;
    virtual bool IsClickable() const { return true; }
    virtual void MouseEnter() = 0;
    /// Also comes without a MouseEnter when the object was not clickable as the pointer entered.
    virtual void MouseExit() = 0;

protected:
    ~IClickable() = default;
};

} // namespace gleanwick

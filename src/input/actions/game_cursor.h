#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace gleanwick {

enum class CursorState { Normal = 0, Pressed = 1 };

/// Gives the system's mouse the game's pictures: a pointing hand that closes while it clicks or carries something.
class GameCursor : public Component {
public:
    Sprite normalCursor{"cursors/normal"};
    Sprite pressedCursor{"cursors/pressed"};
    Vec2 hotspot{4, 4};

    /// Whether an item or a piece of furniture hangs on the pointer.
    static bool IsCarrying();

    CursorState State() const { return cursorState; }
    void ShowNormal() { Show(CursorState::Normal); }
    void ShowPressed() { Show(CursorState::Pressed); }

private:
    void Start() override;
    void Update() override { Refresh(); }

    void Refresh();
    void Show(CursorState state);

    CursorState cursorState = CursorState::Normal;
};

} // namespace gleanwick

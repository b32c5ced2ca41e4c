#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "input/selection/clickable.h"

namespace gleanwick {

class SpriteRenderer;

/// The board on the shop's wall. A click opens its screen.
class Pinboard : public BrinBehaviour, public IClickable {
public:
    void GameStart(BrinSaveGame& save) override;

    void Click(Vec2 clickPos) override;
    void RightClick(Vec2 /*clickPos*/) override {}
    void MouseEnter() override;
    void MouseExit() override;

private:
    void OnAttach() override;

    Handle<SpriteRenderer> spriteRenderer;
    Handle<SpriteRenderer> highlight;
};

} // namespace gleanwick

#pragma once

#include "floor/furniture/furniture.h"

namespace gleanwick {

/// The cash register on the counter. A click opens and shuts its drawer, for the joy of it.
class RegisterToggle : public Component, public IClickable {
public:
    void Toggle();
    bool IsOpen() const { return isOpen; }

    void Click(Vec2 /*clickPos*/) override { Toggle(); }
    void RightClick(Vec2 /*clickPos*/) override {}
    void MouseEnter() override;
    void MouseExit() override;

protected:
    void OnAttach() override;
    void OnEnable() override { Show(true); }
    void Start() override;
    void OnDestroy() override;

private:
    void Show(bool open);

    Handle<SpriteRenderer> picture;
    Color32 colorID;
    bool isOpen = true;
};

/// The piece at which customers pay.
class Counter : public Furniture {
protected:
    void Build(const FurnitureTemplate& design) override;
};

} // namespace gleanwick

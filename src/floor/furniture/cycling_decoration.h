#pragma once

#include "floor/furniture/furniture.h"

namespace gleanwick {

class ChangeSpriteOnClick;

/// A piece that changes its picture when the player uses it. Pieces of one type share a saved picture.
class CyclingDecoration : public Furniture {
public:
    SerializedFurniture Serialize() override;
    void RightClick(Vec2 clickPos) override;
    void MouseEnter() override;
    void MouseExit() override;
    /// Its bubble tells how to use it instead.
    void CheckTooltips(bool /*mouseIsIn*/) override {}

    Handle<ChangeSpriteOnClick> picture;

protected:
    void Build(const FurnitureTemplate& design) override;

private:
    std::string hintTerm;
};

} // namespace gleanwick

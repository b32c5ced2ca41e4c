#pragma once

#include "floor/furniture/furniture.h"

namespace gleanwick {

/// A piece that swallows all the trash of its room at once, and then stays full until the day ends.
class TrashCan : public Furniture {
public:
    void DayEnded() override;
    void RightClick(Vec2 clickPos) override;
    void MouseEnter() override;
    void MouseExit() override;
    void PlaceAt(Vec2 position) override;
    /// Its bubble tells how to use it instead.
    void CheckTooltips(bool /*mouseIsIn*/) override {}

    void HighlightCan();
    void UnHighlightCan();
    bool IsFull() const { return isFull; }

    int communityPointsPerElement = 1;

protected:
    void Build(const FurnitureTemplate& design) override;
    void OnDestroy() override;

private:
    void SetFull(bool full);
    void CheckBinState();

    Handle<SpriteRenderer> fullLook;
    bool isFull = false;
};

} // namespace gleanwick

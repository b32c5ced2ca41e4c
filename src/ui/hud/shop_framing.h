#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/base/math.h"

#include <vector>

namespace gleanwick {

class Furniture;

/// Keeps the boxes that the player buys clear of the HUD: boxes that arrive while the player is away on a screen are
/// brought into the clear when the shop floor comes back.
class ShopFraming : public BrinBehaviour {
public:
    /// The part of the screen, in pixels, that the HUD along its edges leaves free.
    static Rect ClearOfHud();

    void AfterGameStart(BrinSaveGame& save) override;

protected:
    void LateUpdate() override;

private:
    /// Notes the boxes on the floor; the world rectangle of those that were not noted before.
    Rect NewBoxes();

    bool boxesNoted = false;
    std::vector<Handle<Furniture>> knownBoxes;
};

} // namespace gleanwick

#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "engine/base/math.h"

#include <vector>

namespace gleanwick {

class Furniture;

/// Keeps what the player must click on the shop floor clear of the HUD: the first view of a shop shows every room
/// button and the corner where boxes are delivered whole and clear of it, and boxes that arrive while the player is
/// away on a screen are brought into the clear when the shop floor comes back.
class ShopFraming : public BrinBehaviour {
public:
    /// The part of the screen, in pixels, that the HUD along its edges leaves free.
    static Rect ClearOfHud();

    void AfterGameStart(BrinSaveGame& save) override;

protected:
    void LateUpdate() override;

private:
    /// The world rectangle of what the first view must show.
    static Rect FirstViewTargets();
    /// Notes the boxes on the floor; the world rectangle of those that were not noted before.
    Rect NewBoxes();

    bool firstViewPending = false;
    std::vector<Handle<Furniture>> knownBoxes;
};

} // namespace gleanwick

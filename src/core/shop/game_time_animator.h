#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

class Animator;

/// Drives the Animator of its object by game time.
class GameTimeAnimator : public Component {
public:
    /// For a figure that only idles: it also holds still while `ShopManager::HoldsStill`.
    bool restsWithTheShop = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Handle<Animator> animator;
};

} // namespace gleanwick

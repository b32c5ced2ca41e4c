#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

class Animator;

/// Drives the Animator of its object by game time.
class GameTimeAnimator : public Component {
protected:
    void OnEnable() override;
    void Update() override;

private:
    Handle<Animator> animator;
};

} // namespace gleanwick

#pragma once

#include "engine/scene/routine.h"

namespace gleanwick {

/// Waits in game time, which runs with the game speed and stands still while the open shop is paused.
/// It lasts at least one frame.
class WaitForGameSeconds final : public Wait {
public:
    explicit WaitForGameSeconds(float seconds) : waitUntilTime(seconds) {}

private:
    bool IsOver() override;

    float waitUntilTime;
};

} // namespace gleanwick

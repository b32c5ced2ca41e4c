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

/// The next frame, for what moves with game time: the game's loop is asked for it only while the game clock runs, so
/// that a paused shop can rest.
class NextGameFrame final : public Wait {
    bool IsOver() override { return true; }
    std::optional<double> OverIn() const override;
};

} // namespace gleanwick

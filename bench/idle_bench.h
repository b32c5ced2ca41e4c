#pragma once

#include "samples.h"
#include "support/game_test.h"

namespace gleanwick {

/// The game in a real window at rest: the main menu, a furnished shop before it opens, and a full shop at speed 0.
class IdleBench : public GameTest {
public:
    /// One whole redraw of the main menu in software, off screen.
    Samples TimeMenuFrames();
    /// The share of a core that the process computes while the game's own loop runs a shop that has not opened yet.
    double ShopBeforeOpeningCpuPercent();

private:
    void TestBody() override {}
};

/// Runs the game's own loop, in its window, until it has settled and the span after that has been measured. Returns
/// the share of a core that the whole process computed meanwhile.
double RunLoopCpuPercent(Engine& engine);

} // namespace gleanwick

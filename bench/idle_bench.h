#pragma once

#include "samples.h"
#include "support/game_test.h"
#include "window_bench.h"

namespace gleanwick {

/// The game in a real window at rest: the main menu, a furnished shop before it opens, and a full shop at speed 0.
class IdleBench : public GameTest {
public:
    /// One whole redraw of the main menu in software, off screen.
    Samples TimeMenuFrames();
    /// The share of a core that the process computes while the game's own loop runs a shop that has not opened yet.
    double ShopBeforeOpeningCpuPercent();
    /// The game's own loop in a window of that size, at the main menu once its opening has settled.
    LoopFigures Menu(Vec2i window);
    /// The same in a furnished shop that has not opened yet.
    LoopFigures ShopBeforeOpening(Vec2i window);

private:
    void TestBody() override {}
};

/// Runs the game's own loop, in its window, until it has settled and the span after that has been measured. Returns
/// the share of a core that the whole process computed meanwhile.
double RunLoopCpuPercent(Engine& engine);

/// Throws unless the window has the size asked for and the screen is laid out for it.
void RequireWindowOf(Vec2i size);

} // namespace gleanwick

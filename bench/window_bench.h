#pragma once

#include "samples.h"

#include <chrono>
#include <functional>

namespace gleanwick {

class Engine;
namespace Graphics {
struct Counts;
}

/// What the pictures between two counts drew, on average.
struct PictureCounts {
    double pictures = 0;
    /// Pixels per picture.
    double drawnPixels = 0;
    double shownPixels = 0;
    double drawCalls = 0;
    double triangles = 0;
    double boxes = 0;

    static PictureCounts Between(const Graphics::Counts& before, const Graphics::Counts& after);
};

/// What the game's own loop cost over a span, in its window, once it had settled.
struct LoopFigures {
    /// In % of one core, on all threads: the game's process, and the X server's.
    double gamePercent = 0;
    double serverPercent = 0;
    double framesPerSecond = 0;
    double picturesPerSecond = 0;
    PictureCounts perPicture;
    /// Each frame's update, drawing and showing, without its rest.
    Samples frames;
    /// The most memory that the process held since `ForgetPeakMemory`.
    double peakMegabytes = 0;
};

/// Runs the game's loop as `Engine::Run` does, with `beforeFrame` before each frame, for the settling time and then
/// for the span that is measured.
LoopFigures MeasureLoop(Engine& engine, const std::function<void()>& beforeFrame, std::chrono::seconds settling);
/// The peak memory is counted from now on.
void ForgetPeakMemory();
/// Megabytes that the process holds at most since the last `ForgetPeakMemory`.
double PeakMegabytes();

} // namespace gleanwick

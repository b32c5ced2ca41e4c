/*
 * Keeps one set of clocks for the run, moved on by `Advance`; the frame's length, the seconds
 * since the start and the frame count are read straight from it. The wall clock and the
 * stopwatches follow the machine until `Simulate` sets a start, and from then on are worked out
 * from the frames' seconds. The machine clock that paces frames has a switch of its own, so either
 * can be tied to the frames without the other.
 */
#include "engine/base/time.h"

#include "engine/base/run_local.h"

#include <optional>
#include <utility>

namespace gleanwick {
namespace {

using FractionalSeconds = std::chrono::duration<double>;

struct Clocks {
    float deltaTime = 0;
    double sinceStart = 0;
    std::int64_t frameCount = 0;
    std::chrono::steady_clock::time_point frameBegan = std::chrono::steady_clock::now();
    std::optional<WallClock::TimePoint> simulatedStart;
    /// While the machine's clock is kept with the frames: where it stood, and the frames' time then.
    std::optional<std::pair<std::chrono::steady_clock::time_point, double>> keptSince;
};

RunLocal<Clocks> clocks;

double MonotonicSeconds() {
    if (WallClock::IsSimulated()) return clocks->sinceStart;
    return FractionalSeconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

FrameClock::time_point FrameClock::now() {
    return time_point(std::chrono::duration_cast<duration>(FractionalSeconds(clocks->sinceStart)));
}

float Time::DeltaTime() {
    return clocks->deltaTime;
}

double Time::SinceStart() {
    return clocks->sinceStart;
}

std::int64_t Time::FrameCount() {
    return clocks->frameCount;
}

std::chrono::steady_clock::time_point Time::FrameBegan() {
    return clocks->frameBegan;
}

std::chrono::steady_clock::time_point Time::MachineNow() {
    if (!clocks->keptSince) return std::chrono::steady_clock::now();
    const auto& [stood, sinceStart] = *clocks->keptSince;
    // Kept at a moment T with 10 frame seconds gone, the clock reads T plus 0.5 s once
    // `SinceStart` is 10.5, however long that really took.
    return stood + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       FractionalSeconds(clocks->sinceStart - sinceStart));
}

void Time::KeepMachineClockWithFrames(bool isKept) {
    // A second call with the same value must not take a new anchor, or the kept clock would jump
    // to the real one.
    if (isKept == clocks->keptSince.has_value()) return;
    if (isKept) {
        clocks->keptSince.emplace(std::chrono::steady_clock::now(), clocks->sinceStart);
    } else {
        clocks->keptSince.reset();
    }
}

void Time::Advance(float seconds) {
    clocks->deltaTime = seconds;
    clocks->sinceStart += seconds;
    ++clocks->frameCount;
    // Comes last: a kept machine clock is worked out from `sinceStart`, which must already be that
    // of the new frame.
    clocks->frameBegan = MachineNow();
}

WallClock::TimePoint WallClock::Now() {
    if (!IsSimulated()) return std::chrono::system_clock::now();
    return *clocks->simulatedStart + std::chrono::round<TimePoint::duration>(FractionalSeconds(clocks->sinceStart));
}

std::tm WallClock::ToLocal(TimePoint time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    (IsSimulated() ? gmtime_r : localtime_r)(&seconds, &parts);
    return parts;
}

void WallClock::Simulate(TimePoint start) {
    clocks->simulatedStart = start;
}

bool WallClock::IsSimulated() {
    return clocks->simulatedStart.has_value();
}

void Stopwatch::Restart() {
    startedAt = MonotonicSeconds();
}

double Stopwatch::Seconds() const {
    return MonotonicSeconds() - startedAt;
}

} // namespace gleanwick

#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace gleanwick {

/// The frames' own clock, which `Time::SinceStart` reads: it runs with the machine's clock in the game's loop, and with
/// the frames alone when a player is simulated. Its time points are of a type of their own, so that they cannot be
/// mixed with the machine's.
struct FrameClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<FrameClock>;
    static constexpr bool is_steady = true;

    /// When this frame began.
    static time_point now();
};

/// Real time as the frames see it.
namespace Time {

/// Seconds that the last frame took.
float DeltaTime();
/// Seconds from the first frame to the start of this one.
double SinceStart();
std::int64_t FrameCount();
/// On the machine's own clock, when this frame began: `SinceStart` stands for that moment.
std::chrono::steady_clock::time_point FrameBegan();
/// The machine's own clock, by which frames are paced: the steady clock, unless kept with the frames.
std::chrono::steady_clock::time_point MachineNow();
/// While kept, the machine's clock goes on from where it stood with the frames alone, as though the game's own work
/// took no time, so that the rests that frames ask for are measured in the frames' time: a busy machine then changes
/// nothing that a test counts of them.
void KeepMachineClockWithFrames(bool isKept);

/// Starts the next frame. The engine calls it.
void Advance(float seconds);

} // namespace Time

/// The date and the time of day.
namespace WallClock {

using TimePoint = std::chrono::system_clock::time_point;

TimePoint Now();
/// In the player's time zone; a simulated clock lies in UTC.
std::tm ToLocal(TimePoint time);

/// For the rest of the run the wall clock starts at `start`, and it and all stopwatches move with the frames only.
void Simulate(TimePoint start);
bool IsSimulated();

} // namespace WallClock

/// Measures real time, also within a frame. It starts when it is made.
class Stopwatch {
public:
    Stopwatch() { Restart(); }

    void Restart();
    double Seconds() const;
    double Milliseconds() const { return Seconds() * 1000; }

private:
    double startedAt = 0;
};

} // namespace gleanwick

#include "engine/render/ambient_clock.h"

#include "engine/base/time.h"
#include "engine/render/screen.h"

#include <cmath>

namespace gleanwick {

namespace {

constexpr double BeatSeconds = std::chrono::duration<double>(AmbientClock::Beat).count();

std::int64_t LastBeat() {
    return static_cast<std::int64_t>(std::floor(Time::SinceStart() / BeatSeconds));
}

} // namespace

void AmbientClock::Advance(bool isHeld) {
    const std::int64_t now = LastBeat();
    seconds = Seconds();
    if (!isHeld && beat) seconds += static_cast<double>(now - *beat) * BeatSeconds;
    beat = now;
    if (!isHeld) Screen::StepsIn(static_cast<double>(now + 1) * BeatSeconds - Time::SinceStart());
}

double AmbientClock::Seconds() const {
    // A clock that never held stands where the time of the last beat puts it.
    return beat ? seconds : static_cast<double>(LastBeat()) * BeatSeconds;
}

} // namespace gleanwick

#include "core/persistence/file_time.h"

#include <algorithm>

namespace gleanwick {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::int64_t UnixEpoch = 116'444'736'000'000'000;
/// The year 2200. Any two moments from 1970 to then can be subtracted without overflow.
constexpr std::int64_t Latest = UnixEpoch + Ticks(std::chrono::years(230)).count();

} // namespace

std::int64_t FileTime::Now() {
    return From(WallClock::Now());
}

std::int64_t FileTime::From(WallClock::TimePoint time) {
    return UnixEpoch + std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count();
}

WallClock::TimePoint FileTime::ToTimePoint(std::int64_t fileTime) {
    return WallClock::TimePoint(Ticks(std::clamp(fileTime, UnixEpoch, Latest) - UnixEpoch));
}

} // namespace gleanwick

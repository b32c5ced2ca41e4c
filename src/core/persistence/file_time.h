#pragma once

#include "engine/base/time.h"

#include <cstdint>

namespace gleanwick {

/// The stored form of a moment: ticks of 100 ns since 1601, in UTC.
namespace FileTime {

std::int64_t Now();
/// Any value is safe: what the clock cannot hold is clamped.
WallClock::TimePoint ToTimePoint(std::int64_t fileTime);
std::int64_t From(WallClock::TimePoint time);

} // namespace FileTime

} // namespace gleanwick

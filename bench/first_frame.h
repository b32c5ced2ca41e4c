#pragma once

#include "samples.h"

#include <chrono>
#include <sys/types.h>

namespace gleanwick {

/// Starts the shipped program a few times on the display, and times each start until its first picture is shown.
Samples TimeFirstFrames();

/// How long a still screen is left to settle before its cost is measured, and over how long.
constexpr std::chrono::seconds IdleSettling{3};
constexpr std::chrono::seconds IdleSpan{5};

/// What a process has computed so far, on all of its threads.
double CpuSeconds(pid_t process);
/// The share of one core that a process computes over a span, on all of its threads.
double CpuPercent(pid_t process, std::chrono::seconds span);
/// That of the shipped program at the main menu of a fresh start, once it has settled.
double IdleMenuCpuPercent();

} // namespace gleanwick

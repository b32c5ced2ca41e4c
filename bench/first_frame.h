#pragma once

#include "samples.h"

namespace gleanwick {

/// Starts the shipped program a few times on the display, and times each start until its first picture is shown.
Samples TimeFirstFrames();

} // namespace gleanwick

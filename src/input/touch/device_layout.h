#pragma once

#include "engine/base/math.h"

namespace gleanwick {

/// The three arrangements of the screens.
enum class DeviceLayout { PC, Tablet, Phone };

/// Not the PC environment. Unlike the choice between phone and tablet, this holds for the whole run.
bool IsHandheld();
DeviceLayout HandheldLayoutFor(Vec2i screenSize);
DeviceLayout CurrentLayout();
/// How much larger than on a PC the controls should be, for a finger.
float ZoomOf(DeviceLayout layout);

} // namespace gleanwick

#pragma once

#include "ui/controls/widget.h"

namespace gleanwick {

/// A phone held sideways.
Widget Phone(Widget content);

} // namespace gleanwick

#pragma once

#include "engine/base/handle.h"
#include "engine/scene/routine.h"

namespace gleanwick {

class Element;

/// Takes an element's opacity evenly from one value to another, in real seconds.
Routine FadeElement(Handle<Element> element, float from, float to, float seconds);

} // namespace gleanwick

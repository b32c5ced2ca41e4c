/*
 * Sets the opacity once a frame, then lands exactly on the final value, at once if the duration is
 * zero.
 */
#include "ui/controls/fade.h"

#include "engine/base/time.h"
#include "engine/canvas/element.h"

namespace gleanwick {

Routine FadeElement(Handle<Element> element, float from, float to, float seconds) {
    for (float timer = 0; timer < seconds; timer += Time::DeltaTime()) {
        element->alpha = Lerp(from, to, timer / seconds);
        co_await NextFrame();
    }
    element->alpha = to;
}

} // namespace gleanwick

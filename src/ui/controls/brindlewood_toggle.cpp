/*
 * Hands each selection to `KeepInView`, which acts only for a gamepad.
 */
#include "ui/controls/brindlewood_toggle.h"

#include "ui/controls/brindlewood_scroll_rect.h"

namespace gleanwick {

void BrindlewoodToggle::OnSelect() {
    BrindlewoodScrollRect::KeepInView(*this);
}

} // namespace gleanwick

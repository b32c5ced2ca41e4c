/*
 * Shows options through the text's `Locale`, which is reused if present, so repeated calls do not
 * pile up components.
 */
#include "ui/controls/brindlewood_dropdown.h"

#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "localisation/terms/locale.h"

namespace gleanwick {

void BrindlewoodDropdown::ShowOption(Text& text, const std::string& option) {
    Locale* locale = text.Object().Get<Locale>();
    (locale ? *locale : text.Object().Add<Locale>(option)).SetTerm(option);
}

} // namespace gleanwick

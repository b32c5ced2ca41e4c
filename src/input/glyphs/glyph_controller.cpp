/*
 * Looks up an action's glyph when attached and at each change of input type, and hides the object
 * when there is none.
 */
#include "input/glyphs/glyph_controller.h"

#include "engine/canvas/image.h"
#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"

namespace gleanwick {

void GlyphController::OnAttach() {
    BrinInput::AddInputTypeChangeListener(this, &GlyphController::Refresh);
    Refresh(BrinInput::GetInputType());
}

void GlyphController::Refresh(InputType) {
    const Sprite glyph = BrinInput::TryGetGlyph(actionReference);
    hasGlyph = static_cast<bool>(glyph);
    if (hasGlyph) Object().Get<Image>()->SetSprite(glyph);
    Object().SetActive(hasGlyph);
    // Raised last, so that a listener already finds the new HasGlyph and the new active state.
    OnRefreshed.Raise();
}

void GlyphController::ToggleVisibility(bool visible) {
    Object().Get<Image>()->SetEnabled(visible);
}

} // namespace gleanwick

/*
 * Sets a Text's font and picture folder from the language and the clear-font setting; FontSwitcher
 * does so when enabled and again at each language change.
 */
#include "localisation/terms/font_switcher.h"

#include "core/persistence/game_settings.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "localisation/terms/brin_loca.h"

namespace gleanwick {

void ApplyLanguageFont(Text& text) {
    const bool isClear = GameSettings::Instance().general.ClearFont;
    text.SetFont(isClear ? BrinLoca::ClearFont() : BrinLoca::NormalFont());
    text.SetSpriteFolder(isClear ? BrinLoca::ClearSprite() : BrinLoca::NormalSprite());
}

void FontSwitcher::SetFont() {
    if (!textElement) textElement = Object().Get<Text>();
    ApplyLanguageFont(*textElement);
}

void FontSwitcher::OnEnable() {
    // The language may have changed while this was disabled and not listening, so the font is set
    // anew each time.
    SetFont();
    BrinLoca::OnLanguageChanged().Add(this, &FontSwitcher::SetFont);
}

void FontSwitcher::OnDisable() {
    BrinLoca::OnLanguageChanged().Remove(this);
}

} // namespace gleanwick

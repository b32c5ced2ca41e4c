/*
 * Turns a term into the shown text: the SetTerm overloads end in the one with a fallback, which
 * stores the trimmed term and the language, picks the font, asks BrinLoca with the collected
 * parameters and writes the result. Retranslate repeats this from the stored Term, and between
 * OnEnable and OnDisable it is subscribed to the language change. isUntranslated marks text from
 * SetUntranslated: Retranslate then renews only the font, and the component no longer takes a term
 * from the element's text by itself. The next SetTerm ends that state.
 */
#include "localisation/terms/locale.h"

#include "core/persistence/game_settings.h"
#include "engine/base/utf8.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"
#include "input/actions/brin_input.h"
#include "localisation/terms/brin_loca.h"
#include "localisation/terms/font_switcher.h"

namespace gleanwick {

void Locale::SetTerm(std::string_view term) {
    SetTerm(term, term);
}

void Locale::SetTerm(std::string_view term, std::string_view fallback) {
    // Callers may pass views of Term or of the element's own text, both of which change below.
    const std::string fallbackText(fallback);
    // Tested before Term is assigned below, since term may be a view of Term and could then no
    // longer be read.
    const bool isDash = term == "-";
    std::string trimmed(Utf8::Trim(term));

    Text& text = TextElement();
    isUntranslated = false;
    if (trimmed.empty()) {
        text.SetText(fallbackText);
        return;
    }
    Term = std::move(trimmed);
    lastLanguage = GameSettings::Instance().general.Language;
    if (isDash) {
        text.SetText(fallbackText);
        return;
    }

    ApplyLanguageFont(text);
    // Has to run before Translate, which is given the same parameters.
    if (replaceInputButtons) FillGlyphParameters();
    const std::string translation = BrinLoca::Translate(Term, fallbackText, parameters);
    text.SetText(translation.empty() ? "[EMPTY]: " + Term : translation);
}

void Locale::SetTerm(std::string_view term, const LocaParameters& newParameters) {
    SetTerm(term, term, newParameters);
}

void Locale::SetTerm(std::string_view term, std::string_view fallback, const LocaParameters& newParameters) {
    for (const auto& [key, value] : newParameters) {
        SetParameter(key, value);
    }
    SetTerm(term, fallback);
}

void Locale::SetTermWithParameter(std::string_view term, std::string key, std::string value) {
    SetParameter(std::move(key), std::move(value)).SetTerm(term);
}

void Locale::SetTermOnce(std::string_view term) {
    // Changed parameters alone do not count here; SetParameterAndTranslate shows them at once.
    if (Term != term || lastLanguage != GameSettings::Instance().general.Language) SetTerm(term);
}

Locale& Locale::SetParameter(std::string key, std::string value) {
    parameters.insert_or_assign(std::move(key), std::move(value));
    return *this;
}

Locale& Locale::SetParameterAndTranslate(std::string key, std::string value) {
    SetParameter(std::move(key), std::move(value)).Retranslate();
    return *this;
}

void Locale::Retranslate() {
    if (isUntranslated) {
        ApplyLanguageFont(TextElement());
    } else {
        SetTerm(Term);
    }
}

void Locale::SetUntranslated(std::string_view markup) {
    // Written before Term is cleared, so that markup may be a view of Term.
    TextElement().SetText(std::string(markup));
    ApplyLanguageFont(TextElement());
    Term.clear();
    isUntranslated = true;
}

void Locale::CheckTextField(std::string_view text) {
    if (BrinLoca::HasKey(text)) SetTerm(text);
}

void Locale::SetEmpty() {
    TextElement().SetText("");
}

void Locale::ForceMeshUpdate() {
    TextElement().ForceMeshUpdate();
}

Text& Locale::TextElement() {
    if (!textElement) textElement = Object().Get<Text>();
    return *textElement;
}

void Locale::Awake() {
    if (localizeFromText && !isUntranslated) SetTerm(TextElement().GetText());
}

void Locale::Start() {
    if (localizeFromText && !isUntranslated) SetTerm(TextElement().GetText());
}

void Locale::OnEnable() {
    if (localizeOnEnable) {
        // A component without a term adopts the element's text, so a label that reads "Menu/Start"
        // becomes the term "Menu/Start" when it is enabled.
        if (!isUntranslated && Utf8::Trim(Term).empty()) Term = TextElement().GetText();
        Retranslate();
    }
    BrinLoca::OnLanguageChanged().Add(this, &Locale::Retranslate);
}

void Locale::OnDisable() {
    BrinLoca::OnLanguageChanged().Remove(this);
}

void Locale::LateUpdate() {
    if (!continuousDetection || isUntranslated || TextElement().GetText() == lastText) return;
    CheckTextField(TextElement().GetText());
    // Read again after the check, which may have put a translation there. Remembering that result
    // keeps the next frame from checking it as new text.
    lastText = TextElement().GetText();
}

void Locale::FillGlyphParameters() {
    for (const InputGlypMapping& mapping : inputMappings) {
        // An action without a glyph leaves its parameter as it was.
        if (std::string glyph = BrinInput::TryGetGlyphMarkup(mapping.InputAction); !glyph.empty()) {
            SetParameter(mapping.Variable, std::move(glyph));
        }
    }
}

} // namespace gleanwick

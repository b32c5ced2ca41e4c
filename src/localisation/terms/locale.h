#pragma once

#include "engine/scene/component.h"
#include "localisation/terms/brin_language.h"
#include "localisation/terms/loca_parameters.h"

#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class Text;

/// Fills the placeholder "{Variable}" with the picture of the key or button for an input action.
struct InputGlypMapping {
    std::string Variable;
    std::string InputAction;
};

/// Shows a term in the Text beside it, in the language's font, and again whenever the language changes.
class Locale : public Component {
public:
    explicit Locale(std::string term = {}) : Term(std::move(term)) {}

    /// An unknown term shows as itself.
    void SetTerm(std::string_view term);
    /// A blank term or "-" shows the fallback.
    void SetTerm(std::string_view term, std::string_view fallback);
    void SetTerm(std::string_view term, const LocaParameters& newParameters);
    void SetTerm(std::string_view term, std::string_view fallback, const LocaParameters& newParameters);
    void SetTermWithParameter(std::string_view term, std::string key, std::string value);
    /// Does nothing while term and language are unchanged.
    void SetTermOnce(std::string_view term);

    /// Parameters stay until they are overwritten, also for later terms. See `BrinLoca::Verbatim` for outside text.
    Locale& SetParameter(std::string key, std::string value);
    Locale& SetParameterAndTranslate(std::string key, std::string value);
    void Retranslate();

    /// Shows markup that is no term (a number, `Literal(typedName)`) until the next `SetTerm`.
    void SetUntranslated(std::string_view markup);

    /// Takes the text as the new term if it is one.
    void CheckTextField(std::string_view text);
    /// Shows nothing but keeps the term.
    void SetEmpty();
    void ForceMeshUpdate();

    Text& TextElement();

    std::string Term;
    bool localizeOnEnable = true;
    /// The Text's own content is the term.
    bool localizeFromText = false;
    /// Any term that something else writes into the Text is translated by the end of the frame.
    bool continuousDetection = false;
    bool replaceInputButtons = false;
    std::vector<InputGlypMapping> inputMappings;
    /// Found on the same object unless it is set.
    Handle<Text> textElement;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void FillGlyphParameters();

    BrinLanguage lastLanguage = BrinLanguage::None;
    LocaParameters parameters;
    std::string lastText;
    bool isUntranslated = false;
};

} // namespace gleanwick

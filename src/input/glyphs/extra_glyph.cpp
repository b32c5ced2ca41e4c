#include "input/glyphs/extra_glyph.h"

#include "input/actions/brin_input.h"
#include "ui/controls/widgets.h"

namespace gleanwick {
namespace {
constexpr float GlyphSize = 36;
}

ExtraGlyph::ExtraGlyph(std::string labelTerm, std::string action, std::string additionalAction)
    : term(std::move(labelTerm)), actionReference(std::move(action)),
      additionalActionReference(std::move(additionalAction)) {}

void ExtraGlyph::OnAttach() {
    Row(Icon({}, GlyphSize).As(icon), Icon({}, GlyphSize).As(additionalIcon).Hidden(), Label(term).FontSize(22))
        .Gap(6)
        .Hidden()
        .BuildInto(Object());
}

void ExtraGlyph::ChangeIcon(const Sprite& glyph) {
    icon->SetSprite(glyph);
}

void ExtraGlyph::ChangeAdditionalIcon(const Sprite& glyph) {
    additionalIcon->SetSprite(glyph);
    additionalIcon->Object().SetActive(static_cast<bool>(glyph));
}

void ExtraGlyph::Refresh() {
    const Sprite glyph = BrinInput::TryGetGlyph(actionReference);
    if (glyph) ChangeIcon(glyph);
    ChangeAdditionalIcon(BrinInput::TryGetGlyph(additionalActionReference));
    Object().SetActive(static_cast<bool>(glyph));
}

} // namespace gleanwick

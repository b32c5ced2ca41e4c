/*
 * Builds a row of up to two key glyphs and a label, and fills it with the pictures that BrinInput
 * has for two action names. The row starts hidden, and Refresh shows it or hides it again by
 * whether the first action has a glyph. A change of language runs Refresh too, but only while the
 * row is active.
 */
#include "input/glyphs/extra_glyph.h"

#include "engine/canvas/element.h"
#include "engine/canvas/image.h"
#include "input/actions/brin_input.h"
#include "localisation/terms/brin_loca.h"
#include "ui/controls/widgets.h"

namespace gleanwick {
namespace {
constexpr float GlyphSize = 36;

/// A key cap with a long name is wider than high.
void FitWidth(Image& image, const Sprite& glyph) {
    const Vec2 size = glyph.Size();
    // A sprite of 90 by 60 gives 36 * 1.5 = 54, and one of 40 by 60 stays at 36. The test for a
    // height above zero keeps the division valid for an empty size.
    const float width = size.y > 0 ? GlyphSize * std::max(1.0f, size.x / size.y) : GlyphSize;
    if (Element::Of(image.Object()).GetLayout().width != width) Element::Of(image.Object()).EditLayout().width = width;
}

} // namespace

ExtraGlyph::ExtraGlyph(std::string labelTerm, std::string action, std::string additionalAction)
    : term(std::move(labelTerm)), actionReference(std::move(action)),
      additionalActionReference(std::move(additionalAction)) {}

void ExtraGlyph::OnAttach() {
    Row(Icon({}, GlyphSize).As(icon), Icon({}, GlyphSize).As(additionalIcon).Hidden(), Label(term).FontSize(22))
        .Gap(6)
        .Hidden()
        .BuildInto(Object());
    // A key cap says the key's name in the player's language.
    BrinLoca::OnLanguageChanged().Add(this, [this] {
        if (Object().IsActiveSelf()) Refresh();
    });
}

void ExtraGlyph::ChangeIcon(const Sprite& glyph) {
    icon->SetSprite(glyph);
    FitWidth(*icon, glyph);
}

void ExtraGlyph::ChangeAdditionalIcon(const Sprite& glyph) {
    additionalIcon->SetSprite(glyph);
    FitWidth(*additionalIcon, glyph);
    additionalIcon->Object().SetActive(static_cast<bool>(glyph));
}

void ExtraGlyph::Refresh() {
    const Sprite glyph = BrinInput::TryGetGlyph(actionReference);
    // Without a glyph the icon keeps its old picture, which nobody sees because the row goes
    // inactive below.
    if (glyph) ChangeIcon(glyph);
    ChangeAdditionalIcon(BrinInput::TryGetGlyph(additionalActionReference));
    Object().SetActive(static_cast<bool>(glyph));
}

} // namespace gleanwick

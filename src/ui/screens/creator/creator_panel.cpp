/*
 * Holds what the creator's tabs share: tiles with a picture, a row of colour swatches and the link
 * to the look under edit. A subclass builds ColorRow first, then fills it with ShowColors and
 * ticks a swatch with MarkColor. Each panel listens to the creator's event but refreshes only
 * while it is active.
 */
#include "ui/screens/creator/creator_panel.h"

#include "core/collections/collection_extensions.h"
#include "input/touch/device_layout.h"
#include "ui/controls/brindlewood_button.h"
#include "ui/controls/look_image.h"
#include "ui/controls/widgets.h"
#include "ui/screens/creator/character_creator_ui.h"

namespace gleanwick {
namespace {

constexpr float HintSize = 40;

float SwatchSize() {
    return IsHandheld() ? 78 : 48;
}

} // namespace

Vec2 WardrobeSize() {
    return IsHandheld() ? Vec2{1280, 620} : Vec2{880, 590};
}

Widget GamepadHint(std::string action) {
    // The place is kept, so that nothing shifts when the player picks up a gamepad.
    return Stack(ActionGlyph(std::move(action), HintSize)).Named("Hint").Size(HintSize + 8, HintSize).Centered();
}

CreatorPanel::CreatorPanel(CharacterCreatorUI* owner) : creator(*owner) {
    // A hidden panel skips the work of redrawing its pictures; ShowCategory refreshes it when it
    // is opened.
    creator.onDefinitionUpdated.Add(this, [this] {
        if (IsActiveAndEnabled()) Refresh();
    });
}

NpcVisualDefinition& CreatorPanel::Look() const {
    return creator.Look();
}

Widget CreatorPanel::ChoiceTile(std::string name, const LookView& view, Choice& choice) {
    return Tile(std::move(name), Widget("Picture").Add<LookImage>(view).As(choice.picture).Fill({3, 3, 3, 3}))
        .As(choice.button);
}

// Building this row fills the four handles that ShowColors uses, so it has to come before the
// first call of that.
Widget CreatorPanel::ColorRow() {
    return Row(GamepadHint("Interface/PreviousColor").As(previousColorGlyph), Row().Gap(8).As(colorsContainer),
               GamepadHint("Interface/NextColor").As(nextColorGlyph))
        .Named("Colors")
        .Gap(4)
        .Centered()
        .Height(SwatchSize() + 8)
        .As(colorsMainContainer)
        .Hidden();
}

void CreatorPanel::ShowColors(const std::vector<Color>& colors, const std::function<void(int)>& choose) {
    colorsContainer->DestroyChildren();
    // The list gets its full size before any swatch is built, because the widgets fill handles
    // inside it and it must not move meanwhile. The old ticks are gone as well, so MarkColor has
    // to follow.
    colorButtons.assign(colors.size(), {});
    for (size_t i = 0; i < colors.size(); ++i) {
        Hotspot("Color" + std::to_string(i), Icon("ui/creator/chosen", 28).As(colorButtons[i].tick).Hidden())
            .OnPlate(colors[i], PlateShape::Pill())
            .Size(SwatchSize())
            .Centered()
            .As(colorButtons[i].button)
            .OnClick(this, [choose, i] { choose(static_cast<int>(i)); })
            .Build(*colorsContainer);
    }
    colorsMainContainer->SetActive(!colors.empty());
    // With a single colour there is nothing to step to, so the hints are hidden.
    previousColorGlyph->SetActive(colors.size() > 1);
    nextColorGlyph->SetActive(colors.size() > 1);
}

void CreatorPanel::MarkColor(int place) {
    // Kept even when no swatch has that place; StepColor checks the range before it uses the
    // value.
    currentColorIndex = place;
    for (int i = 0; const Swatch& swatch : colorButtons) {
        swatch.tick->SetActive(i++ == place);
    }
}

// Clicks the swatch instead of calling the choice itself, so a gamepad takes the same path as a
// mouse. If none is ticked, a step of 1 starts from place 0 and picks place 1.
void CreatorPanel::StepColor(int step) {
    if (colorButtons.empty()) return;
    const int from = currentColorIndex >= 0 && currentColorIndex < std::ssize(colorButtons) ? currentColorIndex : 0;
    const int next = CollectionExtensions::GetNewIndexByStep(colorButtons, from, step);
    colorButtons[static_cast<size_t>(next)].button->Click();
}

} // namespace gleanwick

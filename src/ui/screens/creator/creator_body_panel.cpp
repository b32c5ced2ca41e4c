/*
 * Offers each body type as a tile that shows the current look with that body, and the skin tones
 * as the row of colours. A click writes straight into the shared look and then calls
 * CharacterHasChanged, which leads back to Refresh to redraw the tiles and move the marks. The row
 * of tones never changes, so OnAttach fills it once.
 */
#include "ui/screens/creator/creator_body_panel.h"

#include "customers/looks/look_assets.h"
#include "customers/looks/npc_visual_definition.h"
#include "engine/base/enum_names.h"
#include "ui/controls/brindlewood_button.h"
#include "ui/controls/look_image.h"
#include "ui/controls/widgets.h"
#include "ui/screens/creator/character_creator_ui.h"

namespace gleanwick {
namespace {

// The order on screen. A swatch's place is an index into this array, which ChooseSkinTone and
// Refresh both rely on.
constexpr std::array<NpcSkinTone, NpcSkinToneCount> SkinTonesInRow{
    NpcSkinTone::Pale, NpcSkinTone::Pinkish, NpcSkinTone::White, NpcSkinTone::BrownLight, NpcSkinTone::BrownDark};

} // namespace

void CreatorBodyPanel::OnAttach() {
    std::vector<Widget> tiles;
    for (const auto& [bodyType, name] : EnumEntries<NpcBodyType>()) {
        // The enum's value is the index of the button, and Refresh casts the index back, so the
        // values must run from 0 without gaps.
        tiles.push_back(ChoiceTile(std::string(name), {.height = 4.1f}, bodyButtons[static_cast<size_t>(bodyType)])
                            .Size(264, 396)
                            .OnClick(this, [this, bodyType] { ChooseBody(bodyType); }));
    }
    Row(tiles).Centered().Grow().Build(Object());
    ColorRow().Build(Object());

    std::vector<Color> colors;
    for (const NpcSkinTone tone : SkinTonesInRow) {
        colors.push_back(LookAssets::Get().skinTones.At(tone));
    }
    ShowColors(colors, [this](int place) { ChooseSkinTone(place); });
}

void CreatorBodyPanel::Refresh() {
    // A copy, so that trying on the other bodies doesn't alter the look itself.
    NpcVisualDefinition trial = Look();
    for (size_t i = 0; i < bodyButtons.size(); ++i) {
        trial.bodyType = static_cast<NpcBodyType>(i);
        bodyButtons[i].picture->ApplyLookState(trial, CustomerLookLayerState::Normal);
        bodyButtons[i].button->SetChosen(trial.bodyType == Look().bodyType);
    }
    // A tone that isn't in the row gives a place one past the last swatch, and MarkColor then
    // ticks none.
    MarkColor(static_cast<int>(std::ranges::find(SkinTonesInRow, Look().skinTone) - SkinTonesInRow.begin()));
}

void CreatorBodyPanel::ChooseBody(NpcBodyType bodyType) {
    Look().bodyType = bodyType;
    creator.CharacterHasChanged();
}

void CreatorBodyPanel::ChooseSkinTone(int place) {
    Look().skinTone = SkinTonesInRow[static_cast<size_t>(place)];
    creator.CharacterHasChanged();
}

} // namespace gleanwick

/*
 * Builds two framed pictures: a speaker's portrait and a captioned photo. The portrait draws the
 * player from the look in the savegame and everybody else from a sprite found by name, then sets
 * either on the same kind of plate.
 */
#include "ui/screens/dialogue/portraits.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "customers/stories/story_character.h"
#include "ui/controls/look_image.h"
#include "ui/controls/widgets.h"

namespace gleanwick {
namespace {

/// The part of a person that the characters' drawn portraits show.
constexpr LookView HeadAndShoulders{LookJoint::Head, {0, 0.58f}, 2.25f};

Widget Shopkeeper() {
    return Widget("Look").Add<LookImage>(HeadAndShoulders).Edit<LookImage>([](LookImage& image) {
        // With no look saved, the image stays as it was added.
        if (const auto& look = Game().saveManager->Savegame()->metaData.look) {
            image.ApplyLookState(*look, CustomerLookLayerState::Normal);
        }
    });
}

} // namespace

Widget Portrait(const StoryCharacter& character, float size) {
    Widget face = character.IsPlayer() ? Shopkeeper() : Art(std::string(character.uiSprite.Name()));
    // The face gives up one outline's width on each side, so the plate's edge still shows around
    // it.
    return Stack(face.Size(size - 2 * Theme::Outline))
        .Named("Portrait")
        .Size(size)
        .Centered()
        .OnPlate(Palette::Lighter(character.IsPlayer() ? Palette::Gold : Palette::Sky), {.radius = size / 5, .lip = 0});
}

Widget Polaroid(float pictureSize) {
    // The border grows with the picture in whole units: 200 / 16 is 12.5, which rounds to 13.
    const float border = std::round(pictureSize / 16);
    return Column(Stack(Icon({}, pictureSize),
                        Widget("Edge").OnPlate(Palette::Ink.WithAlpha(0), {.radius = 3, .lip = 0}).Fill(-1.5f)),
                  Heading().Centered().MaxLines(1).MaxWidth(pictureSize))
        .Named("Polaroid")
        .Gap(border)
        .Padding(border)
        .OnPlate(Theme::Field, {.radius = 8, .lip = 5});
}

} // namespace gleanwick

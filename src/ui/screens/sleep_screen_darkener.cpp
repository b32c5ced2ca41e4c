/*
 * Dims the end-of-day screen with a plate laid over it and changes the main volume. The buttons
 * step through ChangeBrightness and ChangeVolume, which click, clamp and apply the result at once.
 * Brightness travels with the save game, while the volume belongs to the game-wide settings.
 * OnAttach must have built the plate before GameStart sets its opacity.
 */
#include "ui/screens/sleep_screen_darkener.h"

#include "core/persistence/brin_save_game.h"
#include "core/persistence/game_settings.h"
#include "input/touch/handheld_helpers.h"
#include "ui/audio/audio_extensions.h"
#include "ui/controls/widgets.h"

namespace gleanwick {
namespace {

// Saves hold the brightness under this key; under another name it would not be found and would
// start at full.
constexpr const char* BrightnessKey = "SleepMonitorBrightness";
constexpr const char* sfxClick = "menu/sleep_click";

} // namespace

void SleepScreenDarkener::OnAttach() {
    const auto control = [this](const char* name, const char* icon, void (SleepScreenDarkener::*action)()) {
        return IconButton(name, icon, 54).Add<FingerSized>().Silent().OnClick(this, action);
    };
    Stack(Panel(Column(Row(control("Darker", "ui/minus", &SleepScreenDarkener::Darker), Icon("ui/sun"),
                           control("Brighter", "ui/plus", &SleepScreenDarkener::Brighter)),
                       Row(control("Quieter", "ui/minus", &SleepScreenDarkener::Quieter), Icon("ui/speaker"),
                           control("Louder", "ui/plus", &SleepScreenDarkener::Louder)))
                    .Gap(10))
              .Padding(16)
              .InCorner(Anchors::BottomRight),
          Widget("Overlay").OnPlate(Color::Clear(), PlateShape::Flat()).IgnoresPointer().Fill().MayOverlap().As(image))
        .BuildInto(Object());
}

void SleepScreenDarkener::GameStart(BrinSaveGame& save) {
    const int* stored = save.extras.Find(BrightnessKey);
    SetBrightness(stored ? *stored : FullBrightness);
}

void SleepScreenDarkener::SaveGame(BrinSaveGame& save) {
    save.extras[BrightnessKey] = brightness;
}

void SleepScreenDarkener::ChangeBrightness(int step) {
    AudioExtensions::PlayOnce(sfxClick);
    SetBrightness(brightness + step);
}

void SleepScreenDarkener::ChangeVolume(float step) {
    AudioExtensions::PlayOnce(sfxClick);
    AudioSettings& audio = GameSettings::Instance().audio;
    audio.mainVolume = Clamp01(audio.mainVolume + step);
    audio.ApplySettings();
}

void SleepScreenDarkener::SetBrightness(int value) {
    // The lowest step is 1, not 0, so the plate never turns fully opaque. Brightness 10 gives an
    // opacity of 0, 3 gives 0.7 and 1 gives 0.9. Without the cast, 3 / 10 would be 0 and the
    // screen would go black.
    brightness = Clamp(value, 1, FullBrightness);
    image->color.a = 1 - static_cast<float>(brightness) / FullBrightness;
}

} // namespace gleanwick

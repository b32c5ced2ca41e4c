/*
 * Covers the screen with one layer whose opacity and colour follow a single amount from 0 to 1.
 * Covering begins by setting the style and text and marking the game state, then a routine moves
 * the amount frame by frame. The round trip releases the state once the screen is clear, while a
 * separate fade-out releases it as it starts.
 */
#include "ui/screens/fullscreen_fade.h"

#include "core/lifecycle/game_manager.h"
#include "core/state/state_manager.h"
#include "engine/base/time.h"
#include "engine/base/utf8.h"
#include "localisation/terms/locale.h"
#include "ui/controls/widgets.h"

namespace gleanwick {

void FullscreenFade::OnAttach() {
    Stack(Title().FontSize(64).TextColor(Palette::Cream).Centered().Width(1400).At(Anchors::Center).As(locale))
        .Named("Layer")
        .OnPlate(style.startColor, PlateShape::Flat())
        .BlocksPointer()
        .OnCanvas(CanvasOrder::Fade)
        .As(group)
        .As(image)
        .Hidden()
        .Build(Object());
}

void FullscreenFade::SceneAwake() {
    Game().fullscreenFade = this;
}

void FullscreenFade::FadeInAndOut(const std::string& text, Callback onDone, Callback onBlack,
                                  const FadeStyle& fadeStyle) {
    StopAllRoutines();
    Begin(fadeStyle, text);
    StartRoutine(Sequence(std::move(onDone), std::move(onBlack)));
}

void FullscreenFade::FadeIn(const FadeStyle& fadeStyle, const std::string& text) {
    Begin(fadeStyle, text);
    plainFade.Stop();
    plainFade = StartRoutine(Fade(0, 1));
}

void FullscreenFade::FadeOut() {
    group->Object().SetActive(true);
    Game().stateManager->gameState.Remove(GameState::Fade);
    plainFade.Stop();
    plainFade = StartRoutine(Uncover());
}

void FullscreenFade::Begin(const FadeStyle& fadeStyle, const std::string& text) {
    style = fadeStyle;
    const bool hasText = !Utf8::Trim(text).empty();
    if (hasText) locale->SetTerm(text, text);
    // Without this, a fade with no text would show the words left by the one before.
    locale->Object().SetActive(hasText);

    Game().stateManager->gameState.Push(GameState::Fade);
    group->Object().SetActive(true);
    Cover(0);
}

// A callback that fails must not leave the screen covered.
Routine FullscreenFade::Sequence(Callback onDone, Callback onBlack) {
    co_await Fade(0, 1);
    // The wait is split around the callback: with 1 second, half passes before it and half after.
    co_await WaitForSeconds(style.waitTime / 2);
    if (onBlack && GameManager::GameIsRunning) Contain(onBlack);
    co_await WaitForSeconds(style.waitTime / 2);
    co_await Uncover();
    Game().stateManager->gameState.Remove(GameState::Fade);
    if (onDone && GameManager::GameIsRunning) onDone();
}

Routine FullscreenFade::Fade(float from, float to) {
    isFading = true;
    // Time is added before drawing, so the first frame already moves: at 0.25 s a frame, a 1 s
    // fade draws 0.25, 0.5, 0.75 and 1 before easing. A duration of 0 skips the loop and its
    // division.
    for (float timer = 0; timer < style.fadeDuration;) {
        timer += Time::DeltaTime();
        Cover(Lerp(from, to, EasingUtility::EaseFromFunction(Clamp01(timer / style.fadeDuration), style.easingMode)));
        co_await NextFrame();
    }
    Cover(to);
    isFading = false;
}

Routine FullscreenFade::Uncover() {
    co_await Fade(1, 0);
    group->Object().SetActive(false);
}

void FullscreenFade::Cover(float amount) {
    group->alpha = amount;
    image->color = Lerp(style.startColor, style.fullscreenColor, amount);
}

// The menus have no layer to fade.
void ScreenFadeOnActive::OnEnable() {
    if (!Game().fullscreenFade) return;
    // Starting from the same colour at zero alpha keeps the blend from passing through another
    // tint.
    Game().fullscreenFade->FadeIn({easingMode, fadeToColor.WithAlpha(0), fadeToColor, fadeDuration}, LocaleToShow);
}

void ScreenFadeOnActive::OnDisable() {
    // The running check comes first, so Game() is not reached once the game has stopped.
    if (GameManager::GameIsRunning && Game().fullscreenFade) Game().fullscreenFade->FadeOut();
}

} // namespace gleanwick

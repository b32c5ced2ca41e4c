/*
 * Plays the credits in a routine that starts whenever the object is enabled: it rebuilds the
 * entries, fades them in, scrolls them, fades them out and returns to the main menu. Two flags
 * link the input to the routine. OfferSkip sets canSkip once the text has moved, Skip then sets
 * skipNow, and the scroll loop stops on it, so a skipped run still fades out and leaves through
 * Ended.
 */
#include "ui/menus/credits_ui.h"

#include "core/lifecycle/game_manager.h"
#include "core/state/state_manager.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas_events.h"
#include "input/actions/brin_input.h"
#include "input/navigation/navigation_group.h"
#include "input/touch/handheld_helpers.h"
#include "ui/controls/fade.h"
#include "ui/controls/widgets.h"
#include "ui/menus/main_menu_manager.h"

namespace gleanwick {
namespace {

constexpr float FirstMovement = 2;
constexpr float ShareBeforeSkip = 0.2f;

} // namespace

void CreditsUI::OnAttach() {
    settings = CreditsSettings::Load();
    Stack(
        Stack(Column().Named("Entries").Gap(24).Width(1100).At(Anchors::Top).As(container)).Clipped().As(creditsCanvas),
        Button("Skip", Row(ActionGlyph("Menu/Quit", 38), Label("Menu/Skip")).Gap(12))
            .InCorner(Anchors::BottomRight)
            .As(skipNowContainer)
            .OnClick(this, &CreditsUI::Skip))
        .OnPlate(Lerp(Palette::Ink, Palette::Plum, 0.3f).WithAlpha(0.93f), PlateShape::Flat())
        .BlocksPointer()
        .Appears(Entrance::Fade)
        .Add<ZoomOnHandheld>()
        .Navigable()
        .As(navigationGroup)
        .Hidden()
        .BuildInto(Object());
}

void CreditsUI::OnEnable() {
    // The same object plays the credits again and again, so what the last run left behind is reset
    // before the routine starts.
    canSkip = skipNow = false;
    creditsCanvas->alpha = skipNowContainer->alpha = 0;
    skipNowContainer->interactable = false;
    // Out of navigation too, so that the gamepad's pointer does not point at it before it shows.
    skipNowContainer->Object().SetActive(false);
    Game().stateManager->gameState.Push(GameState::Credits);
    CanvasEvents::Select(nullptr);
    StartRoutine(Play());
}

void CreditsUI::Update() {
    if (canSkip && BrinInput::KeyDown("Menu/Quit")) Skip();
}

void CreditsUI::Skip() {
    // A request made before skipping is offered is dropped and not remembered, because canSkip is
    // still false.
    skipNow = canSkip;
}

Routine CreditsUI::Play() {
    container->SetAnchoredPosition({});
    co_await NextFrame();
    container->Object().DestroyChildren();
    for (const auto& entry : settings.entries) {
        if (entry->CanBuild()) entry->Build(container->Object());
    }
    // The container's height depends on the entries just built, so a frame passes before it is
    // read.
    co_await NextFrame();

    // With nothing to show the height is zero, and the fades and waits are left out.
    if (container->Size().y > 0) {
        co_await FadeElement(creditsCanvas, 0, 1, fadeTime);
        co_await WaitForSeconds(delayBeforeScroll);
        co_await ScrollBy();
        co_await FadeElement(creditsCanvas, 1, 0, fadeTime);
        co_await WaitForSeconds(delayAfterCredits);
    }
    Ended();
}

Routine CreditsUI::ScrollBy() {
    float position = 0;
    while (position < container->Size().y && !skipNow) {
        container->SetAnchoredPosition({0, position});
        // Without forceSkip, a canvas 1000 high offers the skip only after the text has moved by
        // more than 200.
        const bool isFarEnough = forceSkip || position > ShareBeforeSkip * creditsCanvas->Size().y;
        if (position > FirstMovement && isFarEnough) OfferSkip();
        co_await NextFrame();
        // The speed follows from the height, so long and short credits take equally long. At 32
        // seconds, a height of 3200 moves by 100 a second.
        position += Time::DeltaTime() * container->Size().y / totalSecondsToDisplay;
    }
}

void CreditsUI::OfferSkip() {
    skipNowContainer->alpha = MoveTowards(skipNowContainer->alpha, 1, Time::DeltaTime());
    // The fade above goes on with each call, but what follows happens only on the first, when the
    // flag was still false.
    if (std::exchange(canSkip, true)) return;
    skipNowContainer->Object().SetActive(true);
    skipNowContainer->interactable = true;
    navigationGroup->TryRefreshSelection();
}

void CreditsUI::Ended() {
    Game().stateManager->gameState.Remove(GameState::Credits);
    Object().SetActive(false);
    MainMenuManager::Instance()->BackToMainMenu();
}

} // namespace gleanwick

/*
 * Builds two hidden layers, a gradient along the top and a dark plate, and shows them according to
 * the shop's state and speed. A state change restarts or ends the fade of the plate and refreshes
 * the gradient. UpdateTint derives everything from the current speed, so both events and Update
 * can call it at any time.
 */
#include "ui/hud/full_game_screen_colorizer.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/base/time.h"
#include "engine/render/draw_list.h"
#include "ui/controls/widgets.h"

namespace gleanwick {
namespace {

/// A soft band along the top, which leaves the shop's own colours alone.
class EdgeTint : public Graphic {
    void Draw(Painter& painter, const Rect& area, const Rect& /*content*/) override {
        constexpr float Depth = 190;
        // Here y grows upwards: with the area's top at 1080, the band begins at 890.
        const Color edge = painter.Tone(Palette::Lilac.WithAlpha(0.55f));
        painter.List().AddGradient({{area.min.x, area.max.y - Depth}, area.max}, edge.WithAlpha(0), edge);
    }
};

} // namespace

void FullGameScreenColorizer::OnAttach() {
    Widget("PauseTint")
        .Add<EdgeTint>()
        .Appears(Entrance::Fade)
        .OnCanvas(CanvasOrder::PauseTint)
        .As(paintShopImage)
        .Hidden()
        .Build(Object());
    Widget("Dusk")
        .OnPlate(darkColor, PlateShape::Flat())
        .BlocksPointer()
        .OnCanvas(CanvasOrder::Dusk)
        .As(image)
        .Hidden()
        .Build(Object());
}

void FullGameScreenColorizer::BeforeGameStart(BrinSaveGame& /*save*/) {
    Game().shopManager->onStateChanged.Add(this, &FullGameScreenColorizer::OnShopStateChanged);
    Game().shopManager->onGameSpeedChanged.Add(this, &FullGameScreenColorizer::UpdateTint);
}

void FullGameScreenColorizer::QuitGame() {
    BrinBehaviour::QuitGame();
    // Undoes both additions of BeforeGameStart, so that the shop manager no longer calls this
    // object once the game has been quit.
    Game().shopManager->onStateChanged.Remove(this);
    Game().shopManager->onGameSpeedChanged.Remove(this);
}

// The effective speed also changes without an event: when loading ends and when a fade or a screen goes.
void FullGameScreenColorizer::Update() {
    if (GameManager::GameIsRunning && !Game().shopManager->gameSpeedsLocked && !ShopManager::IsPaused()) UpdateTint();
}

void FullGameScreenColorizer::OnShopStateChanged() {
    // A fade that is still running has to stop first. Otherwise two routines would write the
    // plate's colour in turn when the shop's state changes twice within `fadeTime`.
    darkening.Stop();
    const bool isClosed = Game().shopManager->ShopIsClosed();
    image->Object().SetActive(isClosed);
    if (isClosed) darkening = StartRoutine(Darken());
    UpdateTint();
}

Routine FullGameScreenColorizer::Darken() {
    for (float timer = 0; timer < fadeTime; timer += Time::DeltaTime()) {
        image->color = Lerp(darkColor.WithAlpha(0), darkColor, timer / fadeTime);
        co_await NextFrame();
    }
    // The loop ends before the fraction reaches 1, so the full colour is set here. With a
    // `fadeTime` of 0 this is the only step.
    image->color = darkColor;
}

void FullGameScreenColorizer::UpdateTint() {
    paintShopImage->SetActive(!GameManager::IsPlatform(PlatformFlags::Beta) && ShopManager::GameSpeed() == 0);
}

} // namespace gleanwick

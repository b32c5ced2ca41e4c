/*
 * Builds the clock panel with its speed buttons and keeps both in step with the shop's day, state,
 * timer and speed. Clicks go to the shop manager, and its events come back to the handlers here,
 * which set what is shown. Update catches speed changes that raise no event. A new day stops the
 * clock and locks the speeds until OpenShop unlocks them, and the lock is held in the shop manager
 * as well as on the buttons.
 */
#include "ui/hud/time_ui.h"

#include "core/collections/string_extensions.h"
#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "input/glyphs/glyph_controller.h"
#include "input/navigation/navigation_group_manager.h"
#include "input/touch/device_layout.h"
#include "items/boxes/box_manager.h"
#include "localisation/terms/locale.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/widgets.h"
#include "ui/hud/day_dial.h"
#include "ui/tutorial/tutorial_disable_button.h"

namespace gleanwick {
namespace {

constexpr float LockedAlpha = 0.3f;

ShopManager& Shop() {
    return *Game().shopManager;
}

} // namespace

void TimeUI::OnAttach() {
    // What the HUD pins on the clock, such as the badge of a new event, is there before the panel, which would hide it.
    const std::vector<SceneObject*> pinned = Object().Children();
    Column(ClockPanel(), SpeedButtons()).Gap(12).AlignX(Align::Start).BuildInto(Object());
    // Moving them one after another puts them behind the new column in the list of children and
    // keeps their own order.
    for (SceneObject* child : pinned) {
        child->SetAsLastSibling();
    }
}

Widget TimeUI::ClockPanel() {
    // Both day buttons start hidden, and OnStateChanged decides when each one shows.
    const auto dayButton = [](const char* name, const char* term) {
        return Button(name, term).FontSize(25).Height(IsHandheld() ? 68 : 54).Padding({16, 0}).Appears().Hidden();
    };
    return Panel(Row(Widget("Dial").Add<DayDial>().Size(80),
                     Column(Caption("Game/HudDay").As(dayText),
                            Row(Label().Bold().FontSize(44).As(timeText).Grow(), Chip("Game/HudOpen").FontSize(21))
                                .Gap(10)
                                .As(timeHolder)
                                .Hidden(),
                            Label("Game/HudWaiting").Bold().FontSize(25).As(waitingText).Hidden(),
                            Label("Game/HudClosing").Bold().Named("Closing").As(closedText).Hidden(),
                            dayButton("OpenShop", "Game/HudOpenShop")
                                .Positive()
                                .Silent()
                                .As(openButton)
                                .OnClick(this, &TimeUI::OpenShop),
                            dayButton("EndDay", "Game/HudEndDay")
                                .Primary()
                                .As(closeButton)
                                .OnClick(this, &TimeUI::ClickOnCloseShop))
                         .Gap(2)
                         .Grow()))
        .Padding({18, 10})
        .MinWidth(356)
        .MinHeight(120);
}

// A handheld shows only the button of the current speed, which leads on to the next.
Widget TimeUI::SpeedButtons() {
    Widget row = Row().Named("Speeds").Gap(Theme::SmallGap);
    for (std::size_t index = 0; index < Speeds.size(); ++index) {
        const int speed = Speeds[index];
        // On a handheld the speed of the button does not matter, since a click moves on from the
        // current one. Elsewhere 0 goes through GameSpeedPause, which has its own sound.
        const auto click = [this, speed] {
            if (IsHandheld()) return CycleThroughGameSpeed();
            speed == 0 ? GameSpeedPause() : SetGameSpeed(speed);
        };
        // Each button is stored at the index of its speed, and OnGameSpeedChanged relies on the
        // two lists matching.
        row.With(Button(fmt::format("Speed{}", speed), Icon(fmt::format("ui/speed{}", speed), IsHandheld() ? 54 : 42))
                     .Size(IsHandheld() ? 104 : 64, IsHandheld() ? 78 : 54)
                     .Padding(0)
                     .Silent()
                     .As(speedButtons[index])
                     .OnClick(this, click));
    }
    return row.With(ActionGlyph("Game/GameSpeed0").As(gameSpeedGlyph));
}

void TimeUI::BeforeGameStart(BrinSaveGame& /*save*/) {
    Shop().onNextDay.Add(this, &TimeUI::OnNextDay);
    Shop().onShopTimerChanged.Add(this, &TimeUI::OnShopTimerChanged);
    Shop().onGameSpeedChanged.Add(this, &TimeUI::OnGameSpeedChanged);
}

void TimeUI::GameStart(BrinSaveGame& /*save*/) {
    Shop().onStateChanged.Add(this, &TimeUI::OnStateChanged);
    Game().stateManager->gameState.onStateChanged.Add(this, &TimeUI::OnGameStateChanged);
}

// Brings the whole panel up to date once, whatever the events have told so far. A shop that can
// open gets the start of a day, with the clock stopped and the speeds locked; any other gets its
// speeds unlocked.
void TimeUI::AfterGameStart(BrinSaveGame& /*save*/) {
    ShowDay();
    OnStateChanged();
    if (Shop().CanOpenShop(false)) {
        OnNextDay();
    } else {
        LockSpeeds(false);
    }
    // SetGameSpeed returns early when the speed is already right, so the buttons are lit here in
    // any case.
    OnGameSpeedChanged();
}

// The effective speed also changes without an event: when loading ends, when a fade or a screen goes, and when the
// shop has closed. Under a screen the chosen speed stays lit, since the clock goes on at it once the screen goes; a
// closed shop's clock has stopped for the day.
void TimeUI::Update() {
    if (!GameManager::GameIsRunning || Shop().gameSpeedsLocked) return;
    if (ShopManager::IsPaused() && !Shop().ShopIsClosed()) return;
    // OnGameSpeedChanged stores the new speed, so this runs once for each change and not on every
    // frame.
    if (highlightedSpeed != ShopManager::GameSpeed()) OnGameSpeedChanged();
}

void TimeUI::OpenShop() {
    // The button shows on CanOpenShop(true), but opening needs CanOpenShop(false), so a click on a
    // visible button can still be refused. It then points to the boxes in the store area and
    // leaves the day as it was.
    if (!Shop().CanOpenShop(false)) {
        Game().boxManager->ShowBoxesInStoreArea(true, true);
        AudioManager::ImpossibleSound();
        return;
    }
    // First, so that the points that the opening shows keep the gamepad while they are up.
    Game().navigationGroupManager->EnableVirtualCursor();
    Shop().OpenShop();
    LockSpeeds(false);
    SetGameSpeed(1);
    OnGameSpeedChanged();
}

void TimeUI::ClickOnCloseShop() {
    if (Shop().ShopIsClosed()) Shop().FinishDay();
}

// Before opening, this can turn the waiting text into the open button, as OnStateChanged asks
// CanOpenShop again. In other states nothing is refreshed.
void TimeUI::CustomersLeft() {
    if (Shop().ShopIsNotOpenYet()) OnStateChanged();
}

void TimeUI::SetGameSpeed(int speed) {
    // Compares with the effective speed, so choosing the speed that already runs neither reaches
    // the shop nor makes a sound.
    if (speed == ShopManager::GameSpeed()) return;
    Shop().SetGameSpeed(speed);
    // Speed 0 is silent here, which lets OnNextDay stop the clock without a sound; GameSpeedPause
    // plays its own.
    if (speed != 0) AudioExtensions::PlayOnce(Shop().SpeedSound(speed));
}

void TimeUI::GameSpeedPause() {
    if (ShopManager::GameSpeed() == 0) return;
    AudioExtensions::PlayOnce(Shop().SpeedSound(0));
    Shop().SetGameSpeed(0);
}

void TimeUI::CycleThroughGameSpeed() {
    // The lock is checked here too, so a call that does not come through a disabled button is also
    // stopped.
    if (Shop().gameSpeedsLocked) return;
    const int speed = ShopManager::GameSpeed();
    // Runs 0, 1, 2, 4 and back to 0: from 2 it skips 3, and from 4 it pauses.
    SetGameSpeed(speed == 2 ? 4 : speed == 4 ? 0 : speed + 1);
}

void TimeUI::OnNextDay() {
    // A new day makes the button clickable again unless the tutorial holds it back.
    openButton->SetInteractable(!TutorialDisableButton::Disables(*openButton));
    ShowDay();
    ShowTime();
    SetGameSpeed(0);
    LockSpeeds(true);
}

void TimeUI::OnStateChanged() {
    const ShopManager& shop = Shop();
    const bool canOpen = shop.CanOpenShop(true);
    openButton->Object().SetActive(canOpen);
    // Before opening, exactly one of the open button and this text is wanted, so both follow the
    // same canOpen.
    waitingText->SetActive(shop.ShopIsNotOpenYet() && !canOpen);
    timeHolder->SetActive(shop.ShopIsOpen());
    closedText->SetActive(shop.ShopIsClosing());
    closeButton->SetActive(shop.ShopIsClosed());
    // Timer changes are ignored while the shop is not open, so the time is refreshed here for the
    // moment its holder appears.
    ShowTime();
}

void TimeUI::OnGameStateChanged() {
    // Back on the shop floor the buttons are checked again, since what CanOpenShop answers may
    // have changed under another screen.
    if (GameManager::GameIsRunning && Game().stateManager->CurrentGameState() == GameState::Game) OnStateChanged();
}

void TimeUI::OnGameSpeedChanged() {
    highlightedSpeed = ShopManager::GameSpeed();
    for (std::size_t index = 0; index < Speeds.size(); ++index) {
        speedButtons[index]->SetChosen(Speeds[index] == highlightedSpeed);
        // At speed 2 a handheld shows just the button for 2, while other devices show the whole
        // row with that one lit.
        speedButtons[index]->Object().SetActive(!IsHandheld() || Speeds[index] == highlightedSpeed);
    }
}

void TimeUI::OnShopTimerChanged() {
    if (Shop().ShopIsOpen()) ShowTime();
}

void TimeUI::LockSpeeds(bool locked) {
    for (const Handle<BrindlewoodButton>& button : speedButtons) {
        button->SetInteractable(!locked);
        button->GetElement().alpha = locked ? LockedAlpha : 1;
    }
    // Update and CycleThroughGameSpeed read this flag, so it must change together with the
    // buttons.
    Shop().gameSpeedsLocked = locked;
    gameSpeedGlyph->ToggleVisibility(!locked);
}

void TimeUI::ShowTime() {
    timeText->SetText(Shop().GetTimeFromPercentage(Shop().TimeInPercent()).ToString());
}

void TimeUI::ShowDay() {
    dayText->SetParameterAndTranslate("day", StringExtensions::AsNiceNumber(Shop().day));
}

} // namespace gleanwick

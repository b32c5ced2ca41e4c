#pragma once

#include "core/lifecycle/brin_behaviour.h"

#include <array>

namespace gleanwick {

class BrindlewoodButton;
class GlyphController;
class Locale;
class Text;
class Widget;

/// The clock panel: the day and the time, the buttons that open the shop and end the day, and the game speeds.
class TimeUI : public BrinBehaviour {
public:
    void OpenShop();
    void ClickOnCloseShop();
    void CustomersLeft();

    /// Does nothing when that is the effective speed already.
    void SetGameSpeed(int speed);
    void GameSpeedPause();
    void CycleThroughGameSpeed();

    void BeforeGameStart(BrinSaveGame& save) override;
    void GameStart(BrinSaveGame& save) override;
    void AfterGameStart(BrinSaveGame& save) override;

    Handle<BrindlewoodButton> openButton;

protected:
    void OnAttach() override;
    void Update() override;

private:
    static constexpr std::array Speeds{0, 1, 2, 4};

    Widget ClockPanel();
    Widget SpeedButtons();

    void OnNextDay();
    void OnStateChanged();
    void OnGameStateChanged();
    void OnGameSpeedChanged();
    void OnShopTimerChanged();
    void LockSpeeds(bool locked);
    void ShowTime();
    void ShowDay();

    Handle<Locale> dayText;
    Handle<Text> timeText;
    Handle<SceneObject> timeHolder;
    Handle<SceneObject> waitingText;
    Handle<SceneObject> closedText;
    Handle<SceneObject> closeButton;
    std::array<Handle<BrindlewoodButton>, Speeds.size()> speedButtons;
    Handle<GlyphController> gameSpeedGlyph;
    int highlightedSpeed = 0;
};

} // namespace gleanwick

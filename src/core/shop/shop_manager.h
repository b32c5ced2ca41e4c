#pragma once

#include "core/lifecycle/brin_behaviour.h"
#include "core/shop/day_stats.h"
#include "core/shop/shop_state.h"
#include "core/state/game_state.h"
#include "engine/audio/sound_event.h"
#include "engine/base/event.h"
#include "engine/base/run_local.h"

#include <string>

namespace gleanwick {

class Members;
class RoomStyle;
class StorePerson;
class Text;
enum class CategoryType;

/// A reading of the shop's clock face.
struct ClockTime {
    int hour = 0;
    int minute = 0;

    bool operator==(const ClockTime&) const = default;
    /// "09:45"
    std::string ToString() const;
};

/// How a gain of community points comes about.
struct PointsGain {
    /// No event is raised, so no note appears.
    bool silent = false;
    bool fromTrash = false;
    /// The amount is replaced by the next step of the running combo.
    bool combo = false;
};

/// The shop day: its state, the game clock and its speed, the money and the community points.
class ShopManager : public BrinBehaviour {
public:
    /// For developers: every price check passes.
    static inline RunLocal<bool> goddessMode;

    // The clock

    static bool IsPaused();
    /// Whether the clock runs on in this screen of the shop while the shop is open.
    static bool LetsTheClockRun(GameState state);
    /// The effective speed: 0 while paused and when no game runs.
    static int GameSpeed();
    /// The frame's game time. A pause stops it only while the shop is open or closing.
    static float GameDeltaTime();
    /// Slow ambient motion, the drifting sky and the shopkeeper's breath, holds still: while the game is paused, by
    /// the pause menu, a screen over the shop or speed 0, and while the window is left alone (`Screen::IsUnattended`).
    /// It goes on from where it stood.
    static bool HoldsStill();

    void SetGameSpeed(int speed);
    SoundEvent SpeedSound(int speed) const;
    float ShopTimer() const { return shopTimer; }
    void SetShopTimer(float seconds);
    float TimeInPercent() const { return shopTimer / shopOpenTime; }
    bool IsLateInTheDay() const { return shopTimer > lateTime; }
    ClockTime GetTimeFromPercentage(float fraction) const;

    // The day

    ShopState GetShopState() const { return shopStateValue; }
    void SetShopState(ShopState state);
    bool ShopIsNotOpenYet() const { return shopStateValue == ShopState::BeforeOpen; }
    bool ShopIsOpen() const { return shopStateValue == ShopState::Open; }
    bool ShopIsClosing() const { return shopStateValue == ShopState::Closing; }
    bool ShopIsClosed() const { return shopStateValue == ShopState::Closed; }
    bool ShopIsOpenOrClosing() const { return ShopIsOpen() || ShopIsClosing(); }
    bool ShopIsClosedOrClosing() const { return ShopIsClosed() || ShopIsClosing(); }

    bool CanOpenShop(bool ignoreBoxes) const;
    void OpenShop();
    void CloseShop();
    /// Shows the end-of-day screen, which then calls `NextDay`.
    void FinishDay();
    void NextDay();

    // Money and points. Removing checks nothing: ask first.

    int Money() const { return money; }
    bool HasMoney(int amount) const { return goddessMode || money >= amount; }
    void AddMoney(int amount);
    void RemoveMoney(int amount);

    int CommunityPoints() const { return communityPoints; }
    bool HasCommunityPoints(int amount) const { return goddessMode || communityPoints >= amount; }
    void AddCommunityPoints(int amount, PointsGain gain = {});
    void RemoveCommunityPoints(int amount, bool silent);

    // Paint mode and names

    void StartPaintModeWith(RoomStyle* roomStyle, int colorIndex, CategoryType categoryType);
    void StopPaintMode();
    /// Also sets the text variables "Player" and "ShopName".
    void SetNames(std::string player, std::string shop);
    void UpdateShopName();

    // For developers

    static void SetGodMode(bool on) { goddessMode = on; }
    void CheatSetMoney(int value) { money = value; }
    void CheatSetCommunityPoints(int value) { communityPoints = value; }
    void EndDayFast();

    /// The designer's values.
    void Describe(Members& members);

    void SceneAwake() override;
    void BeforeGameStart(BrinSaveGame& save) override;
    void GameStart(BrinSaveGame& save) override;
    void SaveGame(BrinSaveGame& save) override;

    int day = 1;
    std::string ShopName;
    std::string PlayerName;
    DayStats stats;
    /// The speed keys are ignored.
    bool gameSpeedsLocked = false;

    /// Game seconds from opening to closing, and to when it counts as late.
    float shopOpenTime = 25;
    float lateTime = 17;
    /// The hours that the clock face shows for the opening time, and its step in minutes.
    float startDayTime = 10;
    float endDayTime = 18;
    int timeStep = 15;

    float furnitureMultiplier = 1;
    float roomStylesMultiplier = 1;
    float itemMultiplier = 1;
    float discountedPricePercentage = 0.6f;
    /// The chance that a browsing customer looks only at furniture with a discount.
    float discountedFurnitureLikeliness = 0.5f;

    int communityPointsForEvent = 20;
    int maxTrashCombo = 5;
    float trashComboTime = 2;

    SoundEvent speed0Sfx = "clock/pause";
    SoundEvent speed1Sfx = "clock/speed1";
    SoundEvent speed2Sfx = "clock/speed2";
    SoundEvent speed3Sfx = "clock/speed4";

    Handle<StorePerson> storePerson;
    Handle<Text> shopNameText;

    Event<> onNextDay;
    /// The end-of-day screen has closed.
    Event<> onStartNextDay;
    /// Also raised when a saved day is taken up again, before `GameManager::GameIsRunning` is set.
    Event<ShopState> onStateChanged;
    Event<float> onShopTimerChanged;
    Event<> onGameSpeedChanged;
    /// The new balance.
    Event<int> onMoneyChanged;
    /// The amount gained (after a loss, the new balance), and whether it came from trash.
    Event<int, bool> onCommunityPointsChanged;
    Event<> onCanBuy;
    Event<> onCantBuy;
    Event<> onCanResearch;
    Event<> onCantResearch;
    Event<> SelectedRoomTypeCategoryChanged;

protected:
    void Update() override;

private:
    void AdvanceDay();
    void ReadSpeedKeys();
    void DecayCombo();

    int money = 0;
    int communityPoints = 0;
    ShopState shopStateValue = ShopState::BeforeOpen;
    float shopTimer = 0;
    int gameSpeed = 1;
    int gameSpeedBefore = 1;
    int currentCombo = 0;
    float currentComboTime = 0;
};

} // namespace gleanwick

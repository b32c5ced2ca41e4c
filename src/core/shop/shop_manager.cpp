/*
 * Runs the shop's day and keeps its books. The state goes from BeforeOpen to Open by OpenShop, to
 * Closing when the timer reaches shopOpenTime, to Closed once the customers have left, and back to
 * BeforeOpen by NextDay, which also saves. Update drives the clock, the speed keys and the trash
 * combo each frame. Game speed and delta time are derived from the state stack and the shop's
 * state, and changes are announced through events. GameStart and SaveGame carry the values from
 * and to the save.
 */
#include "core/shop/shop_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/game_settings.h"
#include "core/persistence/save_manager.h"
#include "core/state/state_manager.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/time.h"
#include "engine/canvas/text.h"
#include "engine/io/members.h"
#include "engine/render/screen.h"
#include "engine/text/outside_text.h"
#include "floor/rooms/room_style.h"
#include "input/actions/brin_input.h"
#include "input/selection/selection_manager.h"
#include "items/boxes/box_manager.h"
#include "localisation/terms/brin_loca.h"
#include "platform/integration/platform_integration.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

constexpr int GoddessAllowance = 999;

bool AreNearlyEqual(float a, float b) {
    // The tolerance grows with the values: around 600 seconds it is 0.0006. The tiny lower bound
    // is there for zero, because 0 < 0 is false and setting 0 again would count as a change.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) < tolerance;
}

bool AreCustomersInside() {
    // Without a customer manager the shop counts as empty.
    return Game().customerManager && Game().customerManager->CustomersInStore();
}

void Add(int& total, int amount) {
    total = SaturatingAdd(total, amount);
}

void Subtract(int& total, int amount) {
    total = SaturatingSubtract(total, amount);
}

void CoverDebt(int& balance) {
    // Added once, and to a debt only: -100 becomes 899, and -1200 becomes -201.
    if (ShopManager::goddessMode && balance < 0) balance += GoddessAllowance;
}

} // namespace

std::string ClockTime::ToString() const {
    return fmt::format("{:02}:{:02}", hour, minute);
}

bool ShopManager::LetsTheClockRun(GameState state) {
    using enum GameState;
    return state == Game || state == ItemPlacement || state == FurniturePlacement || state == PaintShop;
}

bool ShopManager::IsPaused() {
    if (!GameManager::GameIsRunning) return false;
    // A closed shop counts as paused whatever the state is, but one that has not opened yet does
    // not.
    return !LetsTheClockRun(Game().stateManager->CurrentGameState()) || Game().shopManager->ShopIsClosed();
}

int ShopManager::GameSpeed() {
    return !GameManager::GameIsRunning || IsPaused() ? 0 : Game().shopManager->gameSpeed;
}

float ShopManager::GameDeltaTime() {
    // With a frame of 0.02 seconds, speed 2 gives 0.04. Speed 0 gives 0 while the shop is open or
    // closing. Before opening, after closing and outside a game, speed 0 gives the plain 0.02, so
    // things that move by this time do not freeze there.
    const int speed = GameSpeed();
    const bool followsTheSpeed =
        speed != 0 || (GameManager::GameIsRunning && Game().shopManager->ShopIsOpenOrClosing());
    return followsTheSpeed ? Time::DeltaTime() * static_cast<float>(speed) : Time::DeltaTime();
}

bool ShopManager::HoldsStill() {
    // Stricter than GameDeltaTime: in a running game speed 0 is enough, even where the delta time
    // still runs on.
    return Screen::IsUnattended() || (GameManager::GameIsRunning && GameSpeed() == 0);
}

void ShopManager::SetGameSpeed(int speed) {
    // Zero is not remembered, so the pause key can return to the speed that was set before it.
    if (speed > 0) gameSpeedBefore = speed;
    gameSpeed = speed;
    onGameSpeedChanged.Raise();
}

void ShopManager::SetShopTimer(float seconds) {
    if (AreNearlyEqual(shopTimer, seconds)) return;
    shopTimer = seconds;
    onShopTimerChanged.Raise(seconds);
}

// With a day from 8 to 20, a step of 15 and a fraction of 0.3, this is 11.6 hours or 696 minutes:
// hour 11, minute 36, rounded down to 11:30. An end after midnight, such as 26, wraps to 2.
// Fractions outside 0 to 1 are clamped.
ClockTime ShopManager::GetTimeFromPercentage(float fraction) const {
    const double hours = double{startDayTime} + double{Clamp01(fraction)} * double{endDayTime - startDayTime};
    const int minutes = TruncToInt(hours * 60);
    return {minutes / 60 % 24, minutes % 60 / timeStep * timeStep};
}

void ShopManager::SetShopState(ShopState state) {
    // The new state is stored before the event, so listeners that read it back see the new one.
    // Setting the same state again raises nothing.
    if (std::exchange(shopStateValue, state) != state) onStateChanged.Raise(state);
}

bool ShopManager::CanOpenShop(bool ignoreBoxes) const {
    return ShopIsNotOpenYet() && !AreCustomersInside() && (ignoreBoxes || !Game().boxManager->HasBoxesInStoreArea());
}

void ShopManager::OpenShop() {
    // A timer above 0 means that this day has already been opened once. CanOpenShop is not asked
    // here, so a caller that cares about customers or boxes must ask it first.
    if (ShopIsOpen() || shopTimer > 0) return;
    SetShopTimer(0);
    SetShopState(ShopState::Open);
    AudioExtensions::PlayOnce(Game().audioManager->shopOpenedSfx);
}

void ShopManager::CloseShop() {
    if (!ShopIsOpen()) return;
    // Only the doors close. AdvanceDay moves on to Closed.
    SetShopState(ShopState::Closing);
    AudioExtensions::PlayOnce(Game().audioManager->shopIsClosedSfx);
}

void ShopManager::FinishDay() {
    // Sleep is not among the states that let the clock run, so the game pauses under the
    // end-of-day screen.
    Game().stateManager->gameState.Push(GameState::Sleep);
    Game().uiManager->ShowEndOfDay();
    AudioExtensions::PlayOnce(Game().audioManager->shopDayHasEndedSfx);
}

void ShopManager::NextDay() {
    Add(day, 1);
    SetShopTimer(0);
    stats = {};
    // Something thrown in here also skips the speed reset, but the new day still gets its state
    // and is saved.
    Contain([this] {
        onNextDay.RaiseUnguarded();
        SetGameSpeed(1);
    });
    SetShopState(ShopState::BeforeOpen);
    // Comes after the day, the timer and the state are set, because SaveGame writes all three.
    Game().saveManager->Save();
    PlatformIntegration::Instance().EndOfGameRound();
}

void ShopManager::EndDayFast() {
    SetShopTimer(shopOpenTime);
    // Set directly: no event is raised, and the speed that the pause key returns to is kept.
    gameSpeed = 8;
    // CloseShop does nothing unless the shop is open, so it is opened first.
    SetShopState(ShopState::Open);
    CloseShop();
}

void ShopManager::AddMoney(int amount) {
    Add(money, amount);
    Add(stats.moneyReceived, amount);
    Add(stats.netRevenue, amount);
    onMoneyChanged.Raise(money);
    PlatformIntegration::Instance().SetStatistic("Money", money);
}

// Does not check whether the money is there; that is up to the caller. The statistics take the
// full amount, and what CoverDebt adds is not counted as received.
void ShopManager::RemoveMoney(int amount) {
    Subtract(money, amount);
    Log::Info("Bought something for {}. New Balance: {}", amount, money);
    Add(stats.moneySpent, amount);
    Subtract(stats.netRevenue, amount);
    CoverDebt(money);
    onMoneyChanged.Raise(money);
}

void ShopManager::AddCommunityPoints(int amount, PointsGain gain) {
    if (gain.combo) {
        // The given amount is replaced by the combo. With a maximum of 5, a combo of 2 rises to 3
        // and pays 3 points, and a combo of 5 stays there and pays 5.
        amount = currentCombo = std::min(currentCombo + 1, maxTrashCombo);
        currentComboTime = trashComboTime;
    }
    Add(communityPoints, amount);
    Add(stats.communityPointsReceived, amount);
    if (!gain.silent) onCommunityPointsChanged.Raise(amount, gain.fromTrash);
    PlatformIntegration::Instance().IncreaseStatistic("CommunityPoints", amount);
}

void ShopManager::RemoveCommunityPoints(int amount, bool silent) {
    Subtract(communityPoints, amount);
    Add(stats.communityPointsSpent, amount);
    CoverDebt(communityPoints);
    if (!silent) onCommunityPointsChanged.Raise(communityPoints, false);
}

void ShopManager::StartPaintModeWith(RoomStyle* roomStyle, int colorIndex, CategoryType categoryType) {
    // Set before the state is pushed, so whatever reacts to PaintShop finds the chosen style.
    RoomStyle::SelectedRoomStyle = roomStyle;
    RoomStyle::SelectedRoomStyleColor = colorIndex;
    RoomStyle::SetSelectedCategoryType(categoryType);
    Game().stateManager->gameState.Push(GameState::PaintShop);
    Game().selectionManager->SetSelectionMode(IDMode::None);
}

void ShopManager::StopPaintMode() {
    Game().stateManager->gameState.Remove(GameState::PaintShop);
    RoomStyle::SelectedRoomStyle = nullptr;
    RoomStyle::SelectedRoomStyleColor = -1;
    // Goes back to the default category before the inventory is redrawn.
    RoomStyle::SetSelectedCategoryType(CategoryType::Furniture);
    Game().uiManager->UpdateFurnitureInventoryUI();
    Game().selectionManager->RestoreSelectionMode();
}

void ShopManager::SetNames(std::string player, std::string shop) {
    // A control typed or pasted into a name that pairs with nothing would turn round the rest of every line that shows
    // the name: the name is kept as a save gives it back.
    PlayerName = OutsideText::Name(player);
    ShopName = OutsideText::Name(shop);
    BrinLoca::SetVariable("Player", PlayerName);
    BrinLoca::SetVariable("ShopName", ShopName);
}

// SetNames does not call this, so a change of name during the game needs both calls.
void ShopManager::UpdateShopName() {
    if (shopNameText) shopNameText->SetLiteral(ShopName);
}

void ShopManager::Describe(Members& members) {
    members("shopOpenTime", shopOpenTime);
    members("lateTime", lateTime);
    members("startDayTime", startDayTime);
    members("endDayTime", endDayTime);
    members("timeStep", timeStep);
    members("furnitureMultiplier", furnitureMultiplier);
    members("roomStylesMultiplier", roomStylesMultiplier);
    members("itemMultiplier", itemMultiplier);
    members("discountedPricePercentage", discountedPricePercentage);
    members("discountedFurnitureLikeliness", discountedFurnitureLikeliness);
    members("communityPointsForEvent", communityPointsForEvent);
    members("maxTrashCombo", maxTrashCombo);
    members("trashComboTime", trashComboTime);
    // With 0 the shop would close in the first frame after opening, and a timeStep of 0 would
    // divide by zero in GetTimeFromPercentage.
    members.Check(shopOpenTime > 0, "shopOpenTime", "must be above 0");
    members.Check(timeStep > 0, "timeStep", "must be above 0");
}

void ShopManager::SceneAwake() {
    // The static methods reach the instance through this without a null check, so it must be set
    // before a game runs.
    Game().shopManager = this;
}

void ShopManager::BeforeGameStart(BrinSaveGame& save) {
    onCantBuy.Add(this, [] { AudioExtensions::PlayOnce(Game().audioManager->impossibleSfx); });
    GameSettings::Instance().shop.FillFromSavegame(save);
}

void ShopManager::GameStart(BrinSaveGame& save) {
    const BrinSaveGameMetaData& header = save.metaData;
    SetNames(header.playerName, header.shopName);
    UpdateShopName();
    // Assigned directly, without the events that AddMoney and AddCommunityPoints raise and without
    // touching the day's statistics.
    money = header.Money;
    communityPoints = header.communityPoints;
    day = header.day;
    // With time on the clock a shop that is not open yet could never be opened.
    SetShopTimer(header.shop == ShopState::BeforeOpen ? 0 : std::max(save.shopTimer, 0.0f));
    SetShopState(header.shop);
    // No speed was set here, so the event is raised by hand to let listeners take up the current
    // one.
    onGameSpeedChanged.Raise();
}

// The counterpart of GameStart: a value added to one needs its line in the other. The timer lies
// in the save itself, not in its header.
void ShopManager::SaveGame(BrinSaveGame& save) {
    BrinSaveGameMetaData& header = save.metaData;
    header.shopName = ShopName;
    header.playerName = PlayerName;
    header.Money = money;
    header.communityPoints = communityPoints;
    header.shop = shopStateValue;
    header.day = day;
    save.shopTimer = shopTimer;
}

void ShopManager::Update() {
    if (!GameManager::GameIsRunning) return;
    // Runs before the keys are read, so a new speed takes effect on the clock in the next frame.
    AdvanceDay();
    if (!gameSpeedsLocked) ReadSpeedKeys();
    DecayCombo();
}

void ShopManager::AdvanceDay() {
    if (ShopIsOpen()) {
        SetShopTimer(shopTimer + GameDeltaTime());
        if (shopTimer >= shopOpenTime) CloseShop();
    }
    // Checked after the closing above, so an empty shop can go from Open to Closed in one frame.
    // While the player is placing or painting something, Closed waits until the state is Game
    // again.
    if (ShopIsClosing() && !AreCustomersInside() && Game().stateManager->CurrentGameState() == GameState::Game) {
        SetShopState(ShopState::Closed);
    }
}

void ShopManager::ReadSpeedKeys() {
    if (BrinInput::KeyDown("Game/GameSpeed1")) {
        SetGameSpeed(1);
    } else if (BrinInput::KeyDown("Game/GameSpeed2")) {
        SetGameSpeed(2);
    } else if (BrinInput::KeyDown("Game/GameSpeed3")) {
        SetGameSpeed(4);
    } else if (BrinInput::KeyDown("Game/GameSpeed0")) {
        // Toggles: from 4 it goes to 0, and pressed again it returns to 4.
        SetGameSpeed(gameSpeed != 0 ? 0 : gameSpeedBefore);
    } else {
        return;
    }
    // Chosen by the resulting speed, so leaving a pause plays the sound of the speed returned to.
    AudioExtensions::PlayOnce(SpeedSound(gameSpeed));
}

SoundEvent ShopManager::SpeedSound(int speed) const {
    switch (speed) {
    case 0: return speed0Sfx;
    case 1: return speed1Sfx;
    case 2: return speed2Sfx;
    case 4: return speed3Sfx;
    // Other speeds, such as the 8 of EndDayFast, have no sound.
    default: return {};
    }
}

void ShopManager::DecayCombo() {
    // Uses plain frame time, so the combo runs out equally fast at each game speed and during a
    // pause.
    if (currentComboTime > 0) currentComboTime -= Time::DeltaTime();
    if (currentComboTime <= 0) currentCombo = 0;
}

} // namespace gleanwick

/*
 * Shows the sum of the day's opening in a popup, pays it when the popup closes, and flashes short
 * notes for points that come in otherwise. `Open` leads to `ShowPopup`, at once or after an
 * event's opening; a timer or a click then runs `ClosePopup`, which pays. Points not yet paid sit
 * in one of three places: `awaitedTotal` before the popup, `totalScore` with `isUnpaid` while it
 * shows, and `unpaidFromSave` after loading. `Owed` adds them up for the save, so moving points
 * between them must neither drop nor double any.
 */
#include "ui/hud/community_points_ui.h"

#include "core/collections/string_extensions.h"
#include "core/lifecycle/game_manager.h"
#include "core/lifecycle/scene_load_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/events/game_event_manager.h"
#include "engine/render/animator.h"
#include "input/navigation/navigation_group.h"
#include "input/navigation/navigation_group_manager.h"
#include "input/touch/device_layout.h"
#include "platform/integration/platform_integration.h"
#include "ui/audio/audio_extensions.h"
#include "ui/controls/widgets.h"
#include "ui/screens/loading_screen.h"

namespace gleanwick {
namespace {

constexpr const char* pointsAddedSfx = "shop/points";
constexpr float HideSeconds = 0.15f;
constexpr float NoteSeconds = 1;
constexpr float PopupTop = -104;
/// The points of the day's opening that were not yet paid when the shop was saved.
const std::string UnpaidExtra = "UnpaidOpeningPoints";

bool IsShopShown() {
    return Game().stateManager->CurrentGameState() == GameState::Game;
}

/// Between a fade and the dialogue or loading cover after it the shop may show for a frame, so it has to show for two.
Routine UntilShownForTwoFrames(std::function<bool()> isShown) {
    co_await NextFrame();
    co_await NextFrame();
    // Ends only when the test holds both before and after a frame. If the shop shows for one frame
    // and is covered in the next, the waiting starts again.
    do {
        co_await WaitUntil(isShown);
        co_await NextFrame();
    } while (!isShown());
}

// The setter holds a reference to the element, so it must not outlive the object. Here it goes to
// an animator on that same object.
auto FadeOf(SceneObject& object) {
    return [&element = Element::Of(object)](float alpha) { element.alpha = alpha; };
}

/// Pops up below the points counter and drifts into it.
Widget Note(std::string name, std::string icon) {
    return Row(Icon(std::move(icon), 40), Title().Outlined(Palette::Cream, 7))
        .Named(std::move(name))
        .Gap(6)
        .At(Anchors::TopRight, {-210, -112})
        .MayOverlap()
        .Then([](SceneObject& note) {
            // The fade runs from 0.75 seconds to `NoteSeconds`, so the note is already invisible
            // when the routines hide it after that time.
            note.Add<Animator>().AddEntry(
                Clip()
                    .Scale(note, {{0, {0.4f, 0.4f}}, {0.2f, {1, 1}, Tween::Overshoot}})
                    .Position(note, {{0, {0, -24}}, {0.7f, {0, 0}, Tween::Out}, {NoteSeconds, {0, 36}, Tween::In}})
                    .Float(FadeOf(note), {{0, 1}, {0.75f, 1}, {NoteSeconds, 0}}));
        })
        .Hidden();
}

// Under the balances it leaves the counter and the door in view. A phone has its screen buttons there.
void PlacePopup(SceneObject& popup) {
    // Chosen anew at every showing, so a changed device layout takes effect with the next popup.
    const bool isPhone = CurrentLayout() == DeviceLayout::Phone;
    Layout& layout = Element::Of(popup).EditLayout();
    layout.anchorMin = layout.anchorMax = layout.pivot = isPhone ? Anchors::Top : Anchors::TopRight;
    layout.anchoredPosition = {isPhone ? 0 : -Theme::ScreenMargin, PopupTop};
}

// The "hide" clip lasts `HideSeconds`, the time that `ClosePopup` waits for it. The two have to
// stay equal.
void AnimatePopup(SceneObject& popup) {
    popup.Add<Animator>()
        .AddEntry(Clip()
                      .Scale(popup, {{0, {0.8f, 0.8f}}, {0.3f, {1, 1}, Tween::Overshoot}})
                      .Float(FadeOf(popup), {{0, 0}, {0.12f, 1}}))
        .AddTrigger("hide", Clip()
                                .Scale(popup, {{0, {1, 1}}, {HideSeconds, {0.8f, 0.8f}}})
                                .Float(FadeOf(popup), {{0, 1}, {HideSeconds, 0}}));
}

} // namespace

void CommunityPointsUI::OnAttach() {
    // Its glyph promises the back button too, while it shows.
    Widget close = CloseButton()
                       .As(shopPointsPopupDisableButton)
                       .OnClick(this, &CommunityPointsUI::ClickClosePopup)
                       .OnBack(this, &CommunityPointsUI::ClickClosePopup);
    // The notes are siblings of the popup, not children, so they can show while it is hidden.
    Stack(Panel(Column(Row(Heading("Game/PointsTitle").Grow(), std::move(close)).MinHeight(Theme::ControlHeight),
                       Stack().As(breakdownHolder))
                    .Gap(12))
              .Named("Popup")
              .Width(480)
              .At(Anchors::TopRight, {-Theme::ScreenMargin, PopupTop})
              .Then(AnimatePopup)
              .As(shopPointsPopupAnimator)
              .Navigable()
              .As(shopPointsPopupNavigationGroup)
              .As(shopPointsPopup)
              .Hidden(),
          Note("PointsNote", "ui/heart").As(pointsAdded), Note("TrashNote", "ui/bin").As(trashPointsAdded),
          Note("ConversationNote", "ui/heart").As(conversationPointsAdded))
        .OnCanvas(CanvasOrder::HudAboveDusk + 1)
        .BuildInto(Object());
}

void CommunityPointsUI::GameStart(BrinSaveGame& /*save*/) {
    Game().shopManager->onCommunityPointsChanged.Add(this, &CommunityPointsUI::OnCommunityPointsChanged);
    Game().shopManager->onNextDay.Add(this, [this] { today.reset(); });
}

void CommunityPointsUI::AfterGameStart(BrinSaveGame& save) {
    const int* owed = save.extras.Find(UnpaidExtra);
    if (!owed || *owed <= 0) return;
    // Only remembered for now. `Owed` counts it until it is paid, so a save made before that
    // carries it on.
    unpaidFromSave = *owed;
    StartRoutine(PayAfterLoading());
}

void CommunityPointsUI::SaveGame(BrinSaveGame& save) {
    // The old entry goes first, or a save with nothing left to pay would keep it and pay it again
    // when loaded.
    save.extras.Remove(UnpaidExtra);
    if (const int owed = Owed(); owed > 0) save.extras[UnpaidExtra] = owed;
}

// `totalScore` keeps its value after payment, so it counts only while `isUnpaid`. With 5 left from
// a save and 12.7 awaited, the result is 5 + 12 = 17.
int CommunityPointsUI::Owed() const {
    const float showing = isUnpaid ? totalScore : 0;
    return SaturatingAdd(unpaidFromSave, FloorToInt(showing + awaitedTotal.value_or(0)));
}

void CommunityPointsUI::Open(float organized, float decoScore, float /*trashScore*/) {
    // A loaded day in progress has had its opening.
    if (!GameManager::GameIsRunning) return;
    if (Game().gameEventManager->HasEventToday()) {
        // Recorded before the wait, so that a save made during the event's opening includes these
        // points.
        awaitedTotal = PointsBreakdown{.organized = organized, .decoScore = decoScore}.Total();
        StartRoutine(OpenAfterEventOpening(organized, decoScore));
    } else {
        ShowPopup(organized, decoScore);
    }
}

Routine CommunityPointsUI::OpenAfterEventOpening(float organized, float decoScore) {
    co_await UntilShownForTwoFrames(IsShopShown);
    ShowPopup(organized, decoScore);
}

// Once the loaded shop shows, after a loaded event day's opening too, which starts again.
Routine CommunityPointsUI::PayAfterLoading() {
    const auto isShown = [] {
        const Handle<LoadingScreen>& cover = Game().sceneLoadManager->sceneLoadCanvas;
        return GameManager::GameIsRunning && !(cover && cover->Object().IsActiveInHierarchy()) && IsShopShown();
    };
    co_await UntilShownForTwoFrames(isShown);
    // Tested again because `OnDisable` may have paid during the wait. The exchange empties the
    // field before the call, so nothing that runs inside it can count the points twice.
    if (unpaidFromSave > 0) Game().shopManager->AddCommunityPoints(std::exchange(unpaidFromSave, 0));
}

void CommunityPointsUI::ShowPopup(float organized, float decoScore) {
    // Settles an earlier popup that is still unpaid, before its `totalScore` is overwritten below.
    Pay(true);
    HidePopup();
    awaitedTotal.reset();
    today = PointsBreakdown::Of(*Game().shopScoreManager, organized, decoScore);
    totalScore = today->Total();
    isUnpaid = true;
    // Keeps `OnCommunityPointsChanged` from showing notes until `HidePopup` clears it.
    waitingForPopup = true;

    breakdownHolder->DestroyChildren();
    PointsBreakdownView(*today).Build(*breakdownHolder);
    // This and the next line undo what `ClosePopup` did when it last ran.
    shopPointsPopupDisableButton->SetActive(true);
    Element::Of(*shopPointsPopup).ignoresPointer = false;
    PlacePopup(*shopPointsPopup);
    shopPointsPopup->SetActive(true);

    // The timer of an earlier popup would otherwise close this one too soon.
    popupRoutine.Stop();
    popupRoutine = StartRoutine(CloseAfterAWhile());
    PlatformIntegration::Instance().SetStatistic("ShopDayScore", RoundToInt(totalScore));
}

void CommunityPointsUI::ClickClosePopup() {
    // `ClosePopup` pays in its first step, so further clicks during the hiding animation stop here
    // instead of starting it over.
    if (!isUnpaid) return;
    popupRoutine.Stop();
    popupRoutine = StartRoutine(ClosePopup());
}

Routine CommunityPointsUI::CloseAfterAWhile() {
    co_await WaitForSeconds(showPopupTime);
    if (GameManager::GameIsRunning) co_await ClosePopup();
}

Routine CommunityPointsUI::ClosePopup() {
    shopPointsPopupDisableButton->SetActive(false);
    Element::Of(*shopPointsPopup).ignoresPointer = true;
    shopPointsPopupAnimator->SetTrigger("hide");
    // Paid before the first wait, so the points are in even if the routine is stopped during the
    // animation. `waitingForPopup` is still true, so the payment raises no second note.
    Pay(false);
    AudioExtensions::PlayOnce(pointsAddedSfx);
    co_await WaitForSeconds(HideSeconds);

    // The popup stays active, though faded out, until the note is over, so its group is taken off
    // the stack here.
    Game().navigationGroupManager->PopGroupFromStack(*shopPointsPopupNavigationGroup);
    ShowNote(*pointsAdded, totalScore);
    co_await WaitForSeconds(NoteSeconds);
    // Other notes are held back until now, 0.15 + 1 = 1.15 seconds after the closing began.
    HidePopup();
}

void CommunityPointsUI::Pay(bool silent) {
    if (std::exchange(isUnpaid, false))
        Game().shopManager->AddCommunityPoints(FloorToInt(totalScore), {.silent = silent});
}

void CommunityPointsUI::HidePopup() {
    shopPointsPopup->SetActive(false);
    pointsAdded->SetActive(false);
    waitingForPopup = false;
}

void CommunityPointsUI::OnDisable() {
    if (!GameManager::GameIsRunning) return;
    // The closing routine may not get to finish, so what is still due is paid now, without a sound
    // or note.
    Pay(true);
    if (unpaidFromSave > 0) Game().shopManager->AddCommunityPoints(std::exchange(unpaidFromSave, 0), {.silent = true});
    HidePopup();
    HideNotes();
}

void CommunityPointsUI::OnCommunityPointsChanged(int amount, bool fromTrash) {
    if (!IsActiveAndEnabled() || waitingForPopup) return;
    // The timer of an earlier note would cut this one short. Hiding both first means that a trash
    // note and a conversation note never stand in the same place together.
    noteTimer.Stop();
    HideNotes();
    ShowNote(fromTrash ? *trashPointsAdded : *conversationPointsAdded, static_cast<float>(amount));
    AudioExtensions::PlayOnce(pointsAddedSfx);
    noteTimer = StartRoutine(HideNotesSoon());
}

void CommunityPointsUI::ShowNote(SceneObject& note, float amount) {
    note.GetInChildren<Text>(true)->SetText("+" + StringExtensions::AsNiceRounded(amount));
    note.SetActive(true);
}

Routine CommunityPointsUI::HideNotesSoon() {
    co_await WaitForSeconds(NoteSeconds);
    HideNotes();
}

void CommunityPointsUI::HideNotes() {
    trashPointsAdded->SetActive(false);
    conversationPointsAdded->SetActive(false);
}

} // namespace gleanwick

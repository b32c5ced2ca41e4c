/*
 * Runs the research board: it builds the cards, lets one stamp play at a time and hands out the
 * bonus levels. A purchase goes from BeginStamp through the stamp's own routine to OnUnlock, which
 * opens the popup; closing the popup starts FillTrack, which may unlock a bonus level and open the
 * popup a second time. `stampAnimationPlaying` stays set from BeginStamp to the end of FillTrack,
 * so the board can be neither closed nor stamped in between. The cards are made anew at each
 * opening.
 */
#include "ui/screens/research/progression_ui.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas_events.h"
#include "engine/render/animator.h"
#include "floor/rooms/progression_data.h"
#include "input/navigation/navigation_group.h"
#include "input/touch/handheld_helpers.h"
#include "localisation/terms/brin_loca.h"
#include "localisation/terms/locale.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"
#include "ui/controls/brindlewood_scroll_rect.h"
#include "ui/controls/scroll_helpers.h"
#include "ui/controls/widgets.h"
#include "ui/hud/counters.h"
#include "ui/screens/research/progression_data_card.h"
#include "ui/screens/research/progression_item_popup.h"
#include "ui/screens/research/progression_stamp.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

constexpr const char* popupSfxNormal = "research/stamp";
constexpr const char* popupSfxBonus = "research/stamp_bonus";
constexpr const char* bonusFillingSfx = "research/bonus_filling";
constexpr const char* bonusPopupClose = "research/popup_close";

constexpr float fillAnimationTime = 0.5f;
constexpr float PauseBeforeBonus = 0.25f;
constexpr float BonusStampSeconds = 0.8f;

/// Beside the board's scroll view: brings the whole card of a newly selected stamp into view.
class ProgressionUIScrollToSelection : public Component {
    void OnAttach() override {
        scrollRect = Object().Get<BrindlewoodScrollRect>();
        scrollRect->scrollWithStick = true;
    }

    // Acts only when the selection changes, so the player can scroll away from a selected stamp
    // without being pulled back. A selection outside the cards is remembered too, so coming back
    // from there to the same stamp scrolls again.
    void LateUpdate() override {
        Selectable* selected = CanvasEvents::Selected();
        if (!selected || lastSelected == selected) return;
        lastSelected = selected;
        const auto* card = selected->Object().GetInParents<ProgressionDataCard>();
        if (!card) return;
        const float scroll = ScrollUtility::CalculateRequiredScroll(*scrollRect, Element::Of(card->Object()));
        if (scroll != 0) scrollRect->SetOffset(scrollRect->Offset() + Vec2{0, scroll});
    }

    Handle<BrindlewoodScrollRect> scrollRect;
    Handle<Selectable> lastSelected;
};

// The filled part of the current round: 7 stamps give 2/5 = 0.4. A complete round gives 0, not 1,
// so a caller that wants a full track has to ask for 1 itself.
float TrackFill(int stamps) {
    return static_cast<float>(stamps % ProgressionUI::bonusProgressionCount) / ProgressionUI::bonusProgressionCount;
}

// The bonus level that this number of stamps has earned and that is still locked. Null at 0,
// between multiples of five, and when there is no bonus card or it has no levels.
ProgressionDataLevel* BonusThatIsDue(int stamps) {
    const std::vector<ProgressionData*>& all = ProgressionDataList::Instance().lists;
    const auto card = std::ranges::find_if(all, &ProgressionData::bonus);
    if (stamps == 0 || stamps % ProgressionUI::bonusProgressionCount != 0) return nullptr;
    if (card == all.end() || (*card)->levels.empty()) return nullptr;

    std::vector<ProgressionDataLevel>& levels = (*card)->levels;
    // Five stamps earn the first level, ten the second. Past the last level the index stays there:
    // with three levels, 20 stamps give min(4, 3) - 1 = 2.
    const int earned = stamps / ProgressionUI::bonusProgressionCount;
    ProgressionDataLevel& level = levels[std::min(earned, static_cast<int>(levels.size())) - 1];
    // The number of stamps is still a multiple of five when the bonus's own popup closes, so
    // without this check the same bonus would be given again.
    return level.IsUnlocked() ? nullptr : &level;
}

/// Divides the track into one part for each stamp.
Widget Notches() {
    Widget notches = Row(Spacer()).Gap(0).Fill().MayOverlap();
    // Starts at 1 because five parts have four notches between them.
    for (int i = 1; i < ProgressionUI::bonusProgressionCount; ++i) {
        notches.With(Widget("Notch").OnPlate(Palette::Ink, PlateShape::Flat(6)).Size(12)).With(Spacer());
    }
    return notches;
}

} // namespace

void ProgressionUI::OnAttach() {
    Modal("ResearchBoard", Panel(Column(Row(Icon("ui/research", 60), Title("Game/ResearchTitle"),
                                            Caption("Game/ResearchText").Named("Intro").Grow().As(intro),
                                            Label("Game/HeartsAreShort")
                                                .Named("TooFewHearts")
                                                .TextColor(Theme::WarningTextColor)
                                                .Grow()
                                                .As(tooFewHearts)
                                                .Hidden(),
                                            Widget("Points").Add<CommunityPointsInfo>(),
                                            CloseButton()
                                                .Add<FingerSized>(FingerSized::InTallWindow)
                                                .Silent()
                                                .OnClick(this, &ProgressionUI::Close))
                                            .Padding({10, 0}),
                                        Scroll(Grid(3).Named("Cards").Gap(14).As(progressionDataCardHolder))
                                            .Add<ProgressionUIScrollToSelection>()
                                            .Add<VerticalScrollController>()
                                            .As(verticalScrollController),
                                        BonusTrack())
                                     .Gap(Theme::SmallGap)))
        .OnCanvas(CanvasOrder::Screens)
        .OnBack(this, &ProgressionUI::Close)
        .As(navigationGroup)
        .As(screen)
        .Hidden()
        .Build(Object());

    progressionItemPopup = Object().AddChild("Unlocked").Add<ProgressionItemPopup>("Game/UnlockedTitle");
    // Runs after the popup of a bought level and after that of a bonus level alike.
    progressionItemPopup->onClosed.Add(this, &ProgressionUI::CloseProgressionPopupAndGetBonus);
}

Widget ProgressionUI::BonusTrack() {
    return Row(Column(Heading("Game/ResearchBonus"), Caption("Game/ResearchBonusText")).Gap(0),
               ProgressBar(bonusFill, Palette::Gold).Height(36).Grow().With(Notches()),
               Stack(Icon("ui/gift", 88), Icon("ui/stamp_bonus", 88)
                                              .Named("BonusStamp")
                                              .Then([this](SceneObject& mark) { bonusStamp = AddStampAnimator(mark); })
                                              .Hidden())
                   .MayOverlap())
        .Named("BonusTrack")
        .Gap(28)
        .Padding({24, 0});
}

int ProgressionUI::GetProgressNumber() {
    int stamps = 0;
    for (const ProgressionData* card : ProgressionDataList::Instance().lists) {
        // A bonus level must not count towards the next bonus: after five stamps and their bonus
        // the number would be 6, and the track would stand at one fifth.
        if (card->bonus || card->eventUnlock) continue;
        stamps += static_cast<int>(std::ranges::count_if(card->levels, &ProgressionDataLevel::IsUnlocked));
    }
    return stamps;
}

void ProgressionUI::Open() {
    if (screen->IsActiveSelf()) return;
    SayWhy(false);
    RebuildCards();
    screen->SetActive(true);
    Game().stateManager->gameState.Push(GameState::Progression);
    AudioExtensions::PlayOnce(Game().audioManager->phoneOpenSfx);
    // The board can be closed while the track settles after a bonus, and that routine could still
    // write to the fill that is set next.
    filling.Stop();
    bonusFill->fillAmount = TrackFill(GetProgressNumber());
    stampAnimationPlaying = false;
    Game().uiManager->ShowDraggedObjectDuringUI(false);
}

void ProgressionUI::Close() {
    // Closing amid a stamp would remove the Progression state while the routine has yet to unlock
    // the level and open the popup.
    if (IsBusy() || !screen->IsActiveSelf()) return;
    screen->SetActive(false);
    AudioExtensions::PlayOnce(Game().audioManager->phoneCloseSfx);
    Game().stateManager->gameState.Remove(GameState::Progression);
    Game().uiManager->ShowDraggedObjectDuringUI(true);
}

bool ProgressionUI::IsBusy() const {
    // The flag alone is not enough: FillTrack clears it right after opening the bonus popup, and
    // from then on the open popup keeps the board busy.
    return stampAnimationPlaying || progressionItemPopup->IsOpen();
}

void ProgressionUI::RebuildCards() {
    progressionDataCardHolder->DestroyChildren();
    // These handles belong to the cards just destroyed.
    cards.clear();
    for (ProgressionData* data : ProgressionDataList::Instance().lists) {
        if (!data->HasProgressionCard()) continue;
        cards.emplace_back(progressionDataCardHolder->AddChild(data->name).Add<ProgressionDataCard>());
        cards.back()->Setup(*data, *this);
    }
    Refresh();
}

void ProgressionUI::Refresh() {
    for (const auto& card : cards) {
        card->UpdatePriceColors();
    }
    // With no stamp left to select, the stick has to do the scrolling.
    verticalScrollController->SetEnabled(
        std::ranges::none_of(cards, [](const auto& card) { return card->NextButton(); }));
    UpdateNavigation();
}

void ProgressionUI::UpdateNavigation() {
    // Prefers the card stamped last, so that the focus goes on to its next level. When that card
    // is full, the first card with a stamp on offer is taken; with all cards full the default is
    // null.
    Selectable* first = lastStamped ? lastStamped->NextButton() : nullptr;
    for (const auto& card : cards) {
        if (!first) first = card->NextButton();
    }
    navigationGroup->defaultSelected = first;
    navigationGroup->UpdateDynamicButtons(*progressionDataCardHolder);
}

void ProgressionUI::RefuseForTooFewHearts(int price) {
    // A price of 30 with 22 points gives 8. The price is widened to 64 bits before the
    // subtraction, and the lower bound keeps a negative number out of the text.
    const std::int64_t missing = std::max<std::int64_t>(std::int64_t{price} - Game().shopManager->CommunityPoints(), 0);
    tooFewHearts->SetTermWithParameter("Game/HeartsAreShort", "Amount",
                                       BrinLoca::ThousandSeparatorCultureInfo().FormatN0(missing));
    SayWhy(true);
}

// The introduction and the refusal share one place in the header row, so exactly one of them is
// active.
void ProgressionUI::SayWhy(bool tooFew) {
    intro->Object().SetActive(!tooFew);
    tooFewHearts->Object().SetActive(tooFew);
}

void ProgressionUI::BeginStamp(ProgressionDataCard& card) {
    SayWhy(false);
    // The track may still be settling after a bonus, and would then declare this stamp finished.
    filling.Stop();
    lastStamped = card;
    // The focus moves to the popup now, although it opens only once the stamp has landed.
    progressionItemPopup->PushToNavigationGroupStack();
    // StampRoutine does not clear this. It is cleared when FillTrack ends, after the popup was
    // closed, or when the board is opened anew.
    stampAnimationPlaying = true;
    AudioExtensions::PlayOnce(popupSfxNormal);
}

// The level must be unlocked by now; StampRoutine and FillTrack both do that first.
void ProgressionUI::OnUnlock(const ProgressionDataLevel& level) {
    progressionItemPopup->Open(level);
    level.MarkNewlyUnlocked();
}

void ProgressionUI::CloseProgressionPopupAndGetBonus() {
    Log::Info("CloseProgressionPopupAndGetBonus");
    AudioExtensions::PlayOnce(bonusPopupClose);
    const int stamps = GetProgressNumber();
    ProgressionDataLevel* bonus = BonusThatIsDue(stamps);
    // With a bonus due, TrackFill would return 0 and drain the bar, so the full 1 is passed
    // instead. When the bonus popup closes in turn, no bonus is due any more and the target is 0,
    // where the bar already stands.
    filling = StartRoutine(FillTrack(bonus ? 1 : TrackFill(stamps), bonus));
    UpdateNavigation();
}

// Moves the track from where it stands to the target in half a second, and then, with a bonus,
// stamps the gift, unlocks the level and shows it. BeginStamp and Open may stop it midway, so
// whatever they need reset they set themselves.
Routine ProgressionUI::FillTrack(float target, ProgressionDataLevel* bonus) {
    if (bonus) progressionItemPopup->PushToNavigationGroupStack();
    const float start = bonusFill->fillAmount;
    if (start != target) AudioExtensions::PlayOnce(bonusFillingSfx);
    for (float timer = 0; timer < fillAnimationTime; timer += Time::DeltaTime()) {
        bonusFill->fillAmount = Lerp(start, target, timer / fillAnimationTime);
        co_await NextFrame();
    }
    // The last step of the loop falls short of the target, so it is set exactly here.
    bonusFill->fillAmount = target;

    if (bonus) {
        co_await WaitForSeconds(PauseBeforeBonus);
        bonusStamp->Object().SetActive(true);
        bonusStamp->SetTrigger("Stamp");
        AudioExtensions::PlayOnce(popupSfxBonus);
        co_await WaitForSeconds(BonusStampSeconds);
        // Starts the next round. The run that follows the bonus popup then begins and ends at 0,
        // and plays no filling sound.
        bonusFill->fillAmount = 0;
        bonus->Unlock();
        OnUnlock(*bonus);
        bonusStamp->Object().SetActive(false);
    }
    // After a bonus the open popup keeps the board busy by itself; otherwise this is the moment
    // when the next stamp can be pressed.
    stampAnimationPlaying = false;
}

} // namespace gleanwick

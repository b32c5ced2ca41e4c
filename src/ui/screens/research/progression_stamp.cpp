/*
 * Takes a single stamp from offer to purchase. Setup draws it from the state of its level; a press
 * goes to Stamp, which either refuses or starts StampRoutine, and the end of that routine unlocks
 * the level and tells the card and the board. The board's busy flag, set through BeginStamp, holds
 * off other presses meanwhile.
 */
#include "ui/screens/research/progression_stamp.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/render/animator.h"
#include "engine/text/markup.h"
#include "floor/rooms/progression_data.h"
#include "input/navigation/selectable_navigation.h"
#include "input/touch/handheld_helpers.h"
#include "localisation/terms/brin_loca.h"
#include "localisation/terms/locale.h"
#include "ui/audio/audio_extensions.h"
#include "ui/controls/hover_note.h"
#include "ui/controls/widgets.h"
#include "ui/screens/furniture_goods.h"
#include "ui/screens/research/progression_data_card.h"
#include "ui/screens/research/progression_ui.h"

namespace gleanwick {
namespace {

constexpr const char* cannotAffordSfx = "research/cannot_afford";
constexpr Color canAffordColor = Theme::TextColor;
constexpr Color cannotAffordColor = Theme::WarningTextColor;
constexpr float StampSeconds = 0.5f;
constexpr float StampSize = 84;
/// A stamp whose price is beyond the hearts there are.
constexpr float OutOfReachAlpha = 0.5f;

} // namespace

// The mark drops from 2.4 times its size to 0.88 at 0.16 s and settles at full size by 0.32 s,
// fading in over the first 0.12 s. Code that sets the trigger has to wait longer than that before
// it goes on: StampRoutine waits 0.5 s.
Animator& AddStampAnimator(SceneObject& mark) {
    const Handle<Element> element = Element::Of(mark);
    return mark.Add<Animator>().AddTrigger(
        "Stamp", Clip()
                     .Scale(mark, {{0, {2.4f, 2.4f}}, {0.16f, {0.88f, 0.88f}, Tween::In}, {0.32f, {1, 1}}})
                     .Float([element](float alpha) { element->alpha = alpha; }, {{0, 0}, {0.12f, 1}}));
}

ProgressionStamp::ProgressionStamp(ProgressionDataLevel& level, ProgressionDataCard& card, ProgressionUI& board)
    : progressionDataLevel(&level), card(card), progressionUI(board) {}

// `button` and `moneyMarker` are the same object, so hiding the price in Show hides the button as
// well.
void ProgressionStamp::OnAttach() {
    Stack(Icon("ui/stamp_ring", StampSize),
          Button("Button", Column(Icon("ui/heart", 32), Label().FontSize(Theme::SmallTextSize + 1).As(moneyText))
                               .Gap(0)
                               .AlignX(Align::Center))
              .OnPlate(Palette::Cream, {.radius = StampSize / 2, .lip = 5})
              .Padding(0)
              .Add<SceneObjectRescaler>(Insets(Theme::Gap))
              .Silent()
              .Add<HoverNote>("Game/StampUnlocks")
              .OnClick(this, &ProgressionStamp::Stamp)
              .As(button)
              .As(moneyMarker),
          Icon("ui/stamp", StampSize).Named("Stamped").As(stampedMarker))
        .Size(StampSize)
        .MayOverlap()
        .BuildInto(Object());
    animator = AddStampAnimator(*stampedMarker);
}

void ProgressionStamp::Setup(bool isNext) {
    Show(progressionDataLevel->IsUnlocked(), isNext);
    // What a stamp gives is worth knowing before the hearts go.
    HoverNote& note = *button->Object().Get<HoverNote>();
    // Off for a level already unlocked, and for one without goods, where the note would have
    // nothing to list.
    note.isOn = !progressionDataLevel->IsUnlocked() && !FurnitureGoods::Of(*progressionDataLevel).empty();
    // The list is put together just before the note shows, so the names are translated at that
    // moment. Two goods are joined as "A, B".
    note.beforeShowing = [level = progressionDataLevel](Locale& text) {
        std::string rewards;
        for (const FurnitureGoods& goods : FurnitureGoods::Of(*level)) {
            rewards += (rewards.empty() ? "" : ", ") + BrinLoca::Translate(goods.LocaID());
        }
        text.SetParameterAndTranslate("rewards", Literal(rewards));
    };
    moneyText->SetText(std::to_string(progressionDataLevel->communityPoints));
    UpdatePriceColor();
}

void ProgressionStamp::Show(bool isStamped, bool isNext) {
    stampedMarker->SetActive(isStamped);
    moneyMarker->SetActive(isNext);
    button->SetInteractable(isNext);
    // Keeps the gamepad from stepping onto a stamp that cannot be pressed.
    ChangeNavigationMode(*button, isNext ? NavigationMode::Automatic : NavigationMode::None);
}

void ProgressionStamp::UpdatePriceColor() {
    const bool canAfford = progressionDataLevel->CanUnlock();
    moneyText->SetColor(canAfford ? canAffordColor : cannotAffordColor);
    // Only the look changes. The button stays interactable, because a press on a stamp out of
    // reach must still get to the refusal in Stamp.
    Element::Of(button->Object()).alpha = canAfford ? 1 : OutOfReachAlpha;
}

void ProgressionStamp::Stamp() {
    // The price is taken only when the stamp has landed, so a second one meanwhile could overdraw the points.
    if (progressionUI->IsBusy() || progressionDataLevel->IsUnlocked()) return;
    if (progressionDataLevel->CanUnlock()) {
        // Comes before the routine, as it sets the busy flag that the check above relies on.
        progressionUI->BeginStamp(*card);
        StartRoutine(StampRoutine());
    } else {
        Game().shopManager->onCantResearch.Raise();
        AudioExtensions::PlayOnce(cannotAffordSfx);
        progressionUI->RefuseForTooFewHearts(progressionDataLevel->communityPoints);
    }
}

Routine ProgressionStamp::StampRoutine() {
    // Switches to the stamped look before the level is unlocked: the price goes at once, and the
    // mark must be active for its animation to be seen.
    Show(true, false);
    animator->SetTrigger("Stamp");
    co_await WaitForSeconds(StampSeconds);

    // The order matters from here on. Unlock comes first, because the card then looks up its next
    // level, and the board recolours prices and picks the default button from the new state. The
    // popup opens last, over a board that is up to date.
    progressionDataLevel->Unlock();
    card->WasUnlocked(*this);
    progressionUI->Refresh();
    progressionUI->OnUnlock(*progressionDataLevel);
}

} // namespace gleanwick

/*
 * Builds a pill with an icon and a number, and keeps the number in step with a balance that the
 * derived class reads from the shop manager. While the game runs, Update polls that balance and
 * feeds it to the roll, and the text is rewritten when the rolled number changes. The shop events
 * added in GameStart only trigger the hop and the shake; they don't touch the number.
 */
#include "ui/hud/counters.h"

#include "core/collections/string_extensions.h"
#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "engine/base/time.h"
#include "engine/render/animator.h"
#include "localisation/terms/brin_loca.h"
#include "ui/controls/widgets.h"

namespace gleanwick {

void BalanceCounter::OnAttach() {
    SceneObject& pill = Object();
    Pill(Row(Icon(icon, 42), Label().Bold().FontSize(34).RightAligned().Grow().As(text)))
        .MinWidth(190)
        .Height(68)
        .BuildInto(pill);

    // Handed to the tint track below, so that a refusal colours the number and leaves the pill as
    // it is.
    const auto paint = [this](Color color) { text->SetColor(color); };
    animator =
        pill.Add<Animator>()
            .AddTrigger("canBuy",
                        Clip().Scale(pill, {{0, {1, 1}}, {0.08f, {1.1f, 1.1f}}, {0.3f, {1, 1}, Tween::Overshoot}}))
            .AddTrigger("cantBuy", Clip()
                                       .Position(pill, {{0, {0, 0}},
                                                        {0.06f, {-12, 0}},
                                                        {0.14f, {10, 0}},
                                                        {0.22f, {-7, 0}},
                                                        {0.3f, {4, 0}},
                                                        {0.38f, {0, 0}}})
                                       .Tint(paint, {{0, Theme::WarningTextColor},
                                                     {0.4f, Theme::WarningTextColor},
                                                     {0.7f, Theme::TextColor}}));
}

void BalanceCounter::AfterGameStart(BrinSaveGame& /*save*/) {
    ShowBalanceAtOnce();
    // Otherwise the text is rewritten only when the number changes, so a new language needs its
    // own call.
    BrinLoca::OnLanguageChanged().Add(this, &BalanceCounter::UpdateText);
}

void BalanceCounter::OnEnable() {
    // Jumps, so that a counter that was off doesn't roll through old values. Before the game runs
    // the shop manager isn't asked, and AfterGameStart makes the first display.
    if (GameManager::GameIsRunning) ShowBalanceAtOnce();
}

void BalanceCounter::Update() {
    if (GameManager::GameIsRunning && roll.Advance(Balance(), Time::DeltaTime())) UpdateText();
}

void BalanceCounter::CanBuy() {
    if (IsActiveAndEnabled()) animator->SetTrigger("canBuy");
}

void BalanceCounter::CantBuy() {
    if (IsActiveAndEnabled()) animator->SetTrigger("cantBuy");
}

void BalanceCounter::UpdateText() {
    text->SetText(StringExtensions::ToMoneyString(roll.Displayed()));
}

void BalanceCounter::ShowBalanceAtOnce() {
    // The roll has to jump first, because UpdateText prints what the roll displays and not the
    // balance itself.
    roll.JumpTo(Balance());
    UpdateText();
}

void MoneyInfo::GameStart(BrinSaveGame& /*save*/) {
    Game().shopManager->onCanBuy.Add(this, &MoneyInfo::CanBuy);
    Game().shopManager->onCantBuy.Add(this, &MoneyInfo::CantBuy);
}

int MoneyInfo::Balance() const {
    return Game().shopManager->Money();
}

void CommunityPointsInfo::GameStart(BrinSaveGame& /*save*/) {
    Game().shopManager->onCanResearch.Add(this, &CommunityPointsInfo::CanBuy);
    Game().shopManager->onCantResearch.Add(this, &CommunityPointsInfo::CantBuy);
}

int CommunityPointsInfo::Balance() const {
    return Game().shopManager->CommunityPoints();
}

} // namespace gleanwick

// The states of those who come to talk: story characters, the tutorial's host and an event's cast.

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/actor/customer_animation.h"
#include "customers/actor/customer_renderer.h"
#include "customers/actor/speech_bubble.h"
#include "floor/furniture/furniture_manager.h"

namespace gleanwick {

Routine CustomerRenderer::WalkToHeroPosition() {
    LeaveQueue();
    co_await WalkToCell(Game().furnitureManager->heroWaitCell);
    if (customer->state != CustomerState::WalkToHeroPosition) co_return;
    if (WalkFailed()) {
        co_await RecoverAfterFailedMovement(CustomerState::WalkToHeroPosition);
        co_return;
    }
    customer->state = CustomerState::HeroWaitToTalk;
    SetWaitingForClick(true);
}

void CustomerRenderer::WaitForHeroConversation() {
    customer->state = CustomerState::WalkingToExit;
    customerAnimation->PlayWaitingForConversation(false);
    SetWaitingForClick(true);
}

void CustomerRenderer::ClickWaitingHero() {
    customer->state = CustomerState::WalkingToExit;
}

Routine CustomerRenderer::WalkToHeroTutorialCell() {
    co_await WaitUntil(
        [] { return GameManager::GameIsRunning && Game().stateManager->CurrentGameState() == GameState::Game; });
    co_await WalkToCell(Game().furnitureManager->tutorialSpot);
    if (customer->state != CustomerState::WalkToTutorialSpot) co_return;
    if (WalkFailed()) {
        co_await RecoverAfterFailedMovement(CustomerState::WalkToTutorialSpot);
        co_return;
    }
    customer->state = CustomerState::TutorialConversation;
    waitingForSaleElement->Show(Sprite("bubbles/talk"));
    SetWaitingForClick(true);
    if (autoClickWhenStopped) Click({});
}

void CustomerRenderer::WaitForTutorialConversation() {
    customer->state = CustomerState::TutorialIdle;
    customerAnimation->PlayWaitingForConversation(false);
    SetWaitingForClick(true);
}

void CustomerRenderer::ClickTutorialHost() {
    customer->state = CustomerState::TutorialIdle;
    waitingForSaleElement->Hide();
}

void CustomerRenderer::IdleDuringTutorial() {
    customerAnimation->PlayWaitingForConversation(false);
    SetWaitingForClick(false);
    waitingForSaleElement->Hide();
    customer->state = CustomerState::WalkingToExit;
}

void CustomerRenderer::StandOnEventFloor() {
    if (Game().shopManager->ShopIsClosedOrClosing()) {
        customerAnimation->StopEventAnimation();
        customer->state = CustomerState::WalkingToExit;
    }
}

} // namespace gleanwick

// The states of those who come to talk: story characters and the tutorial's host.

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/actor/customer_animation.h"
#include "customers/actor/customer_renderer.h"
#include "customers/actor/speech_bubble.h"
#include "customers/stories/customer_story.h"
#include "floor/furniture/furniture_manager.h"
#include "ui/tutorial/tutorial_manager.h"

namespace gleanwick {

bool CustomerRenderer::HasSomethingToSay() const {
    return customer->storyCharacter && customer->conversation && !customer->conversation->HasPlayed();
}

bool CustomerRenderer::ComesOnlyToTalk() const {
    return HasSomethingToSay() && customer->conversation->type == ConversationType::BoxDialogue;
}

void CustomerRenderer::GoAndWaitToTalk() {
    customerAnimation->PlayWaitingForConversation(true);
    customer->state = CustomerState::WalkToHeroPosition;
}

bool CustomerRenderer::WishIsMetByHand() const {
    return HasSomethingToSay() && std::ranges::any_of(customer->itemsInHand, [this](const ItemInHand& held) {
               return customer->conversation->buyInfo.IsMetBy(*held.item);
           });
}

void CustomerRenderer::TalkAtCounter() {
    customerAnimation->PlayWaitingForConversation(true);
    customer->state = CustomerState::HeroWaitToTalk;
    SetWaitingForClick(false);
    Click({});
}

Routine CustomerRenderer::WalkToHeroPosition() {
    LeaveQueue();
    if (!co_await WalkToCellIn(CustomerState::WalkToHeroPosition, Game().furnitureManager->heroWaitCell)) co_return;
    customer->state = CustomerState::HeroWaitToTalk;
    // Again, for a figure that was loaded on its way here.
    customerAnimation->PlayWaitingForConversation(true);
    SetWaitingForClick(true);
}

void CustomerRenderer::WaitForHeroConversation() {
    if (HasSomethingToSay()) {
        // A figure that was saved while it waited has to show again that it wants to talk.
        if (waitingForClick) return;
        customerAnimation->PlayWaitingForConversation(true);
        return SetWaitingForClick(true);
    }
    customer->state = CustomerState::WalkingToExit;
    customerAnimation->PlayWaitingForConversation(false);
    SetWaitingForClick(true);
}

void CustomerRenderer::ClickWaitingHero() {
    StoryConversation* conversation = customer->conversation;
    if (HasSomethingToSay() && conversation->IsValid() && !conversation->parent->isEventStory) {
        return conversation->Play();
    }
    // Otherwise someone with goods in hand would be sent from the counter back here, for ever.
    customer->conversation = nullptr;
    customerAnimation->PlayWaitingForConversation(false);
    customer->state = CustomerState::WalkingToExit;
}

Routine CustomerRenderer::WalkToHeroTutorialCell() {
    co_await WaitUntil(
        [] { return GameManager::GameIsRunning && Game().stateManager->CurrentGameState() == GameState::Game; });
    if (!co_await WalkToCellIn(CustomerState::WalkToTutorialSpot, Game().furnitureManager->tutorialSpot)) co_return;
    customer->state = CustomerState::TutorialConversation;
    waitingForSaleElement->Show(Sprite("bubbles/talk"));
    SetWaitingForClick(true);
    if (!autoClickWhenStopped) co_return;
    // Before opening he walks on behind any screen, and must not start to talk under it.
    co_await WaitUntil([] { return Game().stateManager->CurrentGameState() == GameState::Game; });
    Click({});
}

void CustomerRenderer::WaitForTutorialConversation() {
    if (HasSomethingToSay()) return;
    customer->state = CustomerState::TutorialIdle;
    customerAnimation->PlayWaitingForConversation(false);
    SetWaitingForClick(true);
}

void CustomerRenderer::ClickTutorialHost() {
    if (customer->storyCharacter && customer->conversation) customer->conversation->Play();
    customer->state = CustomerState::TutorialIdle;
    waitingForSaleElement->Hide();
}

void CustomerRenderer::IdleDuringTutorial() {
    // Before opening the clock runs on behind the dialogue screen, and he would walk out in mid-sentence.
    if (Game().tutorialManager->tutorialActive && (!leaveAfterConversation || HasSomethingToSay())) return;
    customerAnimation->PlayWaitingForConversation(false);
    SetWaitingForClick(false);
    waitingForSaleElement->Hide();
    customer->state = CustomerState::WalkingToExit;
}

} // namespace gleanwick

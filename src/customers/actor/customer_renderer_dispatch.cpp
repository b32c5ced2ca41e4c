// What a figure does next in each state.

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/actor/customer_animation.h"
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/math_format.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/trash/trash_spawner.h"
#include "ui/audio/audio_extensions.h"

namespace gleanwick {
namespace {

const SoundEvent enterShopSFX = "customer/enter";

} // namespace

// Some states are dealt with at once and others start a routine through StartTask. Cases that only
// change the state, such as PickingUpItem, leave the work to the next call, which then finds the
// new state.
void CustomerRenderer::Dispatch() {
    switch (customer->state) {
    case CustomerState::Disabled: return;
    case CustomerState::Scheduled: return WaitForTimeSlot();
    case CustomerState::Spawning: return EnterShop();
    case CustomerState::LookForFurniture: return DecideWhetherToBrowse();
    case CustomerState::WalkingToFurniture:
        // A walk to furniture is begun only while the shop is open. Otherwise IsDone takes the
        // figure through FinishBrowsing on the next call.
        if (Game().shopManager->ShopIsOpen()) return StartTask(WalkToNextFurniture());
        customer->state = CustomerState::IsDone;
        return;
    case CustomerState::SearchForItem: return StartTask(SearchForItem());
    case CustomerState::PickingUpItem: customer->state = CustomerState::LookForFurniture; return;
    case CustomerState::WalkingToShopCounter: return StartTask(WalkToCounter());
    case CustomerState::Buying: return StartTask(BuyItems());
    case CustomerState::IsDone: return FinishBrowsing();
    // Someone who still holds goods may not simply walk out: FinishBrowsing chooses the state
    // anew.
    case CustomerState::WalkingToExit:
        return customer->itemsInHand.empty() ? StartTask(WalkToExit()) : FinishBrowsing();
    case CustomerState::Despawning: return StartTask(TeleportAway());
    case CustomerState::HeroWaitToTalk: return WaitForHeroConversation();
    case CustomerState::WalkToHeroPosition: return StartTask(WalkToHeroPosition());
    case CustomerState::EventParticipant: return StandOnEventFloor();
    case CustomerState::WalkToTutorialSpot: return StartTask(WalkToHeroTutorialCell());
    case CustomerState::TutorialConversation: return WaitForTutorialConversation();
    case CustomerState::TutorialIdle: return IdleDuringTutorial();
    }
}

void CustomerRenderer::WaitForTimeSlot() {
    const ShopManager& shop = *Game().shopManager;
    // A story character keeps waiting for its time even when the shop is not open; anyone else is
    // dropped.
    if (!shop.ShopIsOpen() && !customer->storyCharacter) return Despawn();
    // The slot has to be passed, not just reached: with scheduledSpawn at 0.25, a reading of 0.25
    // still waits and 0.26 spawns.
    if (shop.TimeInPercent() <= customer->scheduledSpawn) return;

    // The state moves on before the cell is registered, so a failed registration is logged but
    // does not hold the figure back.
    customer->state = CustomerState::Spawning;
    PlaceOnCell(Game().furnitureManager->exitCell);
    if (!RegisterCurrentOrFallbackCellOccupancy()) {
        LogError(fmt::format("Failed to register current cell occupancy while spawning at {}.", customer->cell));
    }
}

void CustomerRenderer::EnterShop() {
    AudioExtensions::PlayAt(enterShopSFX, Object());
    customerAnimation->PlayWalking(false);
    SetVisible(true);
    customerAnimation->PlayAppearing();
    // GoAndWaitToTalk sets its own state, so the return keeps the next line from sending the
    // talker off to browse.
    if (ComesOnlyToTalk()) return GoAndWaitToTalk();
    customer->state = CustomerState::LookForFurniture;
}

void CustomerRenderer::DecideWhetherToBrowse() {
    SetVisible(true);
    const ShopManager& shop = *Game().shopManager;
    const auto visited = std::ssize(customer->visitedFurniture);
    // Late in the day only a figure that has not yet visited anything may still begin.
    const bool hasTime = shop.ShopIsOpen() && (!shop.IsLateInTheDay() || visited == 0);
    // The minimum itself still passes: with a setting of 2, figures with 0, 1 or 2 visits go on
    // looking, so a third visit can follow. Beyond that only wanted items keep them browsing.
    const bool isCurious =
        visited <= Game().customerManager->settings.MinimumFurnitureToVisit || customer->wantedItems > 0;
    if (hasTime && isCurious) return LookForFurniture();

    // Only a figure with empty hands that still stands on the exit cell can vanish at once. Anyone
    // further in has to leave by way of FinishBrowsing.
    if (customer->itemsInHand.empty() && customer->cell == Game().furnitureManager->exitCell) {
        Log("Despawning bc we are too late.");
        return Despawn();
    }
    FinishBrowsing();
}

void CustomerRenderer::FinishBrowsing() {
    customer->state = customer->StateAfterBrowsing();
    if (customer->state == CustomerState::WalkingToShopCounter) trashSpawner->Stop();
}

} // namespace gleanwick

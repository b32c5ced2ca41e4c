// The end of a visit: queueing, paying and leaving.

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/shop/wait_for_game_seconds.h"
#include "customers/actor/buy_display.h"
#include "customers/actor/customer_animation.h"
#include "customers/actor/customer_renderer.h"
#include "customers/actor/shop_queue.h"
#include "customers/actor/speech_bubble.h"
#include "customers/actor/store_person.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/math_format.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture_manager.h"
#include "items/catalogue/item.h"
#include "platform/integration/platform_integration.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/audio_manager.h"

namespace gleanwick {
namespace {

const SoundEvent leaveShopSFX = "customer/leave";

// Game seconds. With three items the display runs 0.25 + 3 × 0.7 = 2.35 before the money is added,
// and 0.3 more pass before the customer leaves the queue.
constexpr float SecondsBeforeFirstItem = 0.25f;
constexpr float SecondsPerItem = 0.7f;
constexpr float SecondsAfterPaying = 0.3f;
constexpr float SecondsToVanish = 0.1f;

ShopQueue& Queue() {
    return *Game().customerManager->shopQueue;
}

CustomerAnimation& Shopkeeper() {
    return *Game().shopManager->storePerson->customerAnimation;
}

/// Enters the items in the day's figures and answers their price.
int RingUp(const std::vector<ItemInHand>& items) {
    DayStats& stats = Game().shopManager->stats;
    int sum = 0;
    for (const auto& [item, discounted] : items) {
        // A huge total stops at the limit of int instead of wrapping to a negative price.
        sum = SaturatingAdd(sum, item->GetIngamePrice(discounted));
        ++stats.itemsSold;
        stats.AddItemSold(item);
    }
    return sum;
}

} // namespace

// Only notes the new place and moves nobody. WalkToCounter notices that the cell differs from the
// customer's own and starts walking.
void CustomerRenderer::UpdatePositionInQueue(int index, Vec2i queuePosition) {
    targetQueueIndex = index;
    targetQueueCell = queuePosition;
    customer->target = queuePosition;
}

// Can run several times for one customer, after paying, on the way out and on despawning, so
// removal from the queue has to cope with somebody who is no longer in it.
void CustomerRenderer::LeaveQueue() {
    Queue().DequeueFromShopQueue(*this);
    targetQueueIndex = -1;
}

std::optional<Vec2i> CustomerRenderer::TryResolveShopQueueTargetCell(Vec2i preferredTargetCell) const {
    if (customer->state != CustomerState::WalkingToShopCounter) return std::nullopt;
    return Queue().TryGetAvailableQueueCell(*this, targetQueueIndex, preferredTargetCell);
}

Routine CustomerRenderer::WalkToCounter() {
    SetVisible(true);
    ReleaseWantedItem();
    targetQueueIndex = -1;
    // Set to the customer's own cell before joining, so that the wait below holds until the queue
    // assigns another. Doing it after joining could wipe out a place just given.
    targetQueueCell = customer->cell;
    Queue().EnqueueToShopQueue(*this);

    while (customer->cell != Game().furnitureManager->counterCell) {
        // The queue moves its customers on by changing their cell.
        customerAnimation->waitingInLine = true;
        co_await WaitUntil([this] { return customer->cell != targetQueueCell; });
        customerAnimation->waitingInLine = false;

        // The queue may assign a newer cell during this walk. The loop then finds that the cells
        // differ and walks on without waiting.
        co_await WalkToCell(targetQueueCell);
        if (customer->state != CustomerState::WalkingToShopCounter) co_return;
        if (WalkFailed()) {
            // Either way the routine ends. After a teleport the state is still
            // WalkingToShopCounter, so the next dispatch starts it afresh from the new cell.
            if (!TryHandleQueueMovementFallback())
                co_await RecoverAfterFailedMovement(CustomerState::WalkingToShopCounter);
            co_return;
        }
    }
    if (ComesOnlyToTalk()) co_return GoAndWaitToTalk();
    customer->state = CustomerState::Buying;
}

bool CustomerRenderer::TryHandleQueueMovementFallback() {
    const std::string result = EnumName(lastMovementResult);
    const std::optional<Vec2i> place = TryResolveShopQueueTargetCell(targetQueueCell);
    if (!place) {
        Log(fmt::format("Failed to resolve a queue fallback cell after movement result {}.", result));
        return false;
    }
    // The teleport can fail too, when the cell cannot be had; the caller then falls back on the
    // general recovery.
    if (!TryTeleportToCell(*place)) return false;
    Log(fmt::format("Teleported customer to queue fallback cell {} after movement result {}.", *place, result));
    Game().customerManager->PlayTeleportParticle(Object().Position());
    return true;
}

Routine CustomerRenderer::BuyItems() {
    co_await WaitToBeServed();
    co_await Pay();
    co_await WaitForGameSeconds(SecondsAfterPaying);

    LeaveQueue();
    // Has to be asked before the hand is emptied and its paid mark cleared, as the answer depends
    // on what was bought.
    const bool wishIsMet = WishIsMetByHand();
    customer->itemsInHand.clear();
    customer->handIsPaidFor = false;
    customer->state = CustomerState::WalkingToExit;
    customerAnimation->PlayWalking(false);
    buyDisplay->Hide();
    // Comes last, so that the lines above cannot overwrite what the talk changes.
    if (wishIsMet) TalkAtCounter();
}

Routine CustomerRenderer::WaitToBeServed() {
    customerAnimation->PlayLookAnimation();
    Shopkeeper().PlayLookAnimation();
    // Cleared before the wait, or a flag left from earlier would complete the sale without a
    // click.
    customer->wasPaid = false;
    customerAnimation->waitingInLine = true;
    customerAnimation->LookRight(false);
    // The pointer may already be on the figure, in which case MouseEnter has come and gone.
    customerAnimation->SetOutline(isHovered);
    waitingForSaleElement->Show(Sprite("bubbles/pay"));

    // There is no time limit: the customer stays at the counter until the flag is set.
    co_await WaitUntil([this] { return customer->wasPaid; });

    customerAnimation->waitingInLine = false;
    customerAnimation->SetOutline(false);
    waitingForSaleElement->Hide();
}

Routine CustomerRenderer::Pay() {
    // Sales figures are entered at once, while the money follows only after every item has been
    // shown.
    const int sum = RingUp(customer->itemsInHand);
    AudioExtensions::PlayAt(Game().audioManager->customerBuySfx, Object());
    buyDisplay->Open(sum);
    co_await WaitForGameSeconds(SecondsBeforeFirstItem);

    // These views point into the items' own names, so the items must outlive the waits below.
    std::vector<std::string_view> names;
    for (const auto& [item, discounted] : customer->itemsInHand) {
        buyDisplay->ShowItem(*item, discounted);
        names.push_back(item->name);
        co_await WaitForGameSeconds(SecondsPerItem);
    }

    Log(fmt::format("Bought {} for a total of {}", fmt::join(names, ","), sum));
    PlatformIntegration::Instance().IncreaseStatistic("ItemsSold", static_cast<int>(names.size()));
    buyDisplay->Close();
    // No wait lies between this mark and the money, so no other routine can run between the two.
    customer->handIsPaidFor = true;
    Game().shopManager->AddMoney(sum);
    // Ends the looking pose that the shopkeeper took up in WaitToBeServed.
    Shopkeeper().PlayWalking(false);
}

Routine CustomerRenderer::WalkToExit() {
    LeaveQueue();
    ReleaseWantedItem();
    co_await WalkToCell(Game().furnitureManager->exitCell);
    if (customer->state != CustomerState::WalkingToExit) co_return;
    if (WalkFailed() && !TryHandleExitMovementFallback()) {
        Log(fmt::format("Failed exit fallback after movement result {}. Despawning customer.",
                        EnumName(lastMovementResult)));
    }
    // Reached even when both walk and fallback failed, so nobody who cannot find the exit stays in
    // the shop.
    customer->state = CustomerState::Despawning;
}

Routine CustomerRenderer::TeleportAway() {
    Game().customerManager->PlayTeleportParticle(Object().Position());
    const SoundInstance sound = AudioExtensions::PlayAt(leaveShopSFX, Object());
    co_await WaitForGameSeconds(SecondsToVanish);
    // The sound was started on this object, so it is detached before the object is despawned.
    sound.Detach();
    Despawn();
}

} // namespace gleanwick

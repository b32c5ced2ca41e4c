/*
 * Keeps customers and places in two lists, where equal indexes belong together. Joining or leaving
 * trims the places and starts a routine that fills them up again and sends customers to them one
 * by one. Meanwhile the order is checked in every frame, and neighbours may swap customers while
 * the places stay put. A customer who cannot reach the assigned place can ask for another cell.
 */
#include "customers/actor/shop_queue.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/wait_for_game_seconds.h"
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/io/members.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/grid/grid_manager.h"

namespace gleanwick {
namespace {

bool CanWalkOn(Vec2i cell, const CustomerRenderer* customer) {
    return Game().gridManager->GetWalkCell(cell).CanWalkHere(customer);
}

ShopQueue::Progress ProgressOf(const CustomerRenderer& customer) {
    return {customer.IsWalking(), customer.path.size()};
}

} // namespace

void ShopQueue::Describe(Members& members) {
    members("possiblePositions", possiblePositions, Required);
    members.Check(!possiblePositions.empty(), "possiblePositions", "is empty, so the queue could not grow");
}

// Calling this again for someone already in line adds no second entry, but it still restarts the
// handing out of places.
void ShopQueue::EnqueueToShopQueue(CustomerRenderer& renderer) {
    if (std::ranges::count(customerQueue, &renderer, &Handle<CustomerRenderer>::Get) == 0) {
        customerQueue.emplace_back(renderer);
    }
    StopAllRoutines();
    UpdateCustomerQueue();
    SortCustomerQueue();
}

void ShopQueue::DequeueFromShopQueue(const CustomerRenderer& renderer) {
    if (std::erase(customerQueue, &renderer) > 0) UpdateCustomerQueue();
}

void ShopQueue::UpdateCustomerQueue() {
    // Places are cut from the end, whoever has left: with 5 places and 4 customers the first 4
    // remain, and those behind the gap move up. The minimum keeps the list from growing here.
    queuePositions.resize(std::min(queuePositions.size(), customerQueue.size()));
    StartRoutine(HandOutPlaces());
}

/// One customer after the other, so that the line shuffles up instead of jumping. Two of these may run at once, and
/// either may find the list of places shortened by the other.
Routine ShopQueue::HandOutPlaces() {
    // The size is read again after each wait, because customers may have joined or left meanwhile.
    for (size_t index = 0; index < customerQueue.size(); ++index) {
        // A blocked place takes all places behind it along, since those were chosen in relation to
        // it. If index 2 of 5 is blocked, places 0 and 1 stay and the rest are found anew.
        if (index < queuePositions.size() && Game().customerManager->IsWalkingBlocked(queuePositions[index])) {
            queuePositions.resize(index);
        }
        while (queuePositions.size() <= index) {
            queuePositions.push_back(GetNewQueuePoint());
        }
        AssignPlace(index);
        co_await WaitForGameSeconds(Random::Range(0.1f, 0.5f));
    }
}

void ShopQueue::AssignPlace(size_t index) {
    // A customer without a place yet is skipped, and gets one when HandOutPlaces reaches that
    // index.
    if (index >= queuePositions.size()) return;
    customerQueue[index]->UpdatePositionInQueue(static_cast<int>(index), queuePositions[index]);
}

void ShopQueue::Update() {
    // From a moment after the queue was made, it is re-ordered in every frame.
    constexpr float SecondsBeforeSorting = 0.1f;
    timer += Time::DeltaTime();
    if (timer > SecondsBeforeSorting) SortCustomerQueue();
}

// Someone who already stands is not overtaken. With 3 cells left, a walker lets a standing
// customer go first. If both walk, 9 cells against 1 swaps, and so does 8 against 6, but 8 against
// 3 does not.
bool ShopQueue::ShouldOvertake(Progress ahead, Progress behind) {
    if (!ahead.isWalking) return false;
    if (!behind.isWalking) return ahead.cellsLeft >= 3;
    return (ahead.cellsLeft >= 9 && behind.cellsLeft <= 1) ||
           (behind.cellsLeft >= 6 && ahead.cellsLeft > behind.cellsLeft);
}

// A single pass from the front. A customer who is overtaken is compared next with the one behind,
// and so can fall back several places in one pass, while the others gain one each.
void ShopQueue::SortCustomerQueue() {
    if (!GameManager::GameIsRunning) return;
    for (size_t i = 1; i < customerQueue.size(); ++i) {
        const Progress ahead = ProgressOf(*customerQueue[i - 1]);
        const Progress behind = ProgressOf(*customerQueue[i]);
        if (!ShouldOvertake(ahead, behind)) continue;

        if (behind.isWalking) {
            Log::Info("Switching customer with path {} behind customer with path {}", ahead.cellsLeft,
                      behind.cellsLeft);
        } else {
            Log::Info("Switching customer with path {} behind customer that is not walking.", ahead.cellsLeft);
        }
        std::swap(customerQueue[i - 1], customerQueue[i]);
        AssignPlace(i - 1);
        AssignPlace(i);
    }
}

bool ShopQueue::IsPlace(Vec2i cell) const {
    return std::ranges::count(queuePositions, cell) > 0;
}

bool ShopQueue::CanUseQueueCell(const CustomerRenderer& customer, Vec2i cell) const {
    return IsPlace(cell) && CanWalkOn(cell, &customer);
}

std::optional<Vec2i> ShopQueue::TryGetAvailableQueueCell(const CustomerRenderer& customer, int preferredIndex,
                                                         Vec2i preferredCell) const {
    if (CanUseQueueCell(customer, preferredCell)) return preferredCell;
    // Starts behind the preferred place, so nobody is offered one further forward. An index of -1
    // starts at 0, and the maximum keeps lower values from becoming huge when cast to size_t.
    for (auto index = static_cast<size_t>(std::max(preferredIndex + 1, 0)); index < queuePositions.size(); ++index) {
        if (CanUseQueueCell(customer, queuePositions[index])) return queuePositions[index];
    }
    return TryGetTemporaryQueuePoint(customer);
}

// The cell found is not added to the places, so it does not lengthen the queue.
std::optional<Vec2i> ShopQueue::TryGetTemporaryQueuePoint(const CustomerRenderer& customer) const {
    return TryGetQueuePoint([&](Vec2i cell) { return !IsPlace(cell) && CanWalkOn(cell, &customer); });
}

// Tests cells for no customer in particular. Falling back on the counter cell means there is
// always a result, which the filling loop in HandOutPlaces needs in order to end.
Vec2i ShopQueue::GetNewQueuePoint() const {
    return TryGetQueuePoint([&](Vec2i cell) { return !IsPlace(cell) && CanWalkOn(cell, nullptr); })
        .value_or(Game().furnitureManager->counterCell);
}

// An empty queue begins at the counter. Otherwise the search runs from the last place forward, so
// the line grows at its tail and branches off further up only when the tail is hemmed in. From a
// last place (4, 2), a first offset of (0, 1) tries (4, 3).
std::optional<Vec2i> ShopQueue::TryGetQueuePoint(const std::function<bool(Vec2i)>& canUsePosition) const {
    const Vec2i counter = Game().furnitureManager->counterCell;
    if (queuePositions.empty() && canUsePosition(counter)) return counter;
    for (auto place = queuePositions.rbegin(); place != queuePositions.rend(); ++place) {
        for (const Vec2i offset : possiblePositions) {
            if (canUsePosition(*place + offset)) return *place + offset;
        }
    }
    return std::nullopt;
}

} // namespace gleanwick

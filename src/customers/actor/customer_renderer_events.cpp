// The cast of a calendar event: standing on the event floor, and strolling off now and then.

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/shop/wait_for_game_seconds.h"
#include "customers/actor/customer_animation.h"
#include "customers/actor/customer_renderer.h"
#include "customers/events/game_event.h"
#include "customers/events/game_event_instance.h"
#include "customers/events/game_event_manager.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/math_format.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "floor/grid/grid_manager.h"
#include "items/placement/item_renderer.h"

#include <algorithm>

namespace gleanwick {
namespace {

constexpr int CompanyRange = 5;
constexpr int HeatRadius = 3;
// A countdown that has run out normally rests just under zero, so a value below this mark means
// that no timeout has been drawn yet.
constexpr float TimerNotDrawnBelow = -10;
constexpr float ChanceToTakeAnItem = 0.5f;

float RandomIn(Vec2 range) {
    return Random::Range(range.x, range.y);
}

} // namespace

// Looks for the coolest free cell with a margin to others. Shuffling before the stable sort leaves
// cells of equal heat in random order, so the cast does not always fill the floor the same way. If
// no cell qualifies, a figure already on the floor keeps its own cell, and one from elsewhere gets
// nothing.
std::optional<Vec2i> CustomerRenderer::TryFindCellOnEventFloor() const {
    GridManager& grid = *Game().gridManager;
    std::vector<const RoomCellData*> cells;
    for (const RoomCellData* eventCell : grid.GetAllEventCells()) {
        // Heat and walkability are read from the walk cell at the same position, not from the
        // event cell itself.
        cells.push_back(&grid.GetWalkCell(eventCell->cell));
    }
    Random::Shuffle(cells);
    std::ranges::stable_sort(cells, {}, &RoomCellData::heat);
    for (const RoomCellData* candidate : cells) {
        if (candidate->CanWalkHereWith1CellMarginFromOthers(this)) return candidate->cell;
    }
    if (std::ranges::count(cells, customer->cell, &RoomCellData::cell) > 0) return customer->cell;
    return std::nullopt;
}

void CustomerRenderer::SpawnAtCellOnEventFloor() {
    SetVisible(true);
    const std::optional<Vec2i> cell = TryFindCellOnEventFloor();
    if (!cell) return Log("Could not find a free event floor cell.");
    PlaceOnCell(*cell);
    if (!RegisterCurrentOrFallbackCellOccupancy()) {
        return LogError(fmt::format("Failed to register event floor occupancy at {}.", *cell));
    }
    IdleAtEvent(true);
    // Registering may have moved the figure to a fallback cell, so the heat goes around
    // customer->cell and not around the cell found above.
    Game().furnitureManager->UpdateCellHeatAround(customer->cell, HeatRadius, 1, 1);
    TurnToCompany();
    customerAnimation->ManualUpdate();
}

// Without an event today the animation gets an empty list of speech bubbles.
void CustomerRenderer::IdleAtEvent(bool initial) {
    const GameEventInstance* today = Game().gameEventManager->Today();
    customerAnimation->PlayEventAnimation(initial, today ? today->info->speechBubbles : std::vector<Sprite>());
}

// Faces the nearest customer in range, or the event's focus point if there is none, and returns
// that customer's renderer or null. At exactly the same x the figure looks left.
CustomerRenderer* CustomerRenderer::TurnToCompany() {
    const CustomerManager& manager = *Game().customerManager;
    const Customer* closest = manager.GetClosestCustomer(customer->cell, CompanyRange);
    CustomerRenderer* company = closest ? manager.GetCustomerRenderer(*closest) : nullptr;
    const Vec2 centre = company ? company->Object().Position() : Game().gameEventManager->focusPoint;
    customerAnimation->LookRight(centre.x > Object().Position().x);
    return company;
}

void CustomerRenderer::StandOnEventFloor() {
    // Closing is checked before strolling, so no new stroll begins once the shop is about to
    // close.
    if (Game().shopManager->ShopIsClosedOrClosing()) {
        customerAnimation->StopEventAnimation();
        customer->state = CustomerState::WalkingToExit;
    } else if (const std::optional<Stroll> stroll = CheckCanWalkSomewhere()) {
        StartTask(EventParticipantWalkSomewhere(*stroll));
    }
}

// Counts down and then rolls the dice. The call that takes the timer from 0.01 to -0.01 still
// returns nothing; the next one rolls. A failed roll leaves the timer below zero, so the following
// call rolls again without a new wait.
auto CustomerRenderer::CheckCanWalkSomewhere() -> std::optional<Stroll> {
    if (checkTimer < TimerNotDrawnBelow) checkTimer = RandomIn(settings.checkTimeoutRange);
    if (checkTimer >= 0) {
        checkTimer -= ShopManager::GameDeltaTime();
        return std::nullopt;
    }
    if (Random::Value() >= settings.randomWalkProbability) return std::nullopt;

    const bool leavesEventFloor = Random::Value() > settings.probabilityToWalkInsideEventSpace;
    // Refused before a new timeout is drawn, so the figure may try again on the next call.
    if (leavesEventFloor && !Game().customerManager->CouldLeaveEventSpace()) return std::nullopt;
    checkTimer = RandomIn(settings.checkTimeoutRange);
    return leavesEventFloor ? ChoosePieceToVisit() : Stroll{};
}

// An empty Stroll means a walk within the event floor. If the wanted item's piece has no free
// customer point, the figure settles for that and does not look for another piece.
auto CustomerRenderer::ChoosePieceToVisit() const -> Stroll {
    if (const ItemRenderer* wish = WantedItem(); wish && wish->parentGrid) {
        const Handle<Furniture> piece = wish->parentGrid->parent;
        const std::optional<Vec2i> point = piece->TryGetNearestAvailableCustomerPoint(this);
        return point ? Stroll{piece, *point} : Stroll{};
    }
    const auto spot = Game().furnitureManager->GetRandomFurnitureWithWalkableCell(this);
    return spot ? Stroll{spot->furniture, spot->cell} : Stroll{};
}

Routine CustomerRenderer::EventParticipantWalkSomewhere(Stroll stroll) {
    customerAnimation->StopEventAnimation();
    if (stroll.furniture) {
        // The count covers the whole visit, including the wait or the search. It is lowered before
        // the result is looked at, so a visit that does not return to the floor is taken off as
        // well.
        ++Game().customerManager->eventCustomersWalkingAround;
        const bool returns = co_await VisitPieceDuringEvent(stroll);
        --Game().customerManager->eventCustomersWalkingAround;
        if (!returns) co_return;
    }

    // The cell is chosen only now, after any visit, because heat and free cells may have changed
    // meanwhile. With no cell found the target is the figure's own.
    if (!co_await WalkToCellIn(CustomerState::EventParticipant, TryFindCellOnEventFloor().value_or(customer->cell))) {
        co_return;
    }
    IdleAtEvent(false);
    if (CustomerRenderer* company = TurnToCompany()) {
        // The neighbour is turned the opposite way, so that the two face each other.
        company->customerAnimation->LookRight(!customerAnimation->IsLookingRight());
    }
    checkTimer = RandomIn(settings.checkTimeoutRange);
}

// True means that the figure should walk back to the event floor. False means that the walk
// failed, the state changed or the shop has closed, and the caller must stop there.
RoutineOf<bool> CustomerRenderer::VisitPieceDuringEvent(Stroll stroll) {
    if (!co_await WalkToCellIn(CustomerState::EventParticipant, stroll.cell)) co_return false;

    // A draw of 0.3 only looks at the piece for a while. A draw of 0.8 goes for an item, and
    // passes straight on if none is available.
    if (Random::Value() <= ChanceToTakeAnItem) {
        customerAnimation->PlayLookAnimation();
        co_await WaitForGameSeconds(RandomIn(settings.eventTimeToSearchFurniture));
    } else if (ItemRenderer* item = stroll.furniture ? stroll.furniture->TryGetRandomAvailableItem() : nullptr) {
        // The old wish is given up before the new item is reserved and noted as the next one.
        ReleaseWantedItem();
        item->ReserveItem(*customer);
        customer->nextItem = item->gameID;
        // Raises 0 to 1, so that there is something to fetch, but leaves a larger number such as 3
        // as it is.
        customer->wantedItems = std::max(customer->wantedItems, 1);
        customer->queuedFurniture = stroll.furniture->gameID;
        co_await SearchForItem();
        // The walk back runs through WalkToCellIn, which gives up when the state is not
        // EventParticipant, so the state has to be restored after the search.
        customer->state = CustomerState::EventParticipant;
    }

    if (!Game().shopManager->ShopIsClosed()) co_return true;
    // After closing the conversation is dropped before FinishBrowsing picks the next state, and
    // the event routine ends without a walk back.
    customer->conversation = nullptr;
    FinishBrowsing();
    co_return false;
}

} // namespace gleanwick

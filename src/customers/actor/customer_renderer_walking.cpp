// A figure's place on the grid, and what it does when a walk fails.

#include "core/lifecycle/game_manager.h"
#include "core/shop/wait_for_game_seconds.h"
#include "customers/actor/customer_animation.h"
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/math_format.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/grid/grid_settings.h"

namespace gleanwick {

// The result is kept in a field because callers need it after the routine has ended, for instance
// for the log in TryHandleExitMovementFallback.
Routine CustomerRenderer::WalkToCell(Vec2i cell) {
    lastMovementResult = co_await cellMover.WalkToCell(cell);
}

// Moves the figure at once. Both cell fields get the same value, so it does not count as being
// between two cells. Occupancy is not touched here: callers have to register it themselves.
void CustomerRenderer::PlaceOnCell(Vec2i cell) {
    customer->cell = cell;
    customer->nextCell = cell;
    Object().SetPosition(GridSettings::Furniture().Cell2WalkWorld(cell));
    SortForCell(cell);
}

void CustomerRenderer::RefreshHeatAround(Vec2i cell) {
    Game().furnitureManager->UpdateCellHeatAround(cell, 4, 1, 1);
}

// Tries the figure's own cell first and then the nearest available one. Success can therefore
// change customer->cell, and a caller must read it again instead of relying on the cell it asked
// for.
bool CustomerRenderer::RegisterCurrentOrFallbackCellOccupancy() {
    if (Game().customerManager->TryRegisterOccupiedCell(*this, customer->cell)) return true;
    if (TryMoveToNearestAvailableNavigationCell()) {
        Log(fmt::format("Moved occupancy fallback to {}.", customer->cell));
        return true;
    }
    LogError(fmt::format("Failed to register occupancy on {}.", customer->cell));
    return false;
}

bool CustomerRenderer::TryMoveToNearestAvailableNavigationCell() {
    CustomerManager& manager = *Game().customerManager;
    const std::optional<Vec2i> free = manager.TryGetNearestAvailableNavigationCell(customer->cell, this);
    if (!free) return false;
    // The figure is moved before the cell is registered, so it stands on the new cell even when
    // this returns false.
    PlaceOnCell(*free);
    return manager.TryRegisterOccupiedCell(*this, *free);
}

void CustomerRenderer::ReleaseNavigationOccupancy() {
    Game().customerManager->ReleaseCustomerNavigationState(*this);
}

void CustomerRenderer::ForgetPath() {
    path.clear();
    navigationState.Reset();
    navigationState.InvalidateCachedPath();
}

// Stops the walking animation, drops the path and waits a random time, so that figures which block
// each other do not all set off again together.
Routine CustomerRenderer::RecoverAfterFailedMovement(CustomerState nextState) {
    Log("Recover after failed movement, nextState: " + EnumName(nextState));
    customerAnimation->PlayWalking(false);
    ForgetPath();
    const CustomerState stateBefore = customer->state;
    co_await WaitForGameSeconds(
        Random::Range(settings.movementRecoveryWaitRange.x, settings.movementRecoveryWaitRange.y));
    // If something else changed the state during the wait, that change wins over nextState.
    if (customer->state == stateBefore) customer->state = nextState;
}

// True only if the figure arrived and is still in the given state. The state is checked first, so
// a figure that was given something else to do meanwhile does not go through recovery. After a
// failed walk the state stays as it was, and Dispatch can try it again.
RoutineOf<bool> CustomerRenderer::WalkToCellIn(CustomerState state, Vec2i cell) {
    co_await WalkToCell(cell);
    if (customer->state != state) co_return false;
    if (WalkFailed()) {
        co_await RecoverAfterFailedMovement(state);
        co_return false;
    }
    co_return true;
}

bool CustomerRenderer::TryTeleportToCell(Vec2i cell) {
    CustomerManager& manager = *Game().customerManager;
    // The target is claimed before anything is changed, so a refusal leaves the figure where it
    // was.
    if (!manager.TryRegisterOccupiedCell(*this, cell)) return false;
    // Must come before PlaceOnCell, because the particle belongs to the place the figure is
    // leaving.
    manager.PlayTeleportParticle(Object().Position());
    ReleaseNavigationOccupancy();

    PlaceOnCell(cell);
    customer->target = cell;
    RefreshHeatAround(cell);
    ForgetPath();
    pathUpdateAllowed = false;
    return true;
}

// Tries the exit cell and then the nearest available cell to it. On false the figure has not been
// moved, and the caller has to find another way.
bool CustomerRenderer::TryHandleExitMovementFallback() {
    const Vec2i exit = Game().furnitureManager->exitCell;
    const std::string result = EnumName(lastMovementResult);
    if (TryTeleportToCell(exit)) {
        Log(fmt::format("Teleported customer directly to exit cell {} after movement result {}.", exit, result));
        return true;
    }
    const std::optional<Vec2i> nearby = Game().customerManager->TryGetNearestAvailableNavigationCell(exit, this);
    if (!nearby) {
        Log(fmt::format("Failed to find exit fallback cell near {} after movement result {}.", exit, result));
        return false;
    }
    if (!TryTeleportToCell(*nearby)) return false;
    Log(fmt::format("Teleported customer to exit fallback cell {} after movement result {}.", *nearby, result));
    return true;
}

} // namespace gleanwick

/*
 * Walks a figure along a path of cells, claiming a cell before moving and making it the figure's
 * own afterwards. WalkToCell settles the start and the target, then FollowPath repeats
 * ExecuteMovementStep and checks between steps whether the target has moved. An empty Stop lets
 * the walk go on; a filled one ends it and becomes its result. The methods share targetCell here,
 * and path, navigationState and pathUpdateAllowed on the figure: a request for a new path sets
 * that flag and RebuildPathIfNeeded clears it.
 */
#include "customers/navigation/customer_cell_mover.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/shop/wait_for_game_seconds.h"
#include "customers/actor/customer_animation.h"
#include "customers/actor/customer_renderer.h"
#include "customers/navigation/customer_local_detour_planner.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/math_format.h"
#include "engine/scene/scene_object.h"
#include "floor/grid/grid_manager.h"
#include "floor/grid/grid_settings.h"

namespace gleanwick {
namespace {

using enum CustomerMovementResult;

/// Between two tries at a taken cell, so that whoever is only passing has gone before anything drastic is done.
constexpr float SecondsToLetPass = 0.2f;

CustomerManager& Manager() {
    return *Game().customerManager;
}

/// The cell itself unless furniture stands on it; then the nearest free one, if there is any.
Vec2i WalkableCellNear(Vec2i cell, const CustomerRenderer& figure) {
    if (!Manager().IsWalkingBlocked(cell)) return cell;
    return Manager().TryGetNearestAvailableNavigationCell(cell, &figure).value_or(cell);
}

} // namespace

RoutineOf<CustomerMovementResult> CustomerCellMover::WalkToCell(Vec2i cell) {
    owner.navigationState.Reset();
    co_await WaitUntil([] { return *GameManager::GameIsRunning; });
    // Set before the wait for the pause to end, so a figure held up by a paused shop already
    // counts as walking.
    isWalking = true;
    co_await WaitWhile(&ShopManager::IsPaused);
    if (owner.customer->conversation) owner.customerAnimation->FollowGameTime(false);

    CustomerMovementResult result = ReachedTarget;
    if (!TryPrepareMovement(cell)) {
        result = AbortedFailedToRegisterInitialCellOccupancy;
        owner.MovementLog("failed to prepare movement, move result: " + EnumName(result));
    } else if (RebuildPathIfNeeded(false)) {
        result = AbortedNoPath;
        owner.MovementLog("couldn't find initial path, move result: " + EnumName(result));
    } else if (owner.path.empty()) {
        // The path search succeeded with no cell to walk, so there is nothing left to do. Waiting
        // a frame keeps a caller that walks again at once from looping within a single frame.
        FinishMovement();
        co_await NextFrame();
        co_return ReachedTarget;
    } else {
        result = co_await FollowPath();
    }
    FinishMovement();
    co_return result;
}

bool CustomerCellMover::TryPrepareMovement(Vec2i cell) {
    if (!owner.RegisterCurrentOrFallbackCellOccupancy()) return false;
    const Vec2i current = WalkableCellNear(GridSettings::Furniture().World2WalkCell(owner.Object().Position()), owner);
    targetCell = ResolveTarget(cell);
    owner.customer->target = targetCell;
    owner.PlaceOnCell(current);
    // Registered a second time because PlaceOnCell may have put the figure on another cell than
    // the one the first call dealt with.
    return owner.RegisterCurrentOrFallbackCellOccupancy();
}

// On the way to furniture or to the counter, the requested cell is only a starting point for
// finding a customer point or a place in the queue, and it stands if none is found. In other
// states the target merely moves off furniture.
Vec2i CustomerCellMover::ResolveTarget(Vec2i cell) const {
    switch (owner.customer->state) {
    case CustomerState::WalkingToFurniture: {
        const Vec2i point = owner.TryResolveQueuedFurnitureTargetCell(cell).value_or(cell);
        if (point != cell) owner.MovementLog(fmt::format("Re-resolved furniture target from {} to {}.", cell, point));
        return point;
    }
    case CustomerState::WalkingToShopCounter: return owner.TryResolveShopQueueTargetCell(cell).value_or(cell);
    default: return WalkableCellNear(cell, owner);
    }
}

// Every way out of WalkToCell once preparation has begun passes through here, failures included.
// It also puts the animation back on game time after a walk during a conversation.
void CustomerCellMover::FinishMovement() {
    owner.customerAnimation->PlayWalking(false);
    owner.customerAnimation->FollowGameTime(true);
    owner.SetVisible(true);
    owner.SortForCell(owner.customer->cell);
    isWalking = false;
}

RoutineOf<CustomerMovementResult> CustomerCellMover::FollowPath() {
    while (!owner.path.empty()) {
        // Leaving the game stops all routines in the next moment; until then nobody moves.
        co_await WaitUntil([] { return *GameManager::GameIsRunning; });
        Stop stop = co_await ExecuteMovementStep();
        if (!stop) {
            ValidateQueueTargetCell();
            stop = ValidateFurnitureTargetCell();
        }
        // Must come before the loop looks at the path again. A detour clears the path, and a
        // target may move during the last step; without a rebuild here the empty path would end
        // the walk as ReachedTarget in the wrong place.
        if (!stop && owner.pathUpdateAllowed) stop = RebuildPathIfNeeded(true);
        if (stop) {
            owner.MovementLog("movement result set to: " + EnumName(*stop));
            co_return *stop;
        }
    }
    co_return ReachedTarget;
}

auto CustomerCellMover::RebuildPathIfNeeded(bool force) -> Stop {
    const int layoutVersion = Manager().NavigationLayoutVersion();
    owner.customer->target = targetCell;
    owner.pathUpdateAllowed = false;
    // An empty path is always searched anew, even without `force`. Otherwise the stored path is
    // kept unless the navigation state asks for another, because of the target, the layout version
    // or `force`.
    if (!owner.path.empty() && !owner.navigationState.RequiresPathRebuild(targetCell, layoutVersion, force)) return {};

    owner.navigationState.CachePath(targetCell, layoutVersion);
    return Manager().GetPath(owner.customer->cell, targetCell, owner.path) ? Stop{} : AbortedNoPath;
}

auto CustomerCellMover::ExecuteMovementStep() -> RoutineOf<Stop> {
    if (InterruptForClosing()) co_return InterruptedByStateChange;
    if (const Stop stop = RebuildPathIfNeeded(owner.pathUpdateAllowed)) co_return stop;
    if (owner.path.empty()) co_return Stop{};

    const Vec2i current = owner.customer->cell;
    const Vec2i next = owner.path.front();
    owner.path.erase(owner.path.begin());
    // A path may start with the cell the figure stands on; that entry is dropped without a move.
    if (next == current) co_return Stop{};

    const Reservation reservation = WaitForTargetCellReservation(current, next);
    bool committed = false;
    switch (reservation.kind) {
    case Reservation::Kind::GiveUp: co_return AbortedBlockedTooLong;
    case Reservation::Kind::TryAgain: {
        // The blocked cell has already been taken off the path. If the path was B, C and B is
        // taken, only C is left, which need not border the current cell, so the route is searched
        // again from where the figure stands.
        if (const Stop stop = RebuildPathIfNeeded(true)) co_return stop;
        owner.customerAnimation->PlayWalking(false);
        co_await WaitForGameSeconds(SecondsToLetPass);
        co_return Stop{};
    }
    case Reservation::Kind::GhostEscape:
        committed = co_await ghostMover.MoveThroughGhostPath(current, reservation.cell);
        break;
    case Reservation::Kind::Step:
        if (Manager().IsTeleportStep(current, reservation.cell)) {
            committed = TeleportToCell(current, reservation.cell);
        } else {
            committed = co_await MoveToCell(current, reservation.cell);
        }
        break;
    }
    co_return committed ? Stop{} : AbortedFailedToCommitMove;
}

// Only figures heading for furniture or taking part in an event are turned away; one on its way to
// the counter walks on. This is asked before each step, so a figure is not stopped between two
// cells.
bool CustomerCellMover::InterruptForClosing() {
    Customer& customer = *owner.customer;
    const bool isBrowsing =
        customer.state == CustomerState::WalkingToFurniture || customer.state == CustomerState::EventParticipant;
    if (!isBrowsing || !Game().shopManager->ShopIsClosedOrClosing()) return false;
    customer.state = customer.StateAfterBrowsing();
    owner.navigationState.InvalidateCachedPath();
    return true;
}

// Tries the mildest remedy first: the planned cell, then a detour, then another try later. Only
// after too many blocked tries, or at once when the figure keeps circling between three cells,
// does it look for a ghost escape, and without one it gives up. A committed move resets the
// failures, so only an unbroken run of them counts.
auto CustomerCellMover::WaitForTargetCellReservation(Vec2i current, Vec2i next) -> Reservation {
    using enum Reservation::Kind;
    if (Manager().TryReserveCell(owner, current, next)) return {Step, next};

    CustomerNavigationState& navigation = owner.navigationState;
    if (navigation.IsStuckBetweenThreeCells()) {
        owner.MovementLog("is stuck detouring");
    } else {
        if (const std::optional<Vec2i> detour = TryReserveDetourCell(current, next)) return {Step, *detour};
        navigation.RegisterBlockedMovementFailure();
        if (!navigation.HasBeenBlockedTooLong()) return {TryAgain};
    }
    const std::optional<Vec2i> escape = ghostMover.TryReserveEscapeCell(current, next);
    return escape ? Reservation{GhostEscape, *escape} : Reservation{GiveUp};
}

std::optional<Vec2i> CustomerCellMover::TryReserveDetourCell(Vec2i current, Vec2i blocked) {
    // Stepping aside does not free the target itself, and a teleport step cannot be replaced by a
    // step to the side. The caller then counts a blocked try.
    if (blocked == targetCell || Manager().IsTeleportStep(current, blocked)) return std::nullopt;

    GridManager& grid = *Game().gridManager;
    const std::optional<Vec2i> detour = CustomerLocalDetourPlanner::ChooseDetourCell(
        current, blocked, grid.GetMoveRestriction(current.x, current.y),
        [&](Vec2i cell) { return grid.GetWalkCell(cell).CanWalkHere(&owner); });
    // Choosing a cell does not claim it, so the reservation can still fail.
    if (!detour || !Manager().TryReserveCell(owner, current, *detour)) return std::nullopt;

    owner.MovementLog(
        fmt::format("Reserved local detour from {} to {} instead of blocked cell {}.", current, *detour, blocked));
    // The old path leads on from the blocked cell, so it is dropped now and searched again from
    // the detour cell once the move is committed.
    owner.path.clear();
    helpers.RequestRepath();
    return detour;
}

RoutineOf<bool> CustomerCellMover::MoveToCell(Vec2i current, Vec2i next) {
    helpers.HeadFor(next);
    co_await helpers.GlideTo(next);
    co_return helpers.Commit("move", current, next);
}

bool CustomerCellMover::TeleportToCell(Vec2i current, Vec2i next) {
    owner.customerAnimation->PlayWalking(false);
    // Read before Commit, which places the figure on the new cell; the two particles then mark
    // departure and arrival.
    const Vec2 start = owner.Object().Position();
    if (!helpers.Commit("teleport", current, next)) return false;
    Manager().PlayTeleportParticle(start);
    Manager().PlayTeleportParticle(owner.Object().Position());
    return true;
}

void CustomerCellMover::ValidateQueueTargetCell() {
    constexpr size_t nearTheQueue = 6;
    // With seven cells left the old place is kept; from six on, it is looked up after every step.
    if (owner.path.size() > nearTheQueue) return;
    const std::optional<Vec2i> place = owner.TryResolveShopQueueTargetCell(targetCell);
    if (!place || *place == targetCell) return;
    targetCell = *place;
    helpers.RequestRepath();
}

auto CustomerCellMover::ValidateFurnitureTargetCell() -> Stop {
    Customer& customer = *owner.customer;
    // Once on the approach, then on each of the last steps.
    const bool isDue = owner.path.size() < 3 || owner.path.size() == 5;
    // The check runs with 5, 2, 1 or 0 cells left, but not with 4 or 3.
    if (customer.state != CustomerState::WalkingToFurniture || !isDue) return {};

    const std::optional<Vec2i> point = owner.TryResolveQueuedFurnitureTargetCell(targetCell);
    if (!point) {
        owner.MovementLog("couldn't reach any customer point and gave up current furniture");
        // A story must go on, so its character reaches for the item from where it stands.
        customer.state = customer.conversation ? CustomerState::SearchForItem : CustomerState::LookForFurniture;
        return InterruptedByStateChange;
    }
    if (*point != targetCell) {
        owner.MovementLog("couldn't reach furniture and chose a different customer point");
        // FollowPath acts on the request right after this returns, so even a figure with no cells
        // left walks on to the new point.
        targetCell = *point;
        helpers.RequestRepath();
    }
    return {};
}

} // namespace gleanwick

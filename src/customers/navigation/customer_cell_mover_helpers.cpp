/*
 * Moves a figure between cells and keeps its position, claimed cell and navigation state in step.
 * The usual order is HeadFor, GlideTo and then Commit, on a cell that the caller has already
 * reserved; a teleport calls Commit alone. A failed Commit undoes the move on screen and asks for
 * a new path, which the walking loop then searches.
 */
#include "customers/navigation/customer_cell_mover_helpers.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/shop/wait_for_game_seconds.h"
#include "customers/actor/customer_animation.h"
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/math_format.h"
#include "engine/scene/scene_object.h"
#include "floor/grid/grid_settings.h"

namespace gleanwick {

void CustomerCellMoverHelpers::RequestRepath() {
    owner.navigationState.InvalidateCachedPath();
    owner.pathUpdateAllowed = true;
}

void CustomerCellMoverHelpers::HeadFor(Vec2i reservedCell) {
    owner.customer->nextCell = reservedCell;
    CustomerRenderer::RefreshHeatAround(reservedCell);
}

Routine CustomerCellMoverHelpers::GlideTo(Vec2i cell) {
    SceneObject& figure = owner.Object();
    const Vec2 start = figure.Position();
    const Vec2 end = GridSettings::Furniture().Cell2WalkWorld(cell);
    owner.customerAnimation->PlayWalking(true);
    FaceMoveDirection(start, end);

    const float duration = Distance(start, end) * owner.settings.moveTimePerUnit;
    // At 0.5 seconds per unit, a distance of 2 takes one second of game time. With no distance the
    // loop is skipped, so nothing is divided by zero and no frame passes.
    for (float timer = 0; timer < duration;) {
        timer += ShopManager::GameDeltaTime();
        figure.SetPosition(Lerp(start, end, timer / duration));
        co_await NextGameFrame();
    }
    // Exactly on the cell: the way back from a position to a cell truncates.
    figure.SetPosition(end);
}

bool CustomerCellMoverHelpers::Commit(std::string_view kind, Vec2i currentCell, Vec2i reservedCell) {
    if (!Game().customerManager->CommitCustomerMove(owner, currentCell, reservedCell)) {
        owner.MovementLog(
            fmt::format("Failed to commit {0} from {1} to {2}. Reverting to {1}.", kind, currentCell, reservedCell));
        FailedToCommitMove(currentCell);
        return false;
    }
    owner.PlaceOnCell(reservedCell);
    owner.navigationState.RegisterLastCell(reservedCell);
    // Ends the run of blocked tries, so the next obstacle is met with full patience.
    owner.navigationState.ResetMovementFailures();
    CustomerRenderer::RefreshHeatAround(reservedCell);
    return true;
}

// Placement comes first, so that the occupancy is registered for the cell the figure is back on.
// The old path no longer starts there, hence the new request.
void CustomerCellMoverHelpers::FailedToCommitMove(Vec2i currentCell) {
    owner.PlaceOnCell(currentCell);
    owner.RegisterCurrentOrFallbackCellOccupancy();
    RequestRepath();
}

void CustomerCellMoverHelpers::FaceMoveDirection(Vec2 from, Vec2 to) {
    // Straight up or down the screen, the figure keeps its side.
    if (std::abs(to.x - from.x) > 1e-4f) owner.customerAnimation->LookRight(to.x > from.x);
}

} // namespace gleanwick

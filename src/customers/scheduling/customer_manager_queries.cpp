// The manager's answers about who is where, and its front to the navigation services.

#include "core/lifecycle/game_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/actor/teleport_particle_pool.h"
#include "customers/navigation/customer_path_planner.h"
#include "customers/navigation/shop_walk_map.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/scene/scene_object.h"
#include "floor/grid/grid_manager.h"

namespace gleanwick {

// Compares addresses, not ids, so a copy of a record is not found. A disabled customer has no
// figure and gives null.
CustomerRenderer* CustomerManager::GetCustomerRenderer(const Customer& customer) const {
    for (const ActiveCustomer& active : activeCustomers) {
        if (active.customer.get() == &customer) return active.figure.Get();
    }
    return nullptr;
}

// Searches the shop first, then the customers at rest. The pointer does not own the record, so it
// must not outlive the manager's hold on it.
Customer* CustomerManager::GetCustomerByID(uint32_t gameID) const {
    for (const ActiveCustomer& active : activeCustomers) {
        if (active.customer->gameID == gameID) return active.customer.get();
    }
    const auto found = std::ranges::find(disabledCustomers, gameID, &Customer::gameID);
    return found == disabledCustomers.end() ? nullptr : found->get();
}

bool CustomerManager::CustomersInStore() const {
    return std::ranges::any_of(activeCustomers, [](const ActiveCustomer& active) {
        // Relies on the order of the enum: only `Disabled` and `Scheduled` come before `Spawning`.
        // Unlike `IsOnTheFloor`, this includes a customer that is `Despawning`.
        return active.customer->state >= CustomerState::Spawning;
    });
}

// The range is a square, but the closest is chosen by straight distance. With a range of 3, an
// offset of (3, 3) is inside and (4, 0) is not. Anyone standing on `cell` itself is passed over,
// and of two equally close the first in the list wins.
Customer* CustomerManager::GetClosestCustomer(Vec2i cell, int lookRange) const {
    Customer* closest = nullptr;
    float closestDistance = Infinity;
    for (const auto& [customer, figure] : activeCustomers) {
        if (customer->state == CustomerState::Scheduled || customer->cell == cell) continue;
        const Vec2 offset = (customer->cell - cell).ToVec2();
        const bool isInRange = std::max(std::abs(offset.x), std::abs(offset.y)) <= static_cast<float>(lookRange);
        if (isInRange && offset.SqrLength() < closestDistance) {
            closest = customer.get();
            closestDistance = offset.SqrLength();
        }
    }
    return closest;
}

float CustomerHeat::On(Vec2i heatMapPosition) const {
    float heat = 0;
    OnBlock(heatMapPosition, {1, 1}, std::span(&heat, 1));
    return heat;
}

// `heats` needs at least `size.x * size.y` entries, and its old content is overwritten. A customer
// standing still gives its own cell 3 + 4 = 7, a direct neighbour 3, a diagonal one about 2.6 and
// a cell three steps away 1.
void CustomerHeat::OnBlock(Vec2i corner, Vec2i size, std::span<float> heats) const {
    constexpr float standingHeat = 3;
    constexpr float reach = 4;
    // Must be changed together with `reach`: four cells away on one axis the distance is already 4
    // and the heat is zero.
    constexpr int reachInCells = 3; // the cells nearer than `reach` on an axis
    std::ranges::fill(heats, 0.0f);
    const Vec2i end = corner + size;
    const auto heatAt = [&](Vec2i at) -> float& {
        // In a block 2 wide and 3 high, the cell at offset (1, 2) has the index 1 * 3 + 2 = 5.
        return heats[static_cast<std::size_t>((at.x - corner.x) * size.y + at.y - corner.y)];
    };
    const auto isInBlock = [&](Vec2i at) {
        return at.x >= corner.x && at.y >= corner.y && at.x < end.x && at.y < end.y;
    };
    for (const auto& [cell, nextCell] : spots) {
        if (isInBlock(cell)) heatAt(cell) += standingHeat;
        // For a customer that is not moving both cells are the same, and without this test it
        // would add the standing heat twice.
        if (nextCell != cell && isInBlock(nextCell)) heatAt(nextCell) += standingHeat;
        // The bounds are clipped to the block, so a customer outside it still warms the cells
        // within its reach.
        for (int x = std::max(corner.x, cell.x - reachInCells); x < std::min(end.x, cell.x + reachInCells + 1); ++x) {
            for (int y = std::max(corner.y, cell.y - reachInCells); y < std::min(end.y, cell.y + reachInCells + 1);
                 ++y) {
                const Vec2 offset = (cell - Vec2i{x, y}).ToVec2();
                // The corners of the square lie beyond the reach: (3, 3) is about 4.2 away and
                // would add negative heat.
                if (offset.SqrLength() < reach * reach) heatAt({x, y}) += reach - offset.Length();
            }
        }
    }
}

// A snapshot that does not follow later moves, so take a new one when customers may have moved.
CustomerHeat CustomerManager::HeatNow() const {
    CustomerHeat heat;
    for (const auto& [customer, figure] : activeCustomers) {
        heat.Add(customer->cell, customer->nextCell);
    }
    return heat;
}

// A record keeps its target while it is off the floor, hence the test of `IsOnTheFloor`.
bool CustomerManager::OtherCustomerTargetsCell(Vec2i cell, const CustomerRenderer* me) const {
    return std::ranges::any_of(activeCustomers, [&](const ActiveCustomer& active) {
        return active.customer->target == cell && active.customer->IsOnTheFloor() && active.figure.Get() != me;
    });
}

void CustomerManager::UpdateSortingForCustomers() {
    for (const auto& [customer, figure] : activeCustomers) {
        figure->SortForCell(customer->cell);
    }
}

int CustomerManager::NavigationLayoutVersion() const {
    return pathPlanner->LayoutVersion();
}

void CustomerManager::RefreshStoreLayoutVersion() {
    pathPlanner->RefreshLayoutVersion();
}

bool CustomerManager::HasPath(Vec2i start, Vec2i end) {
    return pathPlanner->HasPath(start, end);
}

bool CustomerManager::GetPath(Vec2i start, Vec2i end, std::vector<Vec2i>& path) {
    return pathPlanner->TryBuildPath(start, end, path);
}

// Asks the same kind of map that the path planner was given, so single cells and paths follow one
// rule.
bool CustomerManager::IsWalkingBlocked(Vec2i pos) const {
    return ShopWalkMap().IsCellBlocked(pos);
}

// The answer does not depend on who is walking. A caller that must tell the cell (0, 0) from a
// failure, or has a certain customer in mind, needs `TryGetNearestAvailableNavigationCell`.
Vec2i CustomerManager::GetNearestCell(Vec2i pos) const {
    const RoomCellData* found =
        Game().gridManager->FindNearestAvailableCell(pos, true, one, &RoomCellData::CouldSomeoneWalkHere);
    return found ? found->cell : Vec2i{};
}

std::optional<Vec2i> CustomerManager::TryGetNearestAvailableNavigationCell(Vec2i originCell,
                                                                           const CustomerRenderer* customer) const {
    const RoomCellData* found = Game().gridManager->FindNearestAvailableCell(
        originCell, true, one, [customer](const RoomCellData& cell) { return cell.CanWalkHere(customer); });
    return found ? std::optional(found->cell) : std::nullopt;
}

// Both ends must be teleport cells, so walking on or off one is an ordinary step, and so is
// staying in place.
bool CustomerManager::IsTeleportStep(Vec2i fromCell, Vec2i toCell) const {
    const auto isTeleport = [this](Vec2i cell) { return std::ranges::count(settings.teleportCells, cell) > 0; };
    return fromCell != toCell && isTeleport(fromCell) && isTeleport(toCell);
}

void CustomerManager::PlayTeleportParticle(Vec2 position) {
    TeleportParticle& particle = teleportParticlePool->GetParticle();
    particle.Object().SetPosition(position);
    particle.Play();
}

bool CustomerManager::TryRegisterOccupiedCell(CustomerRenderer& customer, Vec2i cell) {
    return occupancyService->TryRegisterOccupant(customer, cell);
}

bool CustomerManager::TryReserveCell(CustomerRenderer& customer, Vec2i fromCell, Vec2i targetCell) {
    return occupancyService->TryReserveCell(customer, fromCell, targetCell);
}

bool CustomerManager::CommitCustomerMove(CustomerRenderer& customer, Vec2i fromCell, Vec2i targetCell) {
    return occupancyService->CommitMove(customer, fromCell, targetCell);
}

bool CustomerManager::OtherCustomerClaimsCell(Vec2i cell, const CustomerRenderer* me) const {
    return occupancyService->IsClaimedByOther(cell, me);
}

bool CustomerManager::OtherCustomerOnCell(Vec2i cell, const CustomerRenderer* me) const {
    return occupancyService->IsOccupiedByOther(cell, me);
}

// Gives up the customer's claims as `Despawn` does, but leaves its record and figure in the shop.
void CustomerManager::ReleaseCustomerNavigationState(CustomerRenderer& customer) {
    occupancyService->ReleaseAll(customer);
}

} // namespace gleanwick

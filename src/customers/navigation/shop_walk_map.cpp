/*
 * Passes the searches' questions to the running game's grid manager, or to its customer manager
 * for a replacement cell, and stores no answers, so the game and those managers must exist
 * whenever a search runs.
 */
#include "customers/navigation/shop_walk_map.h"

#include "core/lifecycle/game_manager.h"
#include "customers/scheduling/customer_manager.h"
#include "floor/grid/grid_manager.h"

namespace gleanwick {

WalkArea ShopWalkMap::Area() const {
    const RoomBounds& bounds = Game().gridManager->GetBounds();
    // The origin and the size, not two corners; a search reads this once and indexes by it.
    return {{bounds.startX, bounds.startY}, {bounds.sizeX, bounds.sizeY}};
}

bool ShopWalkMap::IsCellBlocked(Vec2i cell) const {
    return !Game().gridManager->GetWalkCell(cell).CouldSomeoneWalkHere();
}

Vec2i ShopWalkMap::FindNextAvailableCell(Vec2i cell) const {
    return Game().customerManager->GetNearestCell(cell);
}

float ShopWalkMap::GetCellHeat(Vec2i cell) const {
    return Game().gridManager->GetWalkCellHeat(cell);
}

MoveRestriction ShopWalkMap::GetMoveRestriction(Vec2i cell) const {
    return Game().gridManager->GetMoveRestriction(cell.x, cell.y);
}

} // namespace gleanwick

#pragma once

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_id.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/grid/grid_manager.h"
#include "floor/rooms/room.h"
#include "support/game_test.h"
#include "support/goods.h"

namespace gleanwick {

/// A game with shortcuts for setting up the shop floor.
class FloorTest : public GameTest {
public:
    static Room& RoomNamed(std::string_view name);

protected:
    static GridManager& Cells() { return *Game().gridManager; }
    static FurnitureManager& Floor() { return *Game().furnitureManager; }
    static GameState State() { return Game().stateManager->CurrentGameState(); }
    static int& Owned(std::string_view type) { return FurnitureID::GetFromID(type)->data.inventoryAmount; }
    /// The first placed piece of the type, or null.
    static Furniture* PieceOf(std::string_view type);
    /// Every level of every research card, as though all were researched.
    static void UnlockAllResearch();

    /// Moves the pointer so that the dragged piece comes to that cell.
    Player& CarryTo(Vec2i cell);
    /// Every cell's blocked flag and counters.
    static std::string Occupancy();
};

} // namespace gleanwick

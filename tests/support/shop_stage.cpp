/*
 * Changes a running shop directly through its managers, so that a test can start from a furnished,
 * stocked or crowded one. Enlarge unlocks rooms and fills the floor through Place, while StockUpTo
 * adds goods to the pieces that stand by then, so it belongs after Enlarge. The rest sets the
 * camera, opens the shop, and adds or looks up customers. Everything acts on the current Game(),
 * so a shop must be running first.
 */
#include "support/shop_stage.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/random.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_id.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "floor/furniture/serialized_furniture.h"
#include "floor/grid/grid_manager.h"
#include "floor/rooms/room.h"
#include "input/camera/camera_movement.h"
#include "input/selection/selection_manager.h"
#include "items/catalogue/item.h"
#include "support/goods.h"

#include <algorithm>

namespace gleanwick {
namespace {

/// Aisles are two cells wide, as people need them: one after every three rows of shelves, one across from the door, and
/// one into each wing.
bool CrossesAisle(Vec2i cell, int width) {
    // True when the columns from cell.x to cell.x + width - 1 overlap the aisle's two. A piece of
    // width 4 misses the aisle at 13 from column 9, which covers 9 to 12, but crosses it from
    // column 10.
    const auto crosses = [&](int aisle) { return cell.x < aisle + 2 && cell.x + width > aisle; };
    // Rows 4 and 5, 9 and 10, 14 and 15 and so on stay free. Row 0 would match the remainder too,
    // so it is exempted.
    const bool isInAisle = cell.y > 0 && (cell.y + 1) % 5 < 2;
    return isInAisle || crosses(13) || crosses(cell.y > 20 ? 6 : cell.y < 10 ? 20 : 13);
}

} // namespace

Furniture* Stage::Place(std::string_view type, Vec2i cell) {
    FurnitureManager& manager = *Game().furnitureManager;
    FurnitureID* id = FurnitureID::GetFromID(type);
    // Every cell of the footprint is checked before anything is stood up, so a refusal leaves the
    // floor as it was.
    for (int x = 0; x < id->furnitureTemplate->width; ++x) {
        for (int y = 0; y < id->furnitureTemplate->height; ++y) {
            if (!manager.CanPlaceFurnitureAt(cell + Vec2i{x, y}, id->furnitureType)) return nullptr;
        }
    }
    return &Goods::Stand(type, cell);
}

std::vector<ItemRenderer*> Stage::Stock(Furniture& piece, int count) {
    std::vector<ItemRenderer*> stocked;
    // Unsuitable draws use up tries as well, so the answer may hold fewer than count: for 3 items
    // it gives up after 60 draws. A piece without grids ends the loop before Pick is asked to
    // choose from nothing.
    for (int tries = 0; tries < 20 * count && std::ssize(stocked) < count && !piece.grids.empty(); ++tries) {
        Item* item = Random::Pick(Item::GetAllItems());
        FurniturePlacementGrid& grid = *Random::Pick(piece.grids);
        if (!item->canBeBought || !grid.IsItemAllowed(*item) || item->itemHeight > grid.maxHeight) continue;
        const auto place =
            grid.TryGetAnyPlacePosition(item->GetCells(item->IsHanging() && grid.hangingIsFlipped, false));
        if (!place) continue;
        // The new id goes into the serialized item, and is then the key by which the item's
        // renderer is looked up.
        const std::uint32_t id = Game().selectionManager->GetGameID();
        grid.GameStart({{SerializedItem{item, id, place->cell, place->pos}}});
        stocked.push_back(Game().selectionManager->TryGetItemRenderer(id));
    }
    return stocked;
}

std::vector<ItemRenderer*> Stage::Wares() {
    std::vector<ItemRenderer*> goods;
    // Only instancedFurniture is visited; groundFurniture, which PieceCount includes, is not.
    for (const Handle<Furniture>& piece : Game().furnitureManager->instancedFurniture) {
        piece->AddAllRenderers(goods);
    }
    return goods;
}

void Stage::StockUpTo(int items) {
    std::vector<Item*> small = Item::GetAllItems();
    // Only goods of a single cell that can be bought remain, so that gaps can be filled to the
    // last cell.
    std::erase_if(small, [](const Item* item) { return !item->canBeBought || item->width * item->height > 1; });
    // A copy, since full pieces are struck from it while the shop keeps them.
    std::vector<Handle<Furniture>> withRoom = Game().furnitureManager->instancedFurniture;
    for (auto missing = items - std::ssize(Wares()); missing > 0 && !withRoom.empty();) {
        const Handle<Furniture> piece = Random::Pick(withRoom);
        Random::Shuffle(small);
        // TryPut does the placing, and any_of stops at the first item that fits, so each round
        // adds at most one. The shuffle before it varies which one that is.
        if (std::ranges::any_of(small, [&](Item* item) { return Goods::TryPut(*item, *piece); })) {
            --missing;
        } else {
            // A piece that takes none of the small items is not drawn again. Each round thus
            // lowers missing or shortens this list, which guarantees an end.
            std::erase(withRoom, piece);
        }
    }
}

int Stage::PieceCount() {
    const FurnitureManager& floor = *Game().furnitureManager;
    return static_cast<int>(floor.instancedFurniture.size() + floor.groundFurniture.size());
}

void Stage::Enlarge(int rooms, int pieces) {
    while (Room::GetUnlockedRoomCount() < rooms) {
        // Rooms open outwards from those already unlocked. The search result is used at once, so
        // ask for no more rooms than can be unlocked this way.
        const auto isForSale = [](const Handle<Room>& room) { return !room->unlocked && room->NeighborUnlocked(); };
        (*std::ranges::find_if(Room::GetRooms(), isForSale))->Unlock();
    }
    const RoomBounds& floor = Game().gridManager->totalBounds;
    // The roomiest first; the narrower ones go into the gaps that they leave, and rugs make up the rest.
    for (const char* type : {"WhiteShelf", "PineShelf", "LadderShelf", "RagRug"}) {
        const int width = FurnitureID::GetFromID(type)->furnitureTemplate->width;
        for (int y = 0; y < floor.sizeY; ++y) {
            // The count includes pieces that stood there before, so pieces is a total for the
            // shop, not a number to add. It is taken anew for each cell, and the scan places
            // nothing more once it is reached.
            for (int x = 0; x < floor.sizeX && PieceCount() < pieces; ++x) {
                // A null from Place just moves the scan on, which is how cells that are already
                // taken get passed over.
                if (!CrossesAisle({x, y}, width)) Place(type, {x, y});
            }
        }
    }
}

void Stage::ViewWholeShop() {
    CameraMovement& camera = *Game().cameraMovement;
    camera.SetZoom(camera.maxCameraSize);
    camera.Focus(Vec2{0, 18}, true);
}

void Stage::OpenToCrowd(int customers) {
    CustomerSettings& crowd = Game().customerManager->settings;
    crowd.maxCustomersInShop = customers;
    // Without the extras per room, the limit stays at customers however many rooms are unlocked.
    crowd.maxCustomersMorePerRoomUnlocked = 0;
    crowd.timeForNextCustomer = {1.5f, 2};
    crowd.timeDecreasePerRoom = {};
    crowd.minutesToWaitForCustomer = 0;
    ShopManager& shop = *Game().shopManager;
    // The times and the crowd's settings are in place before OpenShop starts the day.
    shop.shopOpenTime = shop.lateTime = 3600;
    shop.OpenShop();
}

CustomerRenderer& Stage::AddCustomer(Vec2i cell, CustomerState state) {
    const std::shared_ptr<Customer> customer = Customer::CreateNewCustomer(NpcVisualDefinition::Create());
    // Cell and state are set before the customer enters the world, so that the manager receives
    // them complete.
    customer->cell = cell;
    customer->state = state;
    return *Game().customerManager->AddCustomerToWorld(customer);
}

int Stage::CustomersOnFloor() {
    return static_cast<int>(std::ranges::count_if(Game().customerManager->ActiveCustomers(),
                                                  [](const auto& active) { return active.customer->IsOnTheFloor(); }));
}

CustomerRenderer* Stage::CustomerIn(CustomerState state) {
    for (const auto& [customer, figure] : Game().customerManager->ActiveCustomers()) {
        if (customer->state == state) return figure.Get();
    }
    return nullptr;
}

} // namespace gleanwick

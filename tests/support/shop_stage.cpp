#include "support/shop_stage.h"

#include "core/lifecycle/game_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/random.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_id.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/furniture/furniture_placement_grid.h"
#include "floor/furniture/serialized_furniture.h"
#include "input/selection/selection_manager.h"
#include "items/catalogue/item.h"
#include "support/goods.h"

namespace gleanwick {

Furniture* Stage::Place(std::string_view type, Vec2i cell) {
    FurnitureManager& manager = *Game().furnitureManager;
    FurnitureID* id = FurnitureID::GetFromID(type);
    for (int x = 0; x < id->furnitureTemplate->width; ++x) {
        for (int y = 0; y < id->furnitureTemplate->height; ++y) {
            if (!manager.CanPlaceFurnitureAt(cell + Vec2i{x, y}, id->furnitureType)) return nullptr;
        }
    }
    return &Goods::Stand(type, cell);
}

std::vector<ItemRenderer*> Stage::Stock(Furniture& piece, int count) {
    std::vector<ItemRenderer*> stocked;
    for (int tries = 0; tries < 20 * count && std::ssize(stocked) < count && !piece.grids.empty(); ++tries) {
        Item* item = Random::Pick(Item::GetAllItems());
        FurniturePlacementGrid& grid = *Random::Pick(piece.grids);
        if (!item->canBeBought || !grid.IsItemAllowed(*item) || item->itemHeight > grid.maxHeight) continue;
        const auto place =
            grid.TryGetAnyPlacePosition(item->GetCells(item->IsHanging() && grid.hangingIsFlipped, false));
        if (!place) continue;
        const std::uint32_t id = Game().selectionManager->GetGameID();
        grid.GameStart({{SerializedItem{item, id, place->cell, place->pos}}});
        stocked.push_back(Game().selectionManager->TryGetItemRenderer(id));
    }
    return stocked;
}

std::vector<ItemRenderer*> Stage::Wares() {
    std::vector<ItemRenderer*> goods;
    for (const Handle<Furniture>& piece : Game().furnitureManager->instancedFurniture) {
        piece->AddAllRenderers(goods);
    }
    return goods;
}

CustomerRenderer& Stage::AddCustomer(Vec2i cell, CustomerState state) {
    const std::shared_ptr<Customer> customer = Customer::CreateNewCustomer(NpcVisualDefinition::Create());
    customer->cell = cell;
    customer->state = state;
    return *Game().customerManager->AddCustomerToWorld(customer);
}

CustomerRenderer* Stage::CustomerIn(CustomerState state) {
    for (const auto& [customer, figure] : Game().customerManager->ActiveCustomers()) {
        if (customer->state == state) return figure.Get();
    }
    return nullptr;
}

} // namespace gleanwick

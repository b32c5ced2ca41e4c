#include "support/floor_test.h"

#include "customers/scheduling/customer_manager.h"
#include "input/selection/selection_manager.h"
#include "items/catalogue/item.h"
#include "items/placement/item_place_manager.h"
#include "items/placement/item_renderer.h"

namespace gleanwick {

Room& FloorTest::RoomNamed(std::string_view name) {
    for (const Handle<Room>& room : Room::GetRooms()) {
        if (room->Object().name == name) return *room;
    }
    throw std::runtime_error(fmt::format("There is no room {}", name));
}

Furniture* FloorTest::PieceOf(std::string_view type) {
    for (const auto* list : {&Floor().instancedFurniture, &Floor().groundFurniture}) {
        for (const Handle<Furniture>& piece : *list) {
            if (piece->ID->name == type) return piece.Get();
        }
    }
    return nullptr;
}

Furniture& FloorTest::Spawn(std::string_view type, Vec2i cell, bool flip) {
    SerializedFurniture record = SerializedFurniture::Create(FurnitureID::GetFromID(type), cell);
    if (!record.type) throw std::runtime_error(fmt::format("There is no furniture {}", type));
    record.flip = flip;
    Furniture& piece = *Floor().SpawnSerializedFurniture(record);
    Floor().Sort();
    Game().customerManager->RefreshStoreLayoutVersion();
    return piece;
}

ItemRenderer* FloorTest::Stock(Furniture& piece, Item& item) {
    for (const auto& grid : piece.grids) {
        if (!grid->IsItemAllowed(item) || grid->maxHeight < item.itemHeight) continue;
        const bool flipped = item.IsHanging() && grid->hangingIsFlipped;
        const auto place = grid->TryGetAnyPlacePosition(item.GetCells(flipped != piece.isFlipped, false));
        if (!place) continue;

        const IDMode mode = Game().selectionManager->SelectionMode();
        ItemRenderer& renderer = Game().itemPlaceManager->GetRendererFor(item, place->pos, 0);
        renderer.Object().SetParent(grid->Object());
        renderer.SetFlipped(flipped);
        renderer.PlaceHere(*grid, place->cell, place->pos);
        renderer.SetPickable(true);
        Game().selectionManager->SetSelectionMode(mode);
        return &renderer;
    }
    return nullptr;
}

ItemRenderer& FloorTest::Stock(Furniture& piece, std::string_view item) {
    Item* entry = Item::Parse(item);
    ItemRenderer* placed = entry ? Stock(piece, *entry) : nullptr;
    if (!placed) throw std::runtime_error(fmt::format("Cannot put {} on {}", item, piece.Object().name));
    return *placed;
}

Player& FloorTest::CarryTo(Vec2i cell) {
    const Furniture& piece = **Furniture::draggedFurniture;
    return player.MoveToWorld(Floor().Cell2World(cell) - piece.mouseOffsetPos * piece.Object().LocalScale()).Wait(0.2f);
}

std::string FloorTest::Occupancy() {
    std::string text;
    for (int x = 0; x < Cells().totalBounds.sizeX; ++x) {
        for (int y = 0; y < Cells().totalBounds.sizeY; ++y) {
            const RoomCellData& cell = Cells().GetCell(x, y);
            if (!cell.isBlocked && cell.carpetsCounter == 0 && cell.hiddenCounter == 0) continue;
            text += fmt::format("{},{}: {:d} {} {}; ", x, y, cell.isBlocked, cell.carpetsCounter, cell.hiddenCounter);
        }
    }
    return text;
}

} // namespace gleanwick

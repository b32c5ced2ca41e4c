/*
 * Puts furniture, items and boxes straight into the shop through its managers, and answers where
 * things are for the player's aim and view. The shop must be running, since the managers are
 * reached through Game(). What cannot be found or done passes through Expect, which turns null
 * into an exception that names it. TryPut answers null instead, which Fill needs to notice that a
 * grid is full.
 */
#include "support/goods.h"

#include "core/lifecycle/game_manager.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture.h"
#include "floor/furniture/furniture_id.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/grid/grid_settings.h"
#include "items/boxes/box_manager.h"
#include "items/boxes/item_box.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_tag.h"
#include "items/placement/item_place_manager.h"
#include "items/placement/item_renderer.h"
#include "support/player.h"

namespace gleanwick::Goods {

namespace {

template <class T>
T& Expect(T* found, std::string_view what) {
    if (!found) throw std::runtime_error(fmt::format("The shop could not be set up with {}", what));
    return *found;
}

bool Takes(const FurniturePlacementGrid& grid, const Item& item) {
    // An item exactly as high as the grid's limit still fits.
    return grid.IsItemAllowed(item) && item.itemHeight <= grid.maxHeight;
}

ItemRenderer* TryPut(Item& item, FurniturePlacementGrid& grid) {
    const auto place = Takes(grid, item) ? grid.TryGetAnyPlacePosition(item.normalCells) : std::nullopt;
    if (!place) return nullptr;
    ItemRenderer& renderer = Game().itemPlaceManager->GetRendererFor(item, place->pos, 0);
    renderer.PlaceHere(grid, place->cell, place->pos);
    return &renderer;
}

} // namespace

Item& Named(std::string_view id) {
    return Expect(Item::Parse(id), id);
}

Furniture& Stand(std::string_view type, Vec2i cell, bool flipped) {
    SerializedFurniture record = SerializedFurniture::Create(&Expect(FurnitureID::GetFromID(type), type), cell);
    record.flip = flipped;
    Furniture& piece = Expect(Game().furnitureManager->SpawnSerializedFurniture(record), type);
    // The drawing order and the customers' store layout are renewed here, so that both know the
    // new piece before the test goes on.
    Game().furnitureManager->Sort();
    Game().customerManager->RefreshStoreLayoutVersion();
    return piece;
}

ItemRenderer* TryPut(Item& item, Furniture& piece) {
    // The grids are tried in their order, and the first with room gets the item.
    for (const auto& grid : piece.grids) {
        if (ItemRenderer* renderer = TryPut(item, *grid)) return renderer;
    }
    return nullptr;
}

ItemRenderer& Put(std::string_view id, Furniture& piece) {
    return Expect(TryPut(Named(id), piece), id);
}

void Fill(Furniture& piece, std::string_view tag, int gap) {
    const std::vector<Item*>& entries = Expect(ItemTag::Parse(tag), tag).GetItemsWithTag(false);
    // The colours of a kind follow each other. A large prime step mixes the kinds and still visits every entry.
    constexpr std::size_t Step = 1009;
    // Pieces with different ids tend to begin at different entries. The turn runs on from one grid
    // to the next.
    std::size_t turn = piece.gameID;
    for (const auto& grid : piece.grids) {
        std::vector<Vec2i> gaps;
        // The test for a positive gap also keeps a gap of 0 from reaching the modulo.
        for (int x = 0; x < grid->width && gap > 0; ++x) {
            for (int y = 0; y < grid->height; ++y) {
                // The gaps are marked as taken while the grid fills. A gap of 3 keeps the cells
                // free whose x + y is 2, 5, 8 and so on, in diagonals.
                if ((x + y) % gap == gap - 1) grid->SetCell(gaps.emplace_back(x, y), true);
            }
        }
        // One miss does not end the filling, as another entry may be smaller. It ends after as
        // many misses in a row as there are entries. An empty tag skips the loop, and with it the
        // modulo by zero.
        for (std::size_t misses = 0; misses < entries.size();) {
            misses = TryPut(*entries[turn++ * Step % entries.size()], *grid) ? 0 : misses + 1;
        }
        for (const Vec2i slot : gaps) {
            grid->SetCell(slot, false);
        }
    }
}

std::shared_ptr<ItemBox> Deliver(const std::vector<std::string_view>& ids) {
    std::vector<Item*> items;
    for (const std::string_view id : ids) {
        items.push_back(&Named(id));
    }
    BoxManager& boxes = *Game().boxManager;
    // The box joins the manager's list before it is bought. The pointer is copied, so the box
    // lives on for the caller whatever becomes of the list.
    const auto box = boxes.itemBoxes.emplace_back(std::make_shared<ItemBox>(items, boxes.GetRandomBoxVisual()));
    Expect(boxes.BuyBox(box) ? box.get() : nullptr, "another box");
    return box;
}

std::vector<std::string> Under(const Rect& screenRect, bool boxesOnly) {
    std::vector<std::string> hidden;
    for (const Handle<Furniture>& piece : Game().furnitureManager->instancedFurniture) {
        if (!piece || (boxesOnly && piece->furnitureType != FurnitureType::ItemBox)) continue;
        for (const SpriteRenderer* sprite : piece->Object().GetAllInChildren<SpriteRenderer>()) {
            const Rect bounds = sprite->WorldBounds();
            const Rect onScreen{Player::ToScreen(bounds.min), Player::ToScreen(bounds.max)};
            // One overlapping sprite is enough, and the break keeps a piece from being named
            // twice. Sprites without a pick layer do not count.
            if (sprite->PickLayer() != Layers::None && onScreen.Overlaps(screenRect)) {
                hidden.push_back(piece->Object().name);
                break;
            }
        }
    }
    return hidden;
}

Vec2 SlotOf(const Furniture& piece, Vec2i slot, std::size_t grid) {
    // A grid number the piece does not have throws.
    const FurniturePlacementGrid& slots = *piece.grids.at(grid);
    // The hand holds a standing item above its foot and a hanging one below its hook.
    const float grip = slots.placementType == ItemPlacementType::Hanging ? -0.4f : 0.25f;
    return GridSettings::Items().CellToWorldCenter(slot, slots.Object()) + Vec2{0, grip};
}

} // namespace gleanwick::Goods

// The furniture manager's searches through the goods on display and the free slots between them.

#include "floor/furniture/furniture_manager.h"

#include "core/collections/weighted_list.h"
#include "engine/base/random.h"
#include "floor/furniture/furniture.h"
#include "floor/grid/grid_settings.h"
#include "items/catalogue/item.h"
#include "items/catalogue/item_group.h"
#include "items/placement/item_renderer.h"

#include <limits>
#include <ranges>

namespace gleanwick {

namespace {

using Pieces = std::vector<Handle<Furniture>>;

// Gathers the renderers of all live pieces first and filters them afterwards, so the result keeps
// the order of the furniture list, then of each piece's grids. Empty handles in the list are
// skipped, which means callers may pass the list as it stands.
template <class Test>
std::vector<ItemRenderer*> ItemsOn(const Pieces& pieces, Test test) {
    std::vector<ItemRenderer*> items;
    for (const Handle<Furniture>& piece : pieces) {
        if (piece) piece->AddAllRenderers(items);
    }
    std::erase_if(items, [&](const ItemRenderer* shown) { return !test(*shown); });
    return items;
}

// Filters before drawing, so the pick falls on a match whenever there is one. The empty case has
// to be caught here: it gives null, and Pick is not asked to choose from nothing.
template <class Test>
ItemRenderer* RandomItemOn(const Pieces& pieces, Test test) {
    const std::vector<ItemRenderer*> candidates = ItemsOn(pieces, test);
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

} // namespace

// Draws pieces without putting them back, so one that is of another type or has no usable customer
// point costs a single draw and cannot come up again. The loop ends on the first null draw, and
// the result is then empty.
std::optional<FurnitureManager::BrowsingSpot>
FurnitureManager::GetRandomFurnitureWithWalkableCell(const CustomerRenderer* customer) const {
    WeightedList<Furniture*> untried;
    for (const Handle<Furniture>& piece : instancedFurniture) {
        if (piece) untried.Add(piece.Get());
    }
    while (Furniture* piece = untried.GetRandomAndRemove()) {
        if (piece->furnitureType != FurnitureType::Furniture) continue;
        if (const auto cell = piece->TryGetNearestAvailableCustomerPoint(customer)) return BrowsingSpot{piece, *cell};
    }
    return std::nullopt;
}

// Matches any item that GetAllItemsOfType returns, not just the one passed in. CanBeBought is not
// asked, so an item on display counts even when nobody can buy it. The item must not be null.
bool FurnitureManager::DoesStoreHave(Item* item) const {
    const std::vector<Item*> kinds = item->GetAllItemsOfType();
    const auto isOfKind = [&](const ItemRenderer& shown) { return std::ranges::count(kinds, shown.item) > 0; };
    return !ItemsOn(instancedFurniture, isOfKind).empty();
}

// Returns the concrete item behind the first match in furniture order, not a random one, so
// repeated calls agree while the displays stay the same.
Item* FurnitureManager::DoesStoreHave(const ItemGroup* group) const {
    const auto found =
        ItemsOn(instancedFurniture, [&](const ItemRenderer& shown) { return group->Contains(shown.item); });
    return found.empty() ? nullptr : found.front()->item;
}

bool FurnitureManager::DoesStoreHave(const ItemTag* tag) const {
    return !ItemsOn(instancedFurniture, [&](const ItemRenderer& shown) { return shown.item->HasTag(tag); }).empty();
}

// Compares the item by pointer, so other items of the same type do not match, unlike in
// DoesStoreHave. A renderer whose grid does not allow its kind of item is passed over.
ItemRenderer* FurnitureManager::FindItemRenderer(const Item* item) const {
    return RandomItemOn(instancedFurniture, [&](const ItemRenderer& shown) {
        return shown.item == item && shown.parentGrid->IsItemAllowed(*item) && shown.CanBeBought(true);
    });
}

ItemRenderer* FurnitureManager::FindItemRenderer(const ItemTag* tag) const {
    return RandomItemOn(instancedFurniture, [&](const ItemRenderer& shown) { return shown.item->HasTag(tag); });
}

// The discount belongs to the whole piece: one live sign on it makes each buyable item on its
// grids a candidate.
ItemRenderer* FurnitureManager::FindDiscountedItemRenderer() const {
    return RandomItemOn(instancedFurniture, [](const ItemRenderer& shown) {
        return shown.parentGrid->parent->IsDiscounted() && shown.CanBeBought(false);
    });
}

// Every grid that takes the item offers one place, and the closest offer wins. The comparison is
// strict, so on a tie the first offer met stays, and the list is walked from its end: with
// distances 0.5, 0.3 and 0.3 the second one is returned.
std::optional<ItemPlace> FurnitureManager::TryGetItemPlacePosition(Vec2 worldPoint, std::span<const Vec2i> cells,
                                                                   const Item& item) const {
    std::optional<ItemPlace> nearest;
    for (const Handle<Furniture>& piece : instancedFurniture | std::views::reverse) {
        if (!piece) continue;
        for (const auto& grid : piece->grids) {
            if (!grid->Takes(item)) continue;
            const std::optional<ItemPlace> place = grid->TryGetItemPlacePosition(worldPoint, cells);
            if (place && (!nearest || Distance(place->pos, worldPoint) < Distance(nearest->pos, worldPoint))) {
                nearest = place;
            }
        }
    }
    return nearest;
}

// Judges only the grid whose starting slot lies closest to the point, and keeps NoFurniture when
// no grid is within reach. It does not test for free slots, so the answer has meaning only after
// TryGetItemPlacePosition has found nothing.
PlaceRefusal FurnitureManager::WhyNoPlace(Vec2 worldPoint, std::span<const Vec2i> cells, const Item& item) const {
    PlaceRefusal refusal = PlaceRefusal::NoFurniture;
    float nearest = std::numeric_limits<float>::infinity();
    for (const Handle<Furniture>& piece : instancedFurniture) {
        if (!piece) continue;
        for (const auto& grid : piece->grids) {
            const std::optional<Vec2i> slot = grid->SlotWithinReach(worldPoint, cells);
            if (!slot) continue;
            const float distance = Distance(GridSettings::Items().Cell2World(*slot, grid->Object()), worldPoint);
            if (distance >= nearest) continue;
            nearest = distance;
            // Kind is tested before height, so an item that fails both is reported as WrongKind.
            // Full is what remains when neither is the cause.
            refusal = !grid->IsItemAllowed(item)          ? PlaceRefusal::WrongKind
                      : grid->maxHeight < item.itemHeight ? PlaceRefusal::TooTall
                                                          : PlaceRefusal::Full;
        }
    }
    return refusal;
}

// Takes the first fit, not the nearest one: pieces from the end of the list first, then their
// grids in order.
std::optional<ItemPlace> FurnitureManager::TryGetAnyPlacePosition(std::span<const Vec2i> cells,
                                                                  std::span<const Vec2i> flippedCells,
                                                                  const Item& item) const {
    for (const Handle<Furniture>& piece : instancedFurniture | std::views::reverse) {
        if (!piece) continue;
        for (const auto& grid : piece->grids) {
            if (!grid->IsItemAllowed(item)) continue;
            if (const auto place = grid->TryGetAnyPlacePosition(piece->isFlipped ? cells : flippedCells)) return place;
        }
    }
    return std::nullopt;
}

} // namespace gleanwick

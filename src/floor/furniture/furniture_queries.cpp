/*
 * Answers what the rest of the game asks about a piece: where customers can stand, which pieces
 * are near and what is on its grids. The yes-or-no questions about items share FindItem, which
 * stops at the first match, while questions that need all items go through AddAllRenderers. Paths
 * to the customer points are remembered for one navigation layout version and looked up again when
 * that version changes.
 */
#include "floor/furniture/furniture.h"

#include "core/lifecycle/game_manager.h"
#include "customers/events/game_event_manager.h"
#include "customers/scheduling/customer_manager.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/furniture_manager.h"
#include "floor/grid/grid_manager.h"
#include "floor/grid/grid_settings.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "items/score/shop_score_manager.h"

namespace gleanwick {

int Furniture::GetRoomIndex() const {
    return Game().gridManager->GetWalkCell(cell).roomIndex;
}

Vec2 Furniture::GetCalculationPosition() const {
    const GridSettings& settings = GridSettings::Instance();
    // Halving after the conversion keeps the half cells: a 2 by 1 piece at (4, 2) has its centre
    // at (5, 2.5).
    if (settings.UseCellsAsPosition) return cell.ToVec2() + Vec2i{width, height}.ToVec2() / 2;
    return Object().Position() + (settings.UseMouseOffset ? GetMouseOffset() : Vec2{});
}

// Tests the two corner cells of the other piece against this footprint, widened by the reach on
// all sides. With corners (5, 5) and (6, 5) and a reach of 2, that is x from 3 to 8 and y from 3
// to 7, limits included.
bool Furniture::Lists(const Furniture& other) const {
    if (other.furnitureType != FurnitureType::Furniture || other.isDragging) return false;
    const int reach = Game().shopScoreManager->furnitureSearchCells;
    const Vec2i low = cell - Vec2i{reach, reach};
    const Vec2i high = maxCell + Vec2i{reach, reach};
    const auto isNear = [&](Vec2i at) { return at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y; };
    return isNear(other.cell) || isNear(other.maxCell);
}

// The piece itself is among the results when it is of type Furniture and not being dragged, since
// its own corners lie within its reach. Callers that want only the others must leave it out.
std::vector<Furniture*> Furniture::GetNeighbors() const {
    std::vector<Furniture*> neighbors;
    for (const Handle<Furniture>& piece : Game().furnitureManager->instancedFurniture) {
        if (piece && Lists(*piece)) neighbors.push_back(piece.Get());
    }
    return neighbors;
}

// The offset is turned back into a listed point with the same Oriented that elsewhere turns points
// into offsets, so that function has to undo itself. No path is looked up here.
bool Furniture::CanUseCustomerPoint(const CustomerRenderer* customer, Vec2i walkCell) const {
    return std::ranges::count(customerPoints, Oriented(walkCell - cell)) > 0 &&
           Game().gridManager->GetWalkCell(walkCell).CanWalkHere(customer);
}

// Picks the point with the least heat, whatever its distance from the customer. With usable points
// of heat 5, 3 and 3 the second is returned, as an equal one does not replace it.
std::optional<Vec2i> Furniture::TryGetNearestAvailableCustomerPoint(const CustomerRenderer* customer) {
    GridManager& grid = *Game().gridManager;
    std::optional<Vec2i> coolest;
    for (const Vec2i point : customerPoints) {
        const Vec2i walkCell = cell + Oriented(point);
        // Comes first because it is cheap: a cell that cannot win needs no path lookup.
        if (coolest && grid.GetCell(walkCell).heat >= grid.GetCell(*coolest).heat) continue;
        if (grid.GetWalkCell(walkCell).CanWalkHere(customer) && HasPathToCustomerPoint(point)) coolest = walkCell;
    }
    return coolest;
}

// The cache key is the point before it is turned, without the piece's cell. A move or flip of the
// piece therefore shows here only once the navigation layout version has changed.
bool Furniture::HasPathToCustomerPoint(Vec2i point) {
    CustomerManager& customers = *Game().customerManager;
    CustomerPointAccessibilityCache& cache = cachedCustomerPointAccessibility[point];
    if (cache.shopLayoutVersion != customers.NavigationLayoutVersion()) {
        cache = {customers.HasPath(Game().furnitureManager->exitCell, cell + Oriented(point)),
                 customers.NavigationLayoutVersion()};
    }
    return cache.hasPath;
}

bool Furniture::IsAccessible() {
    const int version = Game().customerManager->NavigationLayoutVersion();
    // Stores the new version and compares the old one in a single step, so whatever follows must
    // set cachedIsAccessible before returning.
    if (std::exchange(cachedShopLayoutVersion, version) == version) return cachedIsAccessible;

    // A piece without customer points counts as accessible. Otherwise one reachable point is
    // enough.
    cachedIsAccessible = customerPoints.empty() || std::ranges::any_of(customerPoints, [this](Vec2i point) {
                             return Game().gridManager->GetWalkCell(cell + Oriented(point)).CouldSomeoneWalkHere() &&
                                    HasPathToCustomerPoint(point);
                         });
    return cachedIsAccessible;
}

// Walks the grids in order and each grid's items in draw order, skipping empty handles. The
// callers below turn the pointer into a bool, so null means that nothing matched.
template <class Test>
ItemRenderer* Furniture::FindItem(Test test) const {
    for (const auto& grid : grids) {
        for (const Handle<ItemRenderer>& renderer : grid->itemRenderers) {
            if (renderer && test(*renderer)) return renderer.Get();
        }
    }
    return nullptr;
}

bool Furniture::HasAnyItem(bool includeNonBuyableItems) const {
    return FindItem([&](const ItemRenderer& shown) { return includeNonBuyableItems || shown.item->canBeBought; });
}

// Without tags the answer is false, even if the piece is full of items.
bool Furniture::HasAnyItemTagged(std::span<ItemTag* const> tags) const {
    return FindItem([&](const ItemRenderer& shown) {
        return std::ranges::any_of(tags, [&](const ItemTag* tag) { return shown.item->HasTag(tag); });
    });
}

bool Furniture::HasAnyEventItem() const {
    return HasAnyItemTagged(Game().gameEventManager->TagsOfToday());
}

bool Furniture::CanCustomerBuyAnyItem() const {
    return FindItem([](const ItemRenderer& shown) { return shown.CanBeBought(false); });
}

bool Furniture::HasAnythingForSale() const {
    return FindItem([](const ItemRenderer& shown) { return shown.CanBeBought(true); });
}

ItemRenderer* Furniture::TryGetRandomAvailableItem() const {
    std::vector<ItemRenderer*> available = AllRenderers();
    std::erase_if(available, [](const ItemRenderer* shown) { return !shown->CanBeBought(false); });
    return available.empty() ? nullptr : Random::Pick(available);
}

// Holds one entry per renderer, so three copies of an item appear three times.
std::vector<Item*> Furniture::GetAllItems() const {
    std::vector<Item*> items;
    for (const ItemRenderer* shown : AllRenderers()) {
        items.push_back(shown->item);
    }
    return items;
}

std::vector<ItemRenderer*> Furniture::AllRenderers() const {
    std::vector<ItemRenderer*> all;
    AddAllRenderers(all);
    return all;
}

// Appends without clearing, which lets a caller collect the items of several pieces in one vector.
void Furniture::AddAllRenderers(std::vector<ItemRenderer*>& allRenderers) const {
    for (const auto& grid : grids) {
        for (const Handle<ItemRenderer>& renderer : grid->itemRenderers) {
            if (renderer) allRenderers.push_back(renderer.Get());
        }
    }
}

void Furniture::AddDiscountedSign(ItemRenderer& sign) {
    // Removing the sign first keeps it from being listed twice, so a single removal is always
    // enough.
    RemoveDiscountedSign(sign);
    discountedSigns.emplace_back(sign);
}

void Furniture::RemoveDiscountedSign(ItemRenderer& sign) {
    std::erase(discountedSigns, Handle(&sign));
}

bool Furniture::IsDiscounted() const {
    // A handle in the list may have gone empty, so the size of the list alone does not tell
    // whether a sign is left.
    return std::ranges::any_of(discountedSigns, [](const auto& sign) { return bool(sign); });
}

} // namespace gleanwick

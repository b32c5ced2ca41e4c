/*
 * Keeps track of which slots of a grid are taken, finds room for a footprint and decides the order
 * in which the items are drawn. A world point becomes a starting slot, the slots around it are
 * tried, and the resulting place is what a caller hands on to PlaceItem. The list of items and the
 * blocked slots describe the same state, so PlaceItem, PickedUp and Clear change both together. A
 * dragged item stays outside that state: one preview, shared by all grids, lends it to SortItems
 * for the length of a sort.
 */
#include "floor/furniture/furniture_placement_grid.h"

#include "core/lifecycle/game_manager.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "floor/furniture/draw_order.h"
#include "floor/furniture/furniture.h"
#include "floor/grid/grid_settings.h"
#include "items/catalogue/item.h"
#include "items/placement/item_place_manager.h"
#include "items/placement/item_renderer.h"
#include "items/score/shop_score_manager.h"

#include <array>

namespace gleanwick {

namespace {

/// Where to try next when the slot under the pointer is taken.
constexpr std::array<Vec2i, 7> Checks{{{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, -1}}};

/// The item that is being dragged over a grid.
struct Preview {
    Handle<FurniturePlacementGrid> temporaryGrid;
    Handle<ItemRenderer> temporaryItemRenderer;
    Vec2i temporaryCell;
};

// There is one preview for all grids, so at most one grid shows a dragged item at a time.
RunLocal<Preview> preview;

// The far corner of the item's footprint, itself included. Flip and rotation each swap the sides,
// so both together cancel out: a 2 by 1 item at (3, 4) ends at (4, 4), and with only one of them
// set at (3, 5).
Vec2i LastCellOf(const ItemRenderer& renderer) {
    const Vec2i extent{renderer.item->width, renderer.item->height};
    return renderer.cell + (renderer.IsFlipped() != renderer.isRotated ? extent.Swapped() : extent) - Vec2i{1, 1};
}

} // namespace

// All slots start free. The base is initialised first, so width and height are already valid when
// the slots are counted.
FurniturePlacementGrid::FurniturePlacementGrid(const GridProperties& properties, Furniture& piece)
    : GridProperties(properties), parent(piece), blockedCells(static_cast<std::size_t>(width * height)) {}

// The previous grid has to be read before the preview is overwritten, and sorted after it: only
// then does its sort leave the dragged item out and close the gap in the draw order.
void FurniturePlacementGrid::SetTemporaryItem(FurniturePlacementGrid* grid, ItemRenderer* itemRenderer, Vec2i slot) {
    FurniturePlacementGrid* previous = GetTemporaryGrid();
    preview = {grid, grid ? itemRenderer : nullptr, slot};
    if (previous && previous != grid) previous->SortItems();
    if (grid) grid->SortItems();
}

// Looks at the renderer first, so a preview whose item handle is empty counts as no preview even
// if the grid is still set.
FurniturePlacementGrid* FurniturePlacementGrid::GetTemporaryGrid() {
    return preview->temporaryItemRenderer ? preview->temporaryGrid.Get() : nullptr;
}

bool FurniturePlacementGrid::IsItemAllowed(const Item& item) const {
    return item.CanBePlacedOn(placementType);
}

bool FurniturePlacementGrid::Takes(const Item& item) const {
    return IsItemAllowed(item) && item.itemHeight <= maxHeight;
}

// Slots are stored column by column: with a height of 3, slot (2, 1) has index 7. Holds must be
// asked first, since (0, 3) would otherwise read the entry of (1, 0).
bool FurniturePlacementGrid::IsCellBlocked(Vec2i slot) const {
    return !Holds(slot) || blockedCells[static_cast<std::size_t>(slot.x * height + slot.y)];
}

void FurniturePlacementGrid::SetCell(Vec2i slot, bool state) {
    if (Holds(slot)) blockedCells[static_cast<std::size_t>(slot.x * height + slot.y)] = state;
}

bool FurniturePlacementGrid::Holds(Vec2i slot) const {
    return slot.x >= 0 && slot.x < width && slot.y >= 0 && slot.y < height;
}

Vec2i FurniturePlacementGrid::Oriented(Vec2i offset) const {
    return parent->isFlipped ? offset.Swapped() : offset;
}

// A footprint fits only if each of its cells is inside the grid and free. An empty footprint fits
// anywhere.
bool FurniturePlacementGrid::Fits(Vec2i slot, std::span<const Vec2i> relativeCells) const {
    return std::ranges::none_of(relativeCells, [&](Vec2i offset) { return IsCellBlocked(slot + Oriented(offset)); });
}

ItemPlace FurniturePlacementGrid::PlaceOf(Vec2i slot) {
    return {this, slot, GridSettings::Items().Cell2World(slot, Object())};
}

std::optional<Vec2i> FurniturePlacementGrid::SlotWithinReach(Vec2 worldPoint, std::span<const Vec2i> relativeCells) {
    const Vec2i pointed = GridSettings::Items().World2Cell(worldPoint, Object());
    // Relies on the footprint listing its far corner last. An empty footprint is treated as a
    // single slot, as back() must not be called on it.
    const Vec2i extent = relativeCells.empty() ? Vec2i{} : Oriented(relativeCells.back());
    const Vec2i farCorner = pointed + extent;
    // Measured at the far corner of the footprint, with some tolerance: on a grid 4 wide, a far
    // corner at x = 5 or x = -1 is still in reach, while 6 or -2 is not. The cheat lifts this
    // limit.
    const bool isTooFar = farCorner.x < -1 || farCorner.y < -1 || farCorner.x > width + 1 || farCorner.y > height + 1;
    if (isTooFar && !ItemPlaceManager::CheatPlaceInstantly) return std::nullopt;
    return Vec2i{std::min(std::max(pointed.x, 0), width - extent.x),
                 std::min(std::max(pointed.y, 0), height - extent.y)};
}

std::optional<ItemPlace> FurniturePlacementGrid::TryGetItemPlacePosition(Vec2 worldPoint,
                                                                         std::span<const Vec2i> relativeCells) {
    const std::optional<Vec2i> slot = SlotWithinReach(worldPoint, relativeCells);
    if (!slot) return std::nullopt;
    // The starting slot comes first, then its four sides, then two of the diagonals. The first fit
    // wins: if (2, 1) is taken and (3, 1) is free, a single-slot item goes to (3, 1).
    for (const Vec2i step : Checks) {
        if (Fits(*slot + step, relativeCells)) return PlaceOf(*slot + step);
    }
    return std::nullopt;
}

// Scans column by column from slot (0, 0), so the same occupancy gives the same place.
std::optional<ItemPlace> FurniturePlacementGrid::TryGetAnyPlacePosition(std::span<const Vec2i> relativeCells) {
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (Fits({x, y}, relativeCells)) return PlaceOf({x, y});
        }
    }
    return std::nullopt;
}

void FurniturePlacementGrid::PlaceItem(ItemRenderer& itemRenderer, Vec2i slot, Vec2 worldPoint) {
    // The item's own flip is relative to its parent, so it must hang below the grid before it is read.
    if (itemRenderer.Object().Parent() != &Object()) itemRenderer.Object().SetParent(Object());
    PlaceItem(itemRenderer, slot, worldPoint, itemRenderer.IsFlipped(), itemRenderer.isRotated);
}

// Marks slots but frees none, and does not check that they were free. An item that moves within
// the grid must go through PickedUp first, or its old slots stay taken. Placing a listed item
// again does not list it twice.
void FurniturePlacementGrid::PlaceItem(ItemRenderer& itemRenderer, Vec2i slot, Vec2 worldPoint, bool isFlipped,
                                       bool isRotated) {
    if (std::ranges::count(itemRenderers, Handle(&itemRenderer)) == 0) itemRenderers.emplace_back(itemRenderer);
    if (itemRenderer.Object().Parent() != &Object()) itemRenderer.Object().SetParent(Object());
    for (const Vec2i offset : itemRenderer.item->GetCells(isFlipped, isRotated)) {
        SetCell(slot + offset, true);
    }
    itemRenderer.WasPlacedDown(slot, worldPoint, *this);
}

void FurniturePlacementGrid::PickedUp(ItemRenderer& itemRenderer) {
    // An item that is not on this grid must not free anything, because the slots at its cell may
    // belong to another item.
    if (std::erase(itemRenderers, Handle(&itemRenderer)) == 0) return;
    // The slots are worked out again from the renderer, so its cell, flip and rotation must still
    // be those it was placed with. Change them only after this call.
    for (const Vec2i offset : itemRenderer.item->GetCells(itemRenderer.IsFlipped(), itemRenderer.isRotated)) {
        SetCell(itemRenderer.cell + offset, false);
    }
    if (itemRenderer.item->isSaleSign) parent->RemoveDiscountedSign(itemRenderer);
}

void FurniturePlacementGrid::Clear() {
    // The list is emptied before the items are destroyed, so a call back into PickedUp finds
    // nothing to erase and cannot disturb the loop.
    for (const Handle<ItemRenderer>& renderer : std::exchange(itemRenderers, {})) {
        if (!renderer) continue;
        Game().shopScoreManager->ItemWasRemovedFromShop(*renderer);
        renderer->DestroyDraggedItem(true);
    }
    blockedCells.assign(blockedCells.size(), false);
}

void FurniturePlacementGrid::SortItems() {
    // Empty handles have to go first, as the sorts below dereference every entry.
    std::erase(itemRenderers, nullptr);
    Handle<ItemRenderer> dragged = GetTemporaryGrid() == this ? preview->temporaryItemRenderer : nullptr;
    // An item that is already listed must not be added a second time, nor be removed by the last
    // line.
    if (std::ranges::count(itemRenderers, dragged) > 0) dragged = nullptr;
    if (dragged) {
        // The sorts compare cells, so the renderer takes over the previewed slot before it joins
        // the list.
        dragged->cell = preview->temporaryCell;
        itemRenderers.push_back(dragged);
    }

    // Starting from the slots alone gives the same order however the items came to be here.
    std::ranges::stable_sort(itemRenderers, {}, [](const auto& renderer) { return renderer->cell.Swapped(); });
    SortBackToFront(itemRenderers, [](const auto& a, const auto& b) { return IsAInFrontOfB(*a, *b); });
    int order = baseSortingOrder;
    for (const Handle<ItemRenderer>& renderer : itemRenderers) {
        renderer->SetSortingOrder(order);
        // Steps of two match the room that ReadPicture reserves: one item for each slot and a
        // dragged one.
        order += 2;
    }
    std::erase(itemRenderers, dragged);
}

// Not a strict ordering: for single-slot items at (0, 3) and (3, 0) it is true both ways round. It
// must therefore not be passed to std::sort, and the result of the sort depends on the order the
// items start in.
bool FurniturePlacementGrid::IsAInFrontOfB(const ItemRenderer& a, const ItemRenderer& b) {
    const Vec2i lastA = LastCellOf(a);
    const Vec2i lastB = LastCellOf(b);
    if (lastA.x < b.cell.x || lastA.y < b.cell.y) return true;
    if (lastB.x >= lastA.x && lastB.y >= lastA.y) return true;
    if (b.cell.y < a.cell.y && lastB.y < lastA.y) return false;
    if (a.cell.y < b.cell.y && lastA.y < lastB.y) return true;

    // Reached when the footprints overlap along the axes without a clear order, and then the
    // larger distance between the near corners decides. With a at (2, 1), one slot in size, and b
    // at (0, 0), 2 by 3, apart is (-2, -1), so the column decides and b is in front.
    const Vec2i apart = b.cell - a.cell;
    const bool decidedByColumn = apart.y == 0 || std::abs(float(apart.x)) > std::abs(float(apart.y));
    return (decidedByColumn ? apart.x : apart.y) > 0;
}

bool FurniturePlacementGrid::HasItem(const Item* item) const {
    return std::ranges::any_of(itemRenderers, [&](const auto& renderer) {
        return renderer && !renderer->isDragging && renderer->item == item;
    });
}

ScoreChain* FurniturePlacementGrid::TryGetScoreChain(ItemTag* tag) const {
    for (const Handle<ItemRenderer>& renderer : itemRenderers) {
        if (renderer && renderer->item->HasTag(tag)) return renderer->ChainFor(tag);
    }
    return nullptr;
}

void FurniturePlacementGrid::DayEnded() {
    for (const Handle<ItemRenderer>& renderer : itemRenderers) {
        if (renderer) renderer->DayEnded();
    }
}

SerializedFurnitureGrid FurniturePlacementGrid::Serialize() const {
    SerializedFurnitureGrid record;
    for (const Handle<ItemRenderer>& renderer : itemRenderers) {
        if (renderer) record.items.push_back(renderer->Serialize());
    }
    return record;
}

// A record that cannot be restored is logged and skipped, so the other items still load. Sorting
// once at the end is enough, since the draw order depends on the cells.
void FurniturePlacementGrid::GameStart(const SerializedFurnitureGrid& record) {
    for (const SerializedItem& saved : record.items) {
        if (!saved.item) {
            Log::Error("Could not load item.");
        } else if (!saved.item->IsLoaded) {
            Log::Exception(ItemNotLoadedException(saved.item));
        } else {
            Restore(saved);
        }
    }
    SortItems();
}

void FurniturePlacementGrid::Restore(const SerializedItem& saved) {
    ItemRenderer& renderer = Game().itemPlaceManager->GetRendererFor(*saved.item, saved.pos, saved.gameID);
    // Hanging items take their direction from the grid, whatever was saved.
    const bool flipped = saved.item->IsHanging() ? hangingIsFlipped : saved.flip;
    renderer.wasPlacedDown = true;
    renderer.lockedAsDecoration = saved.lockedAsDecoration;
    renderer.SetDecoLockedIcon();
    // Must precede PlaceItem, which is given the renderer's rotation to work out the slots.
    renderer.SetRotated(saved.rotation);
    // The flip is passed explicitly because the renderer gets it only afterwards, once it hangs
    // below the grid.
    PlaceItem(renderer, saved.cell, saved.pos, flipped, renderer.isRotated);
    renderer.SetFlipped(flipped);
    renderer.SetPickable(true);
    ItemRenderer::ClearDraggedItem();
    Game().shopScoreManager->ItemWasPlacedInShop(renderer);
}

} // namespace gleanwick

#pragma once

#include "engine/scene/component.h"
#include "floor/furniture/furniture_template.h"

#include <optional>
#include <span>

namespace gleanwick {

class Furniture;
class FurniturePlacementGrid;
class Item;
class ItemRenderer;
class ItemTag;
class ScoreChain;
struct SerializedFurnitureGrid;
struct SerializedItem;

/// A free spot for an item.
struct ItemPlace {
    FurniturePlacementGrid* grid = nullptr;
    Vec2i cell;
    Vec2 pos;
};

/// The item slots of a shelf board, a table top or a rail, and the items on them.
class FurniturePlacementGrid : public Component, public GridProperties {
public:
    FurniturePlacementGrid(const GridProperties& properties, Furniture& piece);

    /// Draws a dragged item among the grid's items without making it one of them. A null grid ends the preview.
    static void SetTemporaryItem(FurniturePlacementGrid* grid, ItemRenderer* itemRenderer, Vec2i slot);
    /// The grid under the dragged item, or null.
    static FurniturePlacementGrid* GetTemporaryGrid();

    bool IsItemAllowed(const Item& item) const;
    /// Of the right kind and not too tall.
    bool Takes(const Item& item) const;
    /// Slots outside the grid count as taken.
    bool IsCellBlocked(Vec2i slot) const;
    void SetCell(Vec2i slot, bool state);

    /// The footprints are as seen in the world: they are swapped here when the piece is flipped.
    std::optional<ItemPlace> TryGetItemPlacePosition(Vec2 worldPoint, std::span<const Vec2i> relativeCells);
    /// The slot that the search starts from, or none when the point is too far from the grid.
    std::optional<Vec2i> SlotWithinReach(Vec2 worldPoint, std::span<const Vec2i> relativeCells);
    std::optional<ItemPlace> TryGetAnyPlacePosition(std::span<const Vec2i> relativeCells);

    /// With the flip and rotation that the renderer has.
    void PlaceItem(ItemRenderer& itemRenderer, Vec2i slot, Vec2 worldPoint);
    void PlaceItem(ItemRenderer& itemRenderer, Vec2i slot, Vec2 worldPoint, bool isFlipped, bool isRotated);
    void PickedUp(ItemRenderer& itemRenderer);
    /// Destroys all items.
    void Clear();
    void SortItems();
    static bool IsAInFrontOfB(const ItemRenderer& a, const ItemRenderer& b);

    bool HasItem(const Item* item) const;
    /// The chain of the first item that carries the tag; null without one.
    ScoreChain* TryGetScoreChain(ItemTag* tag) const;
    void DayEnded();

    SerializedFurnitureGrid Serialize() const;
    void GameStart(const SerializedFurnitureGrid& record);

    Handle<Furniture> parent;
    std::vector<Handle<ItemRenderer>> itemRenderers; ///< In draw order.

private:
    bool Holds(Vec2i slot) const;
    bool Fits(Vec2i slot, std::span<const Vec2i> relativeCells) const;
    Vec2i Oriented(Vec2i offset) const;
    ItemPlace PlaceOf(Vec2i slot);
    void Restore(const SerializedItem& saved);

    std::vector<bool> blockedCells;
};

} // namespace gleanwick

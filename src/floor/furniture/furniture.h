#pragma once

#include "core/collections/weighted_list.h"
#include "engine/base/run_local.h"
#include "engine/scene/component.h"
#include "floor/furniture/furniture_template.h"
#include "floor/furniture/serialized_furniture.h"
#include "input/selection/clickable.h"

#include <optional>
#include <span>
#include <unordered_map>

namespace gleanwick {

class CustomerRenderer;
class FurniturePlacementGrid;
class FurnitureTooltip;
class ItemRenderer;
class ItemTag;
class SortingGroup;
class SpriteRenderer;
enum class IDMode;

/// A piece of furniture in the shop. It holds the floor cells under it exactly while it is placed, carries item
/// grids, and offers points at which customers browse it.
///
/// furniture.cpp has its looks and its record, furniture_dragging.cpp the player's handling of it and
/// furniture_queries.cpp what customers and the score ask.
class Furniture : public Component, public IClickable, public IWeightable, public FurnitureProperties {
public:
    static inline RunLocal<Handle<Furniture>> draggedFurniture;
    /// The cell of the piece that was last taken back.
    static inline RunLocal<Vec2i> lastPosition;

    static constexpr Color outlinePlacementImpossibleColor{1, 0, 0, 1};

    /// A new piece below `parent`, with its pictures and grids, that stands nowhere yet.
    static Furniture& Instantiate(const FurnitureTemplate& design, SceneObject& parent);

    /// Restores a placed piece.
    virtual void GameStart(const SerializedFurniture& saved);
    virtual SerializedFurniture Serialize();
    virtual void DayEnded();

    // Pointing and looks

    void Click(Vec2 clickPos) override;
    void RightClick(Vec2 /*clickPos*/) override {}
    bool IsClickable() const final { return furnitureType != FurnitureType::PrePlacedFurniture; }
    /// Every piece is as likely as any other.
    float GetWeight() const final { return 1; }
    void MouseEnter() override;
    void MouseExit() override;
    void SelectionModeChanged(IDMode mode);

    /// The outline around the whole piece: white, or red while it cannot be placed.
    void ShowOutline(bool show);
    void HighlightDecoItems(bool highlight);
    virtual void CheckTooltips(bool mouseIsIn);
    virtual void SetFurnitureCanBePlaced(bool placeable);
    /// One blink of the outline from red to white.
    Routine ErrorRedHighlightBlinking();

    virtual void Flip();
    void Rotate() { Flip(); }
    virtual void UpdateTransform();
    void SetSortingOrder(int order);
    int SortingOrder() const;
    /// Dragged where it cannot be placed, and drawn above everything.
    bool IsFloating() const;

    // Dragging

    virtual void StartDragging();
    /// Where a piece held at `position` snaps to, if anywhere. It moves `cell` as it searches.
    virtual std::optional<Vec2> CanPlaceAt(Vec2 position, FurnitureType type);
    virtual void PlaceAt(Vec2 position);
    /// Ends a drag without a drop: the piece is put back, or leaves the floor for the inventory.
    virtual void CancelPlacement(bool fromEscape, bool afterClearingItems, bool toStore);
    /// Removes the dragged piece for good. One that cannot be deleted, or still carries goods, is put back instead.
    void Delete();
    /// Packs the goods into a new box and returns decoration items to the inventory.
    void ClearFurnitureOfItemsAndOrSpawnBox();
    /// Claims or releases the floor cells. Asking twice for the same changes nothing.
    void UpdateCellsObjectWasPlacedDown(bool wasPlacedDown);
    bool CanBePlaced() const { return canBePlaced; }
    /// From the piece's origin to the middle of its footprint.
    Vec2 GetMouseOffset() const;

    // Where it stands

    /// Cells along x and y, as flipped.
    Vec2i Footprint() const { return Oriented({width, height}); }
    int GetRoomIndex() const;
    Vec2 GetCalculationPosition() const;
    /// The browsable pieces near this one, itself included.
    std::vector<Furniture*> GetNeighbors() const;
    /// Whether `GetNeighbors` lists the other piece.
    bool Lists(const Furniture& other) const;

    bool CanUseCustomerPoint(const CustomerRenderer* customer, Vec2i walkCell) const;
    /// The coolest free walk cell from which the piece can be browsed.
    std::optional<Vec2i> TryGetNearestAvailableCustomerPoint(const CustomerRenderer* customer);
    bool HasPathToCustomerPoint(Vec2i point);
    bool IsAccessible();

    // What it carries

    bool HasAnyItem(bool includeNonBuyableItems = false) const;
    bool HasAnyItemTagged(std::span<ItemTag* const> tags) const;
    bool HasAnyEventItem() const;
    bool CanCustomerBuyAnyItem() const;
    /// Whether it holds an item that is up for sale, whether or not a customer has set their heart on it.
    bool HasAnythingForSale() const;
    ItemRenderer* TryGetRandomAvailableItem() const;
    std::vector<Item*> GetAllItems() const;
    std::vector<ItemRenderer*> AllRenderers() const;
    void AddAllRenderers(std::vector<ItemRenderer*>& allRenderers) const;
    void AddDiscountedSign(ItemRenderer& sign);
    void RemoveDiscountedSign(ItemRenderer& sign);
    bool IsDiscounted() const;

    std::uint32_t gameID = 0;
    Vec2i cell;    ///< The footprint's lowest cell.
    Vec2i maxCell; ///< One past its last on each axis.
    bool isDragging = false;
    bool isFlipped = false;
    bool isRotated = false;
    bool canBePlaced = false;
    bool destroyed = false; ///< It has left the floor.
    bool isBinned = false;  ///< It leaves for good, not for the inventory.
    bool pickupSoundIs2D = false;
    std::string eventDecoId;
    Color32 colorID;
    Vec2 mouseOffsetPos; ///< From the pointer to the piece while it is dragged.

    Handle<SortingGroup> sortingGroup;
    /// What is picked, faded and outlined. A subclass adds its own pictures in `Build`.
    std::vector<Handle<SpriteRenderer>> spriteRenderers;
    std::vector<Handle<FurniturePlacementGrid>> grids;

protected:
    /// Makes the pictures and grids, once, before anything else is called.
    virtual void Build(const FurnitureTemplate& design);
    /// The creation hook. It runs before the piece's first frame, so after `GameStart` or `StartDragging`.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Made when it is first needed.
    FurnitureTooltip& Tooltip();
    void HideTooltips();
    void PlayHoverSound();

private:
    struct CustomerPointAccessibilityCache {
        bool hasPath = false;
        int shopLayoutVersion = -1;
    };

    Vec2i Oriented(Vec2i offset) const { return isFlipped ? offset.Swapped() : offset; }
    void SetCell(Vec2i lowest);
    void RememberPose(Vec2 position);
    bool IsLockedByEvent() const;
    bool FitsAt(Vec2i lowest, FurnitureType type) const;
    void FollowPointer();
    void Float();
    void Land();
    void PutBack();
    Vec2i FreeCellNear(Vec2i home) const;
    void TakeBack();
    void PlayDropSound();
    GroundType GroundUnderneath() const;
    void RefreshOutline();
    template <class Test>
    ItemRenderer* FindItem(Test test) const;

    const FurnitureTemplate* source = nullptr;
    bool holdsCells = false;
    bool isOutlined = false;
    bool wasPlacedBefore = false;
    bool wasFlippedBefore = false;
    bool wasRotatedBefore = false;
    Vec2 positionBeforeDrag;
    Vec2i previousCell;
    std::vector<Vec2i> cellsHidden;

    Handle<FurnitureTooltip> tooltip;
    std::vector<Handle<ItemRenderer>> discountedSigns;

    int cachedShopLayoutVersion = -1;
    bool cachedIsAccessible = true;
    std::unordered_map<Vec2i, CustomerPointAccessibilityCache> cachedCustomerPointAccessibility;
};

} // namespace gleanwick

#pragma once

#include "core/collections/brindlewood_optimized_list.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "floor/furniture/furniture_enums.h"
#include "input/selection/clickable.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace gleanwick {

class Animator;
class Customer;
class Furniture;
class FurniturePlacementGrid;
class InventoryBox;
class Item;
class ItemTag;
class ScoreChain;
class SpriteRenderer;
struct SerializedItem;

/// An item in the world: in the player's hand, standing on a grid, or on its way into a customer's bag.
///
/// item_renderer.cpp has its looks and its sale, item_renderer_dragging.cpp the player's handling of it.
class ItemRenderer : public Component, public IClickable {
public:
    /// Where a dragged item came from, which is where cancelling returns it.
    enum class LastPosition { None = 0, Box = 1, Storage = 2, Placed = 3 };

    Item* item = nullptr;
    std::uint32_t gameID = 0;
    Color32 ColorID;
    Handle<SpriteRenderer> spriteRenderer;

    Handle<FurniturePlacementGrid> parentGrid;
    Vec2i cell;
    bool isRotated = false;
    bool isDragging = false;
    bool canBePlaced = false;
    /// Why a carried item has no spot where it is held. None while it has one, or while it is over a screen.
    PlaceRefusal refusal = PlaceRefusal::None;
    bool wasPlacedDown = false;
    /// A customer took it.
    bool pickedUp = false;
    bool lockedAsDecoration = false;
    /// The chains that it belongs to, one for each tag. Only the shop score writes this.
    std::vector<ScoreChain*> scoreChains;

    LastPosition lastPosition = LastPosition::None;
    std::uint32_t boxID = 0;
    std::shared_ptr<InventoryBox> inventoryBox;
    Vec2i inventoryPos;
    Handle<FurniturePlacementGrid> previousGrid;
    Vec2i previousCell;

    static inline Handle<ItemRenderer> currentDraggedItemRenderer;

    static BrindlewoodOptimizedList<ItemRenderer*>& AllActiveRenderers();
    static ItemRenderer* GetFromID(std::uint32_t id);
    static ItemRenderer* GetDraggedItem() { return currentDraggedItemRenderer.Get(); }
    static void ClearDraggedItem() { currentDraggedItemRenderer = nullptr; }

    /// Starts as the dragged item. An id of 0 is replaced by a new one.
    void Init(Item& entry, Vec2 worldPoint, std::uint32_t id);
    SerializedItem Serialize() const;

    void Click(Vec2 clickPos) override;
    void RightClick(Vec2 clickPos) override;
    bool IsClickable() const override;
    void MouseEnter() override;
    void MouseExit() override;

    /// Relative to the piece that it stands on.
    bool IsFlipped() const;
    void SetFlipped(bool flipped);
    bool IsFlippedInWorld() const;
    /// Shows the rotated or the normal picture, at its offset.
    void SetRotated(bool rotated);
    void SetItemPositions();
    /// Turns the item a step further.
    void Flip();

    void PlaceHere(FurniturePlacementGrid& grid, Vec2i gridCell, Vec2 worldPoint);
    /// The grid calls this when it takes the item.
    void WasPlacedDown(Vec2i gridCell, Vec2 worldPosition, FurniturePlacementGrid& grid);
    void CancelPlacement();
    /// Removes the item from the game, whether or not it is being dragged.
    void DestroyDraggedItem(bool ignoreStateChanges = false);

    /// A customer takes it: it leaves its grid, flies to `hand` and is gone.
    void Pickup(SceneObject& hand);
    bool CanBeBought(bool ignoreReservedState) const;
    /// False when it is not for sale or another customer holds it.
    bool ReserveItem(const Customer& customer);
    void ClearReserved(const Customer& customer);
    bool IsReserved() const { return reserved; }
    /// Also true while nobody has reserved it.
    bool IsReservedBy(const Customer& customer) const;
    Customer* GetReservedCustomer() const;
    void DayEnded();
    bool IsDiscounted() const;

    void ToggleDecorationLock();
    ScoreChain* ChainFor(const ItemTag* tag) const;

    /// A refusal outlines it in red, as a piece of furniture that cannot stand there.
    void SetItemCanBePlaced(bool placeable, PlaceRefusal why = PlaceRefusal::None);
    void SetHighlighted(bool highlighted);
    /// Whether the pointer can find it.
    void SetPickable(bool pickable);
    int SortingOrder() const;
    void SetSortingOrder(int order);
    /// Draws it above everything, as it is while it follows the pointer, or among the furniture again.
    void SetFloating(bool floating);
    void ShowContribution(const ItemTag& tag);
    void HideContribution();
    void SetDecoLockedIcon();
    void ShowDecoHighlightForFurnitureHover(bool show);
    void TriggerRenderers(bool visible);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Animate(std::string_view trigger);
    void RefreshIcons();
    void ShowIcon(Handle<SpriteRenderer>& icon, std::string_view picture, bool show);
    void ClearReservation();
    Furniture* DecoratedPiece() const;
    void LeaveShop();
    Routine PickupAnimation();

    void ReturnToStock();
    void ReturnToBox();
    void ReturnToStorage();
    void ReturnToGrid();

    Handle<Animator> animator;
    Handle<SpriteRenderer> isBlockedIcon;
    Handle<SpriteRenderer> isDecoLockedIcon;
    Handle<SceneObject> customerHand;
    bool isHighlighted = false;
    bool showsBlockedIcon = false;
    bool showsLockIcon = false;
    bool reserved = false;
    std::uint32_t reservedByGameID = 0;
    /// Until then a right click is the second of a double click.
    double doubleRightClickEnds = -1;
    bool wasFlipped = false;
    bool wasRotated = false;
    Vec2 previousPos;
};

} // namespace gleanwick

#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "input/actions/input_type.h"
#include "input/selection/clickable.h"

#include <optional>

namespace gleanwick {

class Furniture;
class ItemRenderer;

/// What a finger does with the things in the shop. Touching an item or a piece selects and lifts it, and lifting the
/// finger puts it down. A tap takes an item out of a box or empties a trash can, and holding either picks it up.
class TouchScreenDragController : public Component {
public:
    float itemBoxHoldTime = 1;
    /// A box is held this much longer, without the indicator, so that a tap does not flash it.
    float preItemBoxHoldTime = 0.1f;

    bool isBoxOrCanSelected = false;

    void Init();

    /// Not in the menus, under a screen or after closing time.
    static bool ShopTakesTouches();
    /// What a tap uses and only a hold picks up. A decoration that changes its picture counts as a can.
    static bool IsBoxOrCan(const Handle<IClickable>& clickable);

    /// Always true for the mouse and the gamepad, which carry things until they click.
    bool IsDragging() const;
    void StopDragging() { isDragging = false; }
    bool IsAnythingDraggedOrSelected() const;
    /// A question about the carried thing is open, and nothing may change meanwhile.
    bool InDeletionState() const;
    /// The selected thing, carried or not.
    const Handle<IClickable>& GetLastDraggedItem() const { return lastDraggedItem; }

    /// How far the hold on a box or a trash can has come, while the indicator shows.
    std::optional<float> HoldProgress() const;
    bool IsHoldingBox() const;

    /// Answers whether the touched thing is now selected.
    bool TapOnIClickable(Vec2 position);
    void StartDragging(bool fromInventory);
    /// The first finger was lifted.
    void TryStopDragging(Vec2 position);
    /// Puts back what is carried, and lets go of the selection.
    void CancelDragging();
    /// Whether an item, a piece or paint is carried; the drag then counts as running.
    bool CheckForItemsInDrag();
    bool CheckCanBePlaced() const;

    /// Picks the selected thing up unless it is carried already. Without a finger on it, it is put down again in the
    /// next frame that allows it.
    void LiftSelected();
    void RotateDraggedItem();
    void RotateDraggedFurniture();
    void ToggleDecoLock();

protected:
    void Update() override;

private:
    static bool IsFurnitureOrItem(const Handle<IClickable>& clickable);
    static Handle<IClickable> Carried();

    void Select(Handle<IClickable> clickable);
    void Deselect();
    void HighlightSelectedItem(bool highlighted);
    void SelectCarried();
    void OnInputTypeChanged(InputType type);

    void ProcessItemBoxHold();
    void PickUpBoxOrCan(const Handle<IClickable>& held);
    void FinishTapOnBoxOrCan();
    void TakeOutAnItem();

    bool DropOnControl(Vec2 position);
    ItemRenderer* LiftedItem();

    Handle<IClickable> lastDraggedItem;
    /// The box or trash can whose hold timer runs.
    Handle<IClickable> pressedBox;
    float holdTimer = 0;
    bool isDragging = false;
    /// Keeps the item that a tap took out of a box selected, although the tap itself selected nothing.
    bool itemTakenFromBox = false;
};

} // namespace gleanwick

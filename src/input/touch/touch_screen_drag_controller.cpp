/*
 * Runs the selection and the carrying of shop things by finger. TouchscreenInput finds what lies
 * under the finger and reports a press through TapOnIClickable and a lift through TryStopDragging;
 * in between, Update runs the hold timer and brings the selection in line with what is carried.
 * Selected and carried are separate: Select and Deselect change the highlight and the handle kept
 * here, while clicks and CancelPlacement on the thing itself lift it or put it back.
 */
#include "input/touch/touch_screen_drag_controller.h"

#include "core/lifecycle/game_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "engine/base/time.h"
#include "engine/canvas/push_button.h"
#include "engine/render/camera.h"
#include "floor/furniture/cycling_decoration.h"
#include "floor/trash/trash_can.h"
#include "input/actions/brin_input.h"
#include "input/selection/selection_manager.h"
#include "input/touch/touch_markers.h"
#include "input/touch/touchscreen_input.h"
#include "items/boxes/box_renderer.h"
#include "items/placement/item_place_manager.h"
#include "items/placement/item_renderer.h"
#include "ui/screens/inventory/inventory_box_slot_button.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

TouchscreenInput& Touch() {
    return *Game().touchscreenInput;
}

const GameStateStack& States() {
    return Game().stateManager->gameState;
}

} // namespace

void TouchScreenDragController::Init() {
    BrinInput::AddInputTypeChangeListener(this, &TouchScreenDragController::OnInputTypeChanged);
}

bool TouchScreenDragController::ShopTakesTouches() {
    return GameManager::GameIsRunning && !ShopManager::IsPaused();
}

bool TouchScreenDragController::IsBoxOrCan(const Handle<IClickable>& clickable) {
    return clickable.As<BoxRenderer>() || clickable.As<TrashCan>() || clickable.As<CyclingDecoration>();
}

bool TouchScreenDragController::IsFurnitureOrItem(const Handle<IClickable>& clickable) {
    return clickable.As<ItemRenderer>() || (clickable.As<Furniture>() && !IsBoxOrCan(clickable));
}

// Asks the placement code afresh on each call instead of keeping a copy. Dragged furniture goes
// before an item preview, and paint has no handle, so this can be null while CheckForItemsInDrag
// answers true.
Handle<IClickable> TouchScreenDragController::Carried() {
    if (!GameManager::GameIsRunning) return nullptr;
    if (*Furniture::draggedFurniture) return *Furniture::draggedFurniture;
    return Game().itemPlaceManager->activePreviewElement;
}

bool TouchScreenDragController::IsDragging() const {
    return !BrinInput::IsTouchscreen() || isDragging;
}

bool TouchScreenDragController::IsAnythingDraggedOrSelected() const {
    return IsDragging() || lastDraggedItem || Touch().IsAnyItemOrFurnitureSelected();
}

bool TouchScreenDragController::InDeletionState() const {
    return States().ContainsState(GameState::DeletePopup);
}

bool TouchScreenDragController::CheckForItemsInDrag() {
    using enum GameState;
    const bool isCarrying =
        GameManager::GameIsRunning && States().ContainsState(FurniturePlacement, ItemPlacement, PaintShop);
    // Raises the flag but does not lower it, so asking is not free of effects: StopDragging,
    // CancelDragging or a change of device has to end the drag.
    isDragging = isDragging || isCarrying;
    return isCarrying;
}

bool TouchScreenDragController::CheckCanBePlaced() const {
    if (const Handle item = lastDraggedItem.As<ItemRenderer>()) return item->canBePlaced;
    const Handle piece = lastDraggedItem.As<Furniture>();
    return piece && piece->CanBePlaced();
}

void TouchScreenDragController::Update() {
    if (!BrinInput::IsTouchscreen()) return;
    if (pressedBox) ProcessItemBoxHold();
    if (Carried()) return SelectCarried();
    // With nothing carried, the selection lasts only while one of these flags holds and the shop
    // takes touches. Checking each frame drops the highlight soon after a screen opens or the last
    // flag falls.
    const bool isKept = Touch().IsAnyItemOrFurnitureSelected() || isDragging || itemTakenFromBox;
    if (!isKept || !ShopTakesTouches()) Deselect();
}

// The selection

void TouchScreenDragController::Select(Handle<IClickable> clickable) {
    if (clickable != lastDraggedItem) Deselect();
    lastDraggedItem = std::move(clickable);
    // Reads the member, because the parameter has just been moved from.
    isBoxOrCanSelected = IsBoxOrCan(lastDraggedItem);
    HighlightSelectedItem(true);
}

// Gives up the highlight and the handle, but does not put a carried thing down; CancelDragging
// does that first. While the delete question is open the selection must survive, since the
// question is about it.
void TouchScreenDragController::Deselect() {
    if (InDeletionState()) return;
    if (GameManager::GameIsRunning) HighlightSelectedItem(false);
    lastDraggedItem = nullptr;
    isBoxOrCanSelected = false;
}

// A box or a can may be furniture as well, as IsFurnitureOrItem allows for, so the narrower types
// are asked before Furniture.
void TouchScreenDragController::HighlightSelectedItem(bool highlighted) {
    if (const Handle item = lastDraggedItem.As<ItemRenderer>()) {
        item->SetHighlighted(highlighted);
        item->ShowDecoHighlightForFurnitureHover(highlighted);
        highlighted ? Game().uiManager->ShowItemInfo(*item) : Game().uiManager->HideItemInfo(*item);
    } else if (const Handle box = lastDraggedItem.As<BoxRenderer>()) {
        highlighted ? box->HighlightBox() : box->UnHighlightBox();
    } else if (const Handle can = lastDraggedItem.As<TrashCan>()) {
        highlighted ? can->HighlightCan() : can->UnHighlightCan();
    } else if (const Handle piece = lastDraggedItem.As<Furniture>()) {
        piece->ShowOutline(highlighted);
    }
}

// Things also come into the player's hands by a swap in the storage, or from another device.
void TouchScreenDragController::SelectCarried() {
    if (const Handle<IClickable> carried = Carried(); carried && carried != lastDraggedItem) Select(carried);
}

void TouchScreenDragController::OnInputTypeChanged(InputType type) {
    pressedBox = nullptr;
    isDragging = itemTakenFromBox = false;
    if (!GameManager::GameIsRunning) return;

    if (type == InputType::Touchscreen) {
        // A thing already in hand counts as a running drag from here on, and gets its highlight
        // from the next call.
        CheckForItemsInDrag();
        SelectCarried();
    } else {
        // A carried thing keeps its highlight until the other device puts it down.
        if (lastDraggedItem != Carried()) Deselect();
        // Forgets the thing without Deselect, which would take the highlight off what is still
        // carried.
        lastDraggedItem = nullptr;
        Touch().SetAnyItemOrFurnitureSelected(false);
        Game().uiManager->ShowBinFor(Carried());
    }
    Game().itemPlaceManager->FitCarriedItemToDevice();
}

// Touching

bool TouchScreenDragController::TapOnIClickable(Vec2 position) {
    if (InDeletionState()) return false;
    // The item from an earlier tap loses its protection here, so Update may deselect it unless
    // this tap selects something.
    itemTakenFromBox = false;
    const Handle<IClickable> touched = Touch().LastTouchedIClicakble;
    if (!touched) return false;
    if (touched != lastDraggedItem) Deselect();

    if (IsFurnitureOrItem(touched)) {
        if (!touched->IsClickable()) return false;
        Select(touched);
        touched->Click(position);
        isDragging = true;
        return true;
    }
    if (!IsBoxOrCan(touched)) return false;
    // Deselect has cleared this flag if another thing was touched, so here it means that the
    // touched box or can was selected before, and it is picked up without a hold.
    if (isBoxOrCanSelected) {
        PickUpBoxOrCan(touched);
        return true;
    }
    // The press alone decides nothing. Update then turns it into a hold, or TryStopDragging into a
    // tap, and false tells the caller that nothing is selected yet.
    pressedBox = touched;
    holdTimer = 0;
    return false;
}

void TouchScreenDragController::StartDragging(bool fromInventory) {
    isDragging = true;
    if (fromInventory) Select(Carried());
}

// Holding

bool TouchScreenDragController::IsHoldingBox() const {
    return static_cast<bool>(pressedBox.As<BoxRenderer>());
}

std::optional<float> TouchScreenDragController::HoldProgress() const {
    // A box starts below zero and shows no progress at first: with the default times, 0.05 seconds
    // give -0.05 and no value, 0.6 give 0.5, and the pick-up comes after 1.1. A can has no such
    // lead and takes 1 second.
    const float seconds = holdTimer - (IsHoldingBox() ? preItemBoxHoldTime : 0);
    return pressedBox && seconds >= 0 ? std::optional(seconds / itemBoxHoldTime) : std::nullopt;
}

void TouchScreenDragController::ProcessItemBoxHold() {
    if (Touch().LastTouchedIClicakble != pressedBox) {
        // The finger slid off.
        if (IsHoldingBox()) TakeOutAnItem();
        pressedBox = nullptr;
        return;
    }
    holdTimer += Time::DeltaTime();
    // An empty optional compares as less than any number, so the wait before the indicator also
    // returns here.
    if (HoldProgress() <= 1.0f) return;
    PickUpBoxOrCan(std::exchange(pressedBox, nullptr));
    // Lifts the thing above the finger at once, without waiting for the finger to move.
    Touch().AddOffsetToPrimaryFingerPosition();
}

void TouchScreenDragController::PickUpBoxOrCan(const Handle<IClickable>& held) {
    const Vec2 position = Touch().PrimaryFingerPos;
    // Boxes and cans answer the two clicks the opposite way round: RightClick picks up a box and
    // Click picks up a can, while a tap sends the other one.
    held.As<BoxRenderer>() ? held->RightClick(position) : held->Click(position);
    Select(held);
    StartDragging(false);
}

void TouchScreenDragController::FinishTapOnBoxOrCan() {
    if (IsHoldingBox()) return TakeOutAnItem();
    std::exchange(pressedBox, nullptr)->RightClick(Touch().PrimaryFingerPos);
    itemTakenFromBox = true;
}

void TouchScreenDragController::TakeOutAnItem() {
    // The handle is emptied before the click runs, so the hold is over by the time the box reacts.
    std::exchange(pressedBox, nullptr)->Click(Touch().PrimaryFingerPos);
    SelectCarried();
    // The check also raises isDragging again, which TryStopDragging had cleared just before when
    // this came from a tap.
    itemTakenFromBox = CheckForItemsInDrag();
}

// Letting go

void TouchScreenDragController::TryStopDragging(Vec2 position) {
    if (!GameManager::GameIsRunning || InDeletionState()) return StopDragging();
    const Handle<IClickable> touched = Touch().LastTouchedIClicakble;
    // Paint goes on where the finger lifts, so the click has to come before paint mode ends.
    if (isDragging && States().CurrentState() == GameState::PaintShop) {
        if (touched) touched->Click(position);
        Game().shopManager->StopPaintMode();
        return StopDragging();
    }

    // Must run before StopDragging, as it reads isDragging to tell a drop from a tap.
    const bool wasTaken = DropOnControl(position);
    StopDragging();
    if (wasTaken) return;
    if (pressedBox) FinishTapOnBoxOrCan();
    if (touched && !touched.As<TrashCan>()) touched->MouseExit();
}

// Answers whether a control used up the lift; the caller then skips the tap on a box and the
// MouseExit. The bin is looked for under the real finger first and, for a drag, also at the lifted
// position where the thing is drawn.
bool TouchScreenDragController::DropOnControl(Vec2 position) {
    TouchscreenInput& touch = Touch();
    const bool drags = isDragging && !touch.WasUITouched();
    // The bin may have come up under a finger that only tapped what lies there.
    ExtendedButton* bin = touch.CheckForComponent<ExtendedButton>(touch.RawPrimaryFingerPos());
    if (!bin && drags) bin = touch.CheckForComponent<ExtendedButton>(position);
    // A drag must have travelled before the bin takes it, and a tap must have begun on a screen
    // control. A button that is not interactable still uses up the lift, but raises nothing.
    if (bin && (drags ? touch.HasTravelled() : touch.WasUITouched())) {
        if (bin->Object().Get<PushButton>()->IsInteractable()) bin->onPointerUp.Raise();
        return true;
    }
    if (!drags) return false;

    if (auto* slot = touch.CheckForComponent<InventoryBoxSlotButton>(position)) {
        if (!slot->IsOccupied()) slot->Click();
        // Whatever the slot did not take goes back where it came from.
        CancelDragging();
        return true;
    }
    if (const auto* takeBack = touch.CheckForComponent<FurnitureTakebackUIIdentifier>(position)) {
        takeBack->Object().Get<PushButton>()->Click();
        Deselect();
        return true;
    }
    return false;
}

void TouchScreenDragController::CancelDragging() {
    isDragging = false;
    pressedBox = nullptr;
    // With the question open, the drag and the hold end but the carried thing and the selection
    // stay.
    if (InDeletionState()) return;
    const Handle<IClickable> carried = Carried();
    if (const Handle item = carried.As<ItemRenderer>()) item->CancelPlacement();
    if (const Handle piece = carried.As<Furniture>()) piece->CancelPlacement(true, false, false);
    Deselect();
}

// The touch controls

void TouchScreenDragController::LiftSelected() {
    // Clicking a thing already in hand could put it down, so a carried one is left alone.
    if (!lastDraggedItem || Carried()) return;
    // Held by its middle, a piece turns on the spot.
    if (const Handle piece = lastDraggedItem.As<Furniture>()) {
        Touch().PrimaryFingerPos =
            Game().gameCam->WorldToScreenPoint(piece->Object().Position() + piece->GetMouseOffset());
    } else if (const Handle item = lastDraggedItem.As<ItemRenderer>()) {
        Touch().PrimaryFingerPos = Game().gameCam->WorldToScreenPoint(item->Object().Position());
    }
    // The finger position was moved onto the thing above, so the click lifts it from there and not
    // from the button that was touched.
    lastDraggedItem->Click(Touch().PrimaryFingerPos);
}

// Picks up the selected item for a change such as a flip and ends the drag at once, as no finger
// holds it. Null if no item is selected or the click did not lift one, so callers must check.
ItemRenderer* TouchScreenDragController::LiftedItem() {
    if (!lastDraggedItem.As<ItemRenderer>()) return nullptr;
    LiftSelected();
    StopDragging();
    return Carried().As<ItemRenderer>().Get();
}

void TouchScreenDragController::RotateDraggedItem() {
    if (ItemRenderer* item = LiftedItem()) item->Flip();
}

void TouchScreenDragController::ToggleDecoLock() {
    Log::Info("here");
    ItemRenderer* item = LiftedItem();
    Log::Info("now lock");
    if (item) item->ToggleDecorationLock();
}

void TouchScreenDragController::RotateDraggedFurniture() {
    if (!lastDraggedItem.As<Furniture>()) return;
    LiftSelected();
    // Asks for what is carried now, since the click may not have lifted the piece.
    if (const Handle piece = Carried().As<Furniture>()) piece->Rotate();
    StopDragging();
}

} // namespace gleanwick

/*
 * Turns raw finger and pen events into taps, drags and camera gestures. FingerDown tries the
 * screen controls first and otherwise starts a short wait; when that ends, or the finger lifts
 * before it does, the thing under the finger is looked up and handed to TouchScreenDragController.
 * FingerMove shifts the working position, lifted above the finger during a drag, and FingerUp ends
 * the drag. Update steps pan, throw and pinch, and stops the wait and clears the selection once a
 * gesture takes over. PrimaryFingerPos is the shared working position, while rawPosition keeps
 * where the finger or pen really is.
 */
#include "input/touch/touchscreen_input.h"

#include "core/lifecycle/game_manager.h"
#include "core/state/state_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/actor/store_person.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/push_button.h"
#include "engine/canvas/text_field.h"
#include "engine/devices/devices.h"
#include "engine/devices/input_actions.h"
#include "engine/io/members.h"
#include "engine/render/screen.h"
#include "input/actions/brin_input.h"
#include "input/navigation/navigation_group_manager.h"
#include "input/selection/id_camera.h"
#include "input/selection/selection_manager.h"
#include "input/touch/touch_markers.h"
#include "input/touch/touch_screen_drag_controller.h"
#include "items/placement/item_place_manager.h"
#include "platform/integration/platform_integration.h"
#include "ui/screens/inventory/furniture_inventory_button.h"
#include "ui/screens/inventory/furniture_inventory_ui.h"
#include "ui/screens/inventory/inventory_box_slot_button.h"
#include "ui/screens/inventory/item_inventory_ui.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

// In millimetres.
/// A dragged thing rides this far above the finger, which would otherwise hide it.
constexpr float DragLift = 10;
/// A small item is easily missed, and a miss would put it back.
constexpr float ResumeReach = 6;

TouchScreenDragController& Drag() {
    return *Game().touchscreenDragController;
}

bool IsOverInventory(Vec2 point) {
    if (!GameManager::GameIsRunning) return false;
    const UIManager& ui = *Game().uiManager;
    return TouchscreenInput::CheckIsScreenPointOverRect(point, ui.itemInventoryUI->PanelObject()) ||
           TouchscreenInput::CheckIsScreenPointOverRect(point, ui.furnitureInventoryUI->PanelObject());
}

} // namespace

void TouchDragOffsetProcessor::Register() {
    // The offset is read anew for each value, so changing RuntimeOffset takes effect without
    // registering again.
    InputActions::Instance().RegisterProcessor("TouchDragOffset", [](Vec2 value) { return value + *RuntimeOffset; });
}

void TouchscreenInput::Describe(Members& members) {
    members("objectClickDelay", objectClickDelay);
    gestures.Describe(members);
}

void TouchscreenInput::Init() {
    if (std::exchange(isInitialized, true)) return;
    TouchDragOffsetProcessor::Register();
    // The hub listens first, so that a touch finds the way of playing changed already.
    BrinInput::Instance().onInputTypeChanging.Add(this, &TouchscreenInput::OnInputTypeChanging);
    Devices::Instance().onFinger.Add(this, &TouchscreenInput::OnFinger);
    Devices::Instance().onEvent.Add(this, [this](const Device& device, bool) { OnDeviceEvent(device); });
    // Millimetres become pixels once, here, so that the lift looks equally high on screens of
    // different density.
    itemDragOffset = {0, Screen::Millimetres(DragLift)};
    Log::Info("offset calculated is: ({}, {})", itemDragOffset.x, itemDragOffset.y);
}

void TouchscreenInput::OnDisable() {
    // Clearing the flag lets a later Init add the listeners again, and keeps a second call from
    // removing them twice.
    if (!std::exchange(isInitialized, false)) return;
    Devices::Instance().onFinger.Remove(this);
    Devices::Instance().onEvent.Remove(this);
}

bool TouchscreenInput::IsPenActive() {
    const InputAction& click = InputActions::Instance().Get("Interface/Click");
    const Device* pen = Devices::Instance().Current(DeviceKind::Pen);
    // The release frame still counts as the pen's, although the tip is already up; otherwise code
    // that asks in that frame would take the lift for a finger's.
    return pen && (pen->IsPressed("tip") || (click.Source() == DeviceKind::Pen && click.WasReleasedThisFrame()));
}

bool TouchscreenInput::WasUITouched() const {
    // A press that took something out of the inventory began on a control but goes on as a drag in
    // the shop, so it does not count.
    return BrinInput::IsTouchscreen() && wasUITouched && !wasTakenFromInventory;
}

bool TouchscreenInput::IsAnyItemOrFurnitureSelected() const {
    return isAnySelected || Drag().isBoxOrCanSelected;
}

void TouchscreenInput::SetAnyItemOrFurnitureSelected(bool selected) {
    // Both flags go together because the question above is answered by either; clearing one alone
    // could leave something selected.
    isAnySelected = Drag().isBoxOrCanSelected = selected;
}

void TouchscreenInput::ClearDraggingState() {
    // Puts the carried thing back before the flags fall. CancelDragging does less while the delete
    // question is open, but the flags are cleared even then.
    Drag().CancelDragging();
    SetAnyItemOrFurnitureSelected(false);
}

void TouchscreenInput::AddOffsetToPrimaryFingerPosition() {
    if (!IsPenActive()) PrimaryFingerPos += itemDragOffset;
}

bool TouchscreenInput::CheckIsScreenPointOverRect(Vec2 point, SceneObject& rect) {
    // A hidden panel keeps its rectangle, so without the first check it would still catch points.
    return rect.IsActiveInHierarchy() && Element::Of(rect).ScreenRect().Contains(point);
}

const Element* TouchscreenInput::ElementAt(Vec2 point) {
    CanvasEvents::HitTestAll(point, results);
    return results.empty() ? nullptr : results.front();
}

// Fingers and the pen

void TouchscreenInput::OnFinger(FingerPhase phase, const Finger& finger) {
    // Taps and drags follow the first finger alone; Update reads the others from the device list
    // for gestures. An active pen shuts fingers out here.
    if (finger.index != 0 || IsPenActive()) return;
    switch (phase) {
    case FingerPhase::Down: return FingerDown(finger.position);
    case FingerPhase::Move: return FingerMove(finger.position);
    case FingerPhase::Up: return FingerUp(finger.position);
    }
}

void TouchscreenInput::OnDeviceEvent(const Device& device) {
    if (device.kind != DeviceKind::Pen) return;
    // Pen moves are compared in whole pixels: going from 10.2 to 10.9 stays in pixel 10 and is no
    // move.
    const Vec2i pixel{FloorToInt(device.position.x), FloorToInt(device.position.y)};
    const bool hasMoved = std::exchange(lastPenPixel, pixel) != pixel;
    if (std::exchange(isPenDown, device.IsPressed("tip")) != isPenDown) {
        isPenDown ? FingerDown(device.position) : FingerUp(device.position);
    } else if (isPenDown && hasMoved) {
        FingerMove(device.position);
    }
}

void TouchscreenInput::OnInputTypeChanging() {
    // What the other device carries stays where it is until a finger moves it.
    PrimaryFingerPos = BrinInput::CursorPosition();
    tapWait.Stop();
    gestures.StopPan();
    gestures.StopPinch();
    TwoFingerGesture = false;
}

void TouchscreenInput::FingerDown(Vec2 position) {
    rawPosition = pressPosition = position;
    hasTravelled = false;
    // The first finger can come down while another still rests on the screen. That is a gesture
    // and must start no tap.
    if (Devices::Instance().Fingers().size() > 1) return;
    IsPrimaryFingerDown = true;
    LastTouchedIClicakble = nullptr;
    // Stops a wait left from an earlier press before a new one may start, so two taps cannot run
    // side by side.
    tapWait.Stop();
    wasUITouched = TapScreenControls(position);
    if (!wasUITouched) tapWait = StartRoutine(WaitForTap(position));
}

void TouchscreenInput::FingerMove(Vec2 position) {
    rawPosition = position;
    // No finger taps without a tremble, and that must not lift what it taps by the drag offset.
    hasTravelled = hasTravelled || Distance(position, pressPosition) > gestures.ThresholdInPixels();
    if (!hasTravelled || WasUITouched() || TwoFingerGesture) return;

    const bool isLifted = !IsPenActive() && Drag().IsDragging();
    PrimaryFingerPos = isLifted ? position + itemDragOffset : position;
    // Over an inventory panel the canvas must react where the lifted thing is drawn, not under the
    // finger, so the same offset is added to the pointer there. Elsewhere it is zero and the
    // controls answer to the finger itself.
    const bool shiftsCanvas = isLifted && !Drag().InDeletionState() && IsOverInventory(PrimaryFingerPos);
    TouchDragOffsetProcessor::RuntimeOffset = shiftsCanvas ? itemDragOffset : Vec2{};
    if (!gestures.IsPanning()) UpdateLastTouched();
}

void TouchscreenInput::FingerUp(Vec2 position) {
    rawPosition = position;
    // The finger was quicker than the wait, so the touched thing is looked up now.
    if (tapWait.IsRunning()) {
        tapWait.Stop();
        PrimaryFingerPos = position;
        UpdateLastTouched();
        if (!TouchScreenDragController::IsBoxOrCan(LastTouchedIClicakble)) TapObject();
    }
    IsPrimaryFingerDown = false;
    // Drops at the working position, which lies above the finger during a lifted drag, because
    // that is where the player sees the thing.
    Drag().TryStopDragging(PrimaryFingerPos);
    if (!Drag().GetLastDraggedItem()) SetAnyItemOrFurnitureSelected(false);
    // Left in place, the offset would shift the next press on the canvas as well.
    TouchDragOffsetProcessor::RuntimeOffset = Vec2{};
}

// Taps on the screens

bool TouchscreenInput::TapScreenControls(Vec2 position) {
    wasTakenFromInventory = false;
    // Claims the press, so that no tap on the shop starts behind the open question.
    if (Drag().InDeletionState()) return true;

    if (CheckForComponent<FurnitureInventoryButton>(position)) {
        // Putting down what is carried makes the entries anew.
        ClearDraggingState();
        PrimaryFingerPos = position;
        // Looked up a second time, because the entry found above may be gone after the clearing.
        if (auto* entry = CheckForComponent<FurnitureInventoryButton>(position)) entry->OnClick();
        DragFromInventory();
        return true;
    }
    if (auto* slot = CheckForComponent<InventoryBoxSlotButton>(position)) {
        TapSlot(*slot, position);
        return true;
    }
    // These controls act on the selected thing, so the press is claimed without clearing the
    // selection that they need.
    if (CheckForComponent<FollowSelectedObject>(position) || CheckForComponent<ExtendedButton>(position) ||
        CheckForComponent<FurnitureTakebackUIIdentifier>(position)) {
        return true;
    }
    // A text field opens the keyboard and a button leaves it as it is, so that a button beside the
    // field can be used while typing. A press anywhere else closes it.
    if (const auto* field = CheckForComponent<TextField>(position)) {
        Game().navigationGroupManager->TryOpenKeyboard(&field->Object());
    } else if (!CheckForComponent<PushButton>(position)) {
        PlatformIntegration::Instance().CloseKeyboard();
    }
    // Nothing on the canvas was hit, so the press belongs to the shop. Any other element claims it
    // and ends what was selected or carried.
    if (!ElementAt(position)) return false;
    ClearDraggingState();
    return true;
}

void TouchscreenInput::TapSlot(InventoryBoxSlotButton& slot, Vec2 position) {
    // A carried item goes into an empty slot, and clearing afterwards puts back whatever was not
    // taken. In the other cases the hand is emptied first, and the click may then take something
    // out of the slot.
    if (Game().itemPlaceManager->activePreviewElement && !slot.IsOccupied()) {
        slot.Click();
        return ClearDraggingState();
    }
    ClearDraggingState();
    PrimaryFingerPos = position;
    slot.Click();
    DragFromInventory();
}

void TouchscreenInput::DragFromInventory() {
    // The click may have taken nothing out, and then there is no drag to start.
    if (!Drag().CheckForItemsInDrag()) return;
    Drag().StartDragging(true);
    LastTouchedIClicakble = Drag().GetLastDraggedItem();
    isAnySelected = wasTakenFromInventory = true;
    // The press is used up: it must not also scroll the list or click what has just appeared under the finger.
    CanvasEvents::IgnorePress();
}

// Taps on the shop

// The wait holds at least until the next frame, and at most about that: by then the piece under the finger is picked
// up, so that the finger moving on carries it instead of the view.
Routine TouchscreenInput::WaitForTap(Vec2 position) {
    // The delay gives Update time to notice a pan or a second finger, either of which stops this
    // routine. With something selected or carried, one finger does not pan, so there is nothing to
    // wait for.
    if (!IsAnyItemOrFurnitureSelected() && !Drag().GetLastDraggedItem() && !Drag().CheckForItemsInDrag()) {
        co_await WaitForSeconds(objectClickDelay);
    }
    TapAt(position);
}

void TouchscreenInput::TapAt(Vec2 position) {
    // Keeps where the thing was carried until now, since ResumesDrag measures the new press
    // against it.
    const Vec2 carriedAt = std::exchange(PrimaryFingerPos, position);
    UpdateLastTouched();
    if (!Drag().CheckForItemsInDrag()) return TapObject();

    // People are served without a second look at what is carried.
    if (LastTouchedIClicakble.As<CustomerRenderer>() || LastTouchedIClicakble.As<StorePerson>()) {
        if (LastTouchedIClicakble->IsClickable()) LastTouchedIClicakble->Click(position);
        ClearDraggingState();
    } else if (!ResumesDrag(carriedAt)) {
        ClearDraggingState();
        // The old thing has been put back first, so the tap can select and lift the newly touched
        // one.
        TapObject();
    }
}

// Decides whether a new press goes on with the carried thing or puts it back. If the press hits
// another thing and the carried one cannot be placed, distance decides: 4 mm from the old position
// resumes the drag, 8 mm does not.
bool TouchscreenInput::ResumesDrag(Vec2 carriedAt) const {
    // Paint is put on when the finger lifts.
    return Game().stateManager->CurrentGameState() == GameState::PaintShop ||
           LastTouchedIClicakble == Drag().GetLastDraggedItem() || Drag().CheckCanBePlaced() ||
           Distance(PrimaryFingerPos, carriedAt) < Screen::Millimetres(ResumeReach);
}

void TouchscreenInput::TapObject() {
    const bool selected = Drag().TapOnIClickable(PrimaryFingerPos);
    SetAnyItemOrFurnitureSelected(selected);
    const Handle<IClickable> touched = LastTouchedIClicakble;
    // A press on a box or can is settled later by the hold timer or the lift; a click here would
    // take something out at once.
    if (selected || !touched || TouchScreenDragController::IsBoxOrCan(touched)) return;
    if (touched->IsClickable()) touched->Click(PrimaryFingerPos);
}

// Finds the shop thing at PrimaryFingerPos, which callers must set first. If a canvas element
// covers that point or the shop takes no touches, a default colour is selected in place of the one
// the camera reads, so controls shield what lies behind them.
void TouchscreenInput::UpdateLastTouched() {
    LastTouchedIClicakble = nullptr;
    if (!GameManager::GameIsRunning) return;
    const bool reachesShop = TouchScreenDragController::ShopTakesTouches() && !ElementAt(PrimaryFingerPos);
    Game().selectionManager->SelectID(reachesShop ? Game().IdCamera->GetSelectedID() : Color32{});
    LastTouchedIClicakble = Game().selectionManager->activeClickable;
}

// Gestures

void TouchscreenInput::Update() {
    if (!isInitialized || !BrinInput::IsTouchscreen()) return;
    TwoFingerGesture = Devices::Instance().Fingers().size() > 1 && !IsPenActive();
    if (TwoFingerGesture) {
        // A second finger turns the touch into a gesture, so a pending tap is dropped and anything
        // in hand goes back, on each frame that it lasts.
        tapWait.Stop();
        LastTouchedIClicakble = nullptr;
        ClearDraggingState();
    }
    StepGestures();
    // Asked after the step, so that the frame in which a pan begins already stops the tap and it
    // cannot select what the finger slides over.
    if (!gestures.IsPanning()) return;
    tapWait.Stop();
    ClearDraggingState();
}

void TouchscreenInput::StepGestures() {
    const std::vector<Finger>& fingers = Devices::Instance().Fingers();
    const float seconds = Time::DeltaTime();
    if (TwoFingerGesture && !WasUITouched()) {
        // The middle of the two fingers becomes the working position and later the pan point:
        // (100, 200) and (300, 400) give (200, 300).
        PrimaryFingerPos = (fingers[0].position + fingers[1].position) / 2;
        gestures.StepPinch(Distance(fingers[0].position, fingers[1].position), seconds);
    } else {
        gestures.StopPinch();
    }

    // A throw runs on only when neither a finger nor the pen is down. Past this check, no pen
    // means at least one finger, so the first entry read below exists.
    if (fingers.empty() && !isPenDown) {
        gestures.StepThrow(seconds);
    } else if (!MayPan()) {
        gestures.StopPan();
    } else if (TwoFingerGesture) {
        gestures.StepPan(PrimaryFingerPos, true, seconds);
    } else {
        // Uses the real position, not the working one, whose lift would make the view jump.
        gestures.StepPan(isPenDown ? rawPosition : fingers[0].position, false, seconds);
    }
}

bool TouchscreenInput::MayPan() const {
    // Takes the plain flag, not WasUITouched, so a press that began on the inventory does not pan
    // even after something was taken out. Asking about carried things here also marks the drag as
    // running if there are any.
    return !wasUITouched && !Drag().GetLastDraggedItem() && !Drag().CheckForItemsInDrag() &&
           !TouchScreenDragController::IsBoxOrCan(LastTouchedIClicakble) && !IsAnyItemOrFurnitureSelected();
}

} // namespace gleanwick

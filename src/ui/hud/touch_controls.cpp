/*
 * Shows two touch overlays fed by the touchscreen drag controller: a row of turn and lock buttons,
 * and a ring that fills during a hold. Both build their widgets hidden when attached and then work
 * out again each frame what to show, so nothing has to tell them that a drag began or ended.
 */
#include "ui/hud/touch_controls.h"

#include "core/lifecycle/game_manager.h"
#include "input/actions/brin_input.h"
#include "input/touch/touch_markers.h"
#include "input/touch/touch_screen_drag_controller.h"
#include "input/touch/touchscreen_input.h"
#include "items/boxes/box_renderer.h"
#include "items/catalogue/item.h"
#include "items/placement/item_renderer.h"
#include "ui/controls/widgets.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

constexpr float ButtonSize = 78;
constexpr float AlphaWhileDragging = 0.45f;

TouchScreenDragController& Drag() {
    return *Game().touchscreenDragController;
}

} // namespace

void TouchScreenRotationUI::OnAttach() {
    // The controller is looked up at the click instead of being captured here, so a button holds
    // only the member function it has to call.
    const auto button = [this](std::string name, std::string icon, void (TouchScreenDragController::*act)()) {
        return IconButton(std::move(name), std::move(icon), ButtonSize)
            .Tint(Palette::Cream)
            .Silent()
            .OnClick(this, [act] { (Drag().*act)(); })
            .Appears()
            .Hidden();
    };
    Row(button("TurnItem", "ui/turn", &TouchScreenDragController::RotateDraggedItem).As(itemRotate),
        button("Lock", "ui/lock", &TouchScreenDragController::ToggleDecoLock).As(itemDecoLock),
        button("TurnFurniture", "ui/turn", &TouchScreenDragController::RotateDraggedFurniture).As(furnitureRotate))
        .Gap(12)
        .At(Anchors::BottomLeft)
        .Pivot(Anchors::Bottom)
        .MayOverlap()
        .OnCanvas(CanvasOrder::Hud + 2)
        .Add<FollowSelectedObject>()
        .Edit<FollowSelectedObject>([](FollowSelectedObject& follower) { follower.offset = {0, 26}; })
        .As(buttons)
        .BuildInto(Object());
}

void TouchScreenRotationUI::Update() {
    if (!GameManager::GameIsRunning) return;
    const bool isTouch = BrinInput::IsTouchscreen();
    if (isTouch) Game().uiManager->ShowBinFor(Drag().GetLastDraggedItem());

    // Without a touchscreen, or while things are being deleted, the selection counts as null. The
    // casts below then find nothing and all three buttons go away together.
    const Handle<IClickable> selected = isTouch && !Drag().InDeletionState() ? Drag().GetLastDraggedItem() : nullptr;
    const Handle item = selected.As<ItemRenderer>();
    // An item that hangs gets no turn button, and a decoration gets no lock button.
    itemRotate->SetActive(item && !item->item->IsHanging());
    itemDecoLock->SetActive(item && !item->item->IsDecoration());
    // The second cast keeps a box from getting the furniture's turn button.
    furnitureRotate->SetActive(selected.As<Furniture>() && !selected.As<BoxRenderer>());

    const TouchscreenInput& touch = *Game().touchscreenInput;
    // During a drag that did not begin on the UI, the row fades to 0.45 and lets the pointer
    // through, so that it does not catch the finger on its way.
    buttons->ignoresPointer = Drag().IsDragging() && touch.IsPrimaryFingerDown && !touch.WasUITouched();
    buttons->alpha = buttons->ignoresPointer ? AlphaWhileDragging : 1;
}

void HoldIndicator::OnAttach() {
    Stack(Art("ui/hold_track"), Art("ui/hold_fill").As(holdTimerImage),
          Icon("ui/move", 44).At(Anchors::Center).As(arrowImage))
        .Named("Ring")
        .Size(96)
        .At(Anchors::BottomLeft)
        .Pivot(Anchors::Center)
        .MayOverlap()
        .IgnoresPointer()
        .Appears()
        .OnCanvas(CanvasOrder::Hud + 2)
        .As(ring)
        .Hidden()
        .Build(Object());
    holdTimerImage->fill = ImageFill::Clockwise;
}

void HoldIndicator::LateUpdate() {
    // No value means that nothing is being held. The ring is then hidden and the method returns
    // before the value is read.
    const std::optional<float> progress = Drag().HoldProgress();
    ring->Object().SetActive(progress.has_value());
    if (!progress) return;
    holdTimerImage->fillAmount = *progress;
    arrowImage->SetActive(Drag().IsHoldingBox());
    ring->MoveToScreenPoint(BrinInput::MousePosition() + Game().touchscreenInput->DragOffset());
}

} // namespace gleanwick

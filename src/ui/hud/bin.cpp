/*
 * Shows one of three bins during a drag and destroys what is dropped on it, asking first if need
 * be. A drop enters through `DeleteItem` or `DeleteFurniture`, which note the kind in
 * `deletingItem` and go on to `ShowPopup`; the answer comes back through `Yes`, `No` or
 * `YesAndStoreItems`. `popupOpen` spans the whole exchange: it keeps a second drop out and lets an
 * answer count once. The dragged thing is not stored but looked up again at each step, so it may
 * have gone by the time of the answer.
 */
#include "ui/hud/bin.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/game_settings.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "engine/canvas/element.h"
#include "engine/canvas/toggle.h"
#include "floor/furniture/furniture.h"
#include "input/actions/brin_input.h"
#include "input/touch/device_layout.h"
#include "input/touch/touch_markers.h"
#include "input/touch/touch_screen_drag_controller.h"
#include "input/touch/touchscreen_input.h"
#include "items/boxes/box_manager.h"
#include "items/catalogue/item.h"
#include "items/placement/item_place_manager.h"
#include "items/placement/item_renderer.h"
#include "localisation/terms/brin_loca.h"
#include "localisation/terms/locale.h"
#include "platform/integration/platform_integration.h"
#include "ui/audio/audio_extensions.h"
#include "ui/controls/widgets.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

constexpr float HandheldBinSize = 108;
/// Room for the HUD's column of buttons on a handheld.
constexpr float HandheldBinInset = 166;

// Asked when a bin is chosen in `ShowFor` and again at the drop, because `ActivateFurniture` shows
// the furniture bin without asking.
bool IsRecyclable(const Furniture& piece) {
    return piece.furnitureType != FurnitureType::ItemBox && piece.furnitureType != FurnitureType::EventDecoration;
}

void EndTouchDrag() {
    if (BrinInput::IsTouchscreen()) Game().touchscreenInput->ClearDraggingState();
}

} // namespace

void Bin::OnAttach() {
    // The three share one place, since `ShowOnly` leaves at most one of them active. The handles
    // point at the holders, so a caption shows and hides with its button.
    Widget bins = Stack(BinButton("ItemBin", &Bin::DeleteItem).As(itemBin),
                        BinButton("DecorationBin", &Bin::DeleteItem).As(itemFurnitureStyleBin),
                        BinButton("FurnitureBin", &Bin::DeleteFurniture).As(furnitureBin));
    // On top of the HUD's column of buttons, which covers that strip of the shop at every zoom anyway: anywhere else
    // the bin would lie over a box, a shelf or a rail that the player means to click. It is laid out with the column,
    // as wide as it, and shows and hides with the HUD. A handheld's short screen has no room there below the cards,
    // and its bin stays up while a finger has something selected: it stands beside the lowest button, well off the
    // middle where the boxes are delivered.
    if (IsHandheld()) {
        // The inset is added to the size and taken off again by the padding, so the bin keeps its
        // own width: 108 + 166 = 274, less 166 leaves 108.
        bins.At(Anchors::BottomRight)
            .Size(HandheldBinSize + HandheldBinInset, HandheldBinSize + Theme::ScreenMargin)
            .Padding({0, 0, HandheldBinInset, Theme::ScreenMargin})
            .Named("Bins")
            .OnCanvas(CanvasOrder::Hud)
            .As(holder)
            .Build(Object());
    } else {
        bins.AboveParent(Theme::Gap).Named("Bins").As(holder).Build(*hudColumn);
    }

    // Only this question hands out its text, which `ShowPopup` rewrites for each drop.
    Question("Recycle", Switch("DontShowAgain", "Game/DontAskAgain").As(dontShowAgainToggle), &Bin::Yes, &recycleText)
        .As(deletePopup)
        .Build(Object());
    // A hidden spacer fills the place of the switch: this question cannot be turned off, because
    // the piece still holds items.
    Question("PackAndRecycle", Spacer().Hidden(), &Bin::YesAndStoreItems).As(noDeletePopup).Build(Object());
}

Widget Bin::BinButton(const std::string& name, void (Bin::*drop)()) {
    const auto hoverEnter = [this] { AudioExtensions::PlayOnce(lidOpen); };
    const auto hoverExit = [this] {
        // A drop that has opened a question keeps the lid quiet when the pointer then leaves the
        // button.
        if (!popupOpen) AudioExtensions::PlayOnce(lidClose);
    };
    // With a mouse or gamepad the click drops the thing. On a touchscreen the click does nothing
    // and `onPointerUp` does the work, so one tap does not drop twice.
    const auto clickUnlessTouched = [this, drop] {
        if (!BrinInput::IsTouchscreen()) (this->*drop)();
    };
    // What a finger has selected may be standing in its place.
    const auto dropSelected = [this, drop] {
        Game().touchscreenDragController->LiftSelected();
        (this->*drop)();
    };
    Widget button = IsHandheld() ? IconButton(name, "ui/bin", HandheldBinSize)
                                 : Button(name, Icon("ui/bin", 66)).Size(98, 104).Padding(0);
    button.Danger()
        .Silent()
        .OnClick(this, clickUnlessTouched)
        .Then([this, dropSelected](SceneObject& bin) { bin.Add<ExtendedButton>().onPointerUp.Add(this, dropSelected); })
        .OnHover(this, hoverEnter, hoverExit);
    // Captioned as the HUD's buttons below it.
    Widget bin = Column(std::move(button)).Gap(4).AlignX(Align::Center);
    if (!IsHandheld()) bin.With(Label("Game/" + name).Bold().FontSize(21).Outlined().Centered().MaxLines(2));
    return bin.Named(name + "Holder").Appears(Entrance::FromRight).Hidden();
}

// The terms are built from `name`: "Recycle" gives "Game/RecycleTitle", "Game/RecycleText" and
// "Game/RecycleYes", while both questions share "Game/RecycleNo". `text`, if given, receives the
// paragraph's `Locale`. "No" is selected first and the back button also means no, so a hasty press
// destroys nothing.
Widget Bin::Question(const std::string& name, Widget extra, void (Bin::*confirm)(), Handle<Locale>* text) {
    const std::string term = "Game/" + name;
    Widget paragraph = Paragraph(term + "Text").Named("Text").Centered();
    if (text) paragraph.As(*text);
    return Dialog(name + "Popup",
                  Column(Icon("ui/bin", 110).AlignSelf(Align::Center), Title(term + "Title"), std::move(paragraph),
                         std::move(extra),
                         Row(Button("No", "Game/RecycleNo").Silent().SelectedFirst().OnClick(this, &Bin::No),
                             Button("Yes", term + "Yes").Danger().Silent().OnClick(this, confirm))
                             .AlignX(Align::Stretch))
                      .Width(680))
        .OnCanvas(CanvasOrder::Popups)
        .OnBack(this, &Bin::No)
        .Hidden();
}

ItemRenderer* Bin::DraggedItem() {
    return Game().itemPlaceManager->activePreviewElement.Get();
}

Furniture* Bin::DraggedPiece() {
    return Furniture::draggedFurniture->Get();
}

void Bin::ActivateItemBin(const Item& item) {
    ShowOnly((item.IsDecoration() ? itemFurnitureStyleBin : itemBin).Get());
}

void Bin::ActivateFurniture() {
    ShowOnly(furnitureBin.Get());
}

void Bin::DeactivateBin() {
    // A box that has just given up its last item ends no drag but its own.
    ShowOnly(ItemRenderer::GetDraggedItem() && itemBin->IsActiveSelf() ? itemBin.Get() : nullptr);
}

// Items are tried before furniture. Anything that is neither an item nor a recyclable piece hides
// all three bins.
void Bin::ShowFor(const Handle<IClickable>& thing) {
    if (const Handle item = thing.As<ItemRenderer>()) return ActivateItemBin(*item->item);
    const Handle piece = thing.As<Furniture>();
    ShowOnly(piece && IsRecyclable(*piece) ? furnitureBin.Get() : nullptr);
}

// Null matches none of the bins and so hides them all.
void Bin::ShowOnly(const SceneObject* bin) {
    for (const Handle<SceneObject>& candidate : {itemBin, itemFurnitureStyleBin, furnitureBin}) {
        candidate->SetActive(candidate == bin);
    }
}

// The bin can be pressed with nothing in hand, or again while a question is up; both do nothing.
// An item can always be deleted, so it gets the plain question.
void Bin::DeleteItem() {
    if (popupOpen || !DraggedItem()) return;
    deletingItem = true;
    ShowPopup(true);
}

void Bin::DeleteFurniture() {
    const Furniture* piece = DraggedPiece();
    if (popupOpen || !piece || !IsRecyclable(*piece)) return;
    // A piece that must stay only makes the refusing sound: no question opens and the drag goes
    // on.
    if (!piece->canBeDeleted) {
        AudioExtensions::PlayOnce(impossible);
        return;
    }
    deletingItem = false;
    // A piece that still holds items leads to the question that offers to pack them first.
    ShowPopup(!piece->HasAnyItem());
}

void Bin::ShowPopup(bool canDelete) {
    // Must be set before the shortcut below: `Yes` asks `CanConfirm`, which would turn the answer
    // into `No` while this is false.
    popupOpen = true;
    // Clears the tick of an earlier question, which `ClosePopup` would otherwise read as a new
    // one, even on the shortcut.
    dontShowAgainToggle->SetIsOnWithoutNotify(false);
    // The setting skips only the plain question. A stocked piece asks every time.
    if (canDelete && !GameSettings::Instance().general.RecycleConfirmationPopup) return Yes();

    // Only furniture earns something back.
    if (deletingItem) {
        recycleText->SetTerm("Game/RecycleText");
    } else {
        recycleText->SetTermWithParameter("Game/RecycleFurnitureText", "Amount",
                                          BrinLoca::ThousandSeparatorCultureInfo().FormatN0(Refund(*DraggedPiece())));
    }
    Game().uiManager->ShowDraggedObjectDuringUI(false);
    Game().stateManager->gameState.Push(GameState::DeletePopup);
    AudioExtensions::PlayOnce(canDelete ? yesNoPopupOpen : impossible);
    (canDelete ? deletePopup : noDeletePopup)->SetActive(true);
}

// Common end of every answer. It hides both dialogs, so it need not know which was open, and
// undoes what `ShowPopup` did to the dragged object and the game state. The tick counts whichever
// answer was given.
void Bin::ClosePopup(const SoundEvent& answer) {
    popupOpen = false;
    AudioExtensions::PlayOnce(answer);
    if (dontShowAgainToggle->IsOn()) {
        GameSettings::Instance().general.RecycleConfirmationPopup = false;
        GameSettings::Instance().Save();
    }
    deletePopup->SetActive(false);
    noDeletePopup->SetActive(false);
    Game().uiManager->ShowDraggedObjectDuringUI(true);
    Game().stateManager->gameState.Remove(GameState::DeletePopup);
}

bool Bin::CanConfirm() const {
    return popupOpen && (deletingItem ? DraggedItem() != nullptr : DraggedPiece() != nullptr);
}

void Bin::Yes() {
    // A second press finds `popupOpen` false and ends in `No`, which then returns at once. If the
    // question is open but its object has gone, `No` closes it.
    if (!CanConfirm()) return No();
    ClosePopup(pressYes);
    if (deletingItem) {
        DraggedItem()->DestroyDraggedItem();
    } else {
        Recycle(*DraggedPiece());
    }
    ShowOnly(nullptr);
    EndTouchDrag();
    PlatformIntegration::Instance().TriggerAchievement("Throw in the Trash");
}

// The refund is worked out before `Delete`, because it reads the price from the piece.
void Bin::Recycle(Furniture& piece) const {
    AudioExtensions::PlayOnce(receiveMoney);
    Game().shopManager->AddMoney(Refund(piece));
    piece.Delete();
}

// A share of the price, rounded down but at least 1. With `recycleMoney` at 0.1 a price of 259
// gives 25, and a price of 5 gives 0.5, which is raised to 1.
int Bin::Refund(const Furniture& piece) const {
    return FloorToInt(std::max(recycleMoney * static_cast<float>(piece.IngamePrice()), 1.0f));
}

// Unlike `Yes`, this leaves the bin as it is, since the thing has not been destroyed.
void Bin::No() {
    if (!popupOpen) return;
    ClosePopup(pressNo);
    EndTouchDrag();
}

void Bin::YesAndStoreItems() {
    // Room for a box is checked before anything is taken out, so a refusal leaves the piece
    // stocked.
    if (!CanConfirm() || !Game().boxManager->CheckForBoxSpaceLeft()) return No();
    // The items have to leave first, because `Yes` deletes the piece. `popupOpen` is still true
    // here, so `Yes` passes its own check.
    DraggedPiece()->ClearFurnitureOfItemsAndOrSpawnBox();
    Yes();
}

} // namespace gleanwick

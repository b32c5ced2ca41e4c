/*
 * Lists control hints on a canvas just below the HUD and keeps them in step with the input device,
 * the game state and the shop state. Visibility has two levels: UpdateActiveState switches the
 * whole object, while SetHints switches single hints and the panel behind them. The hover flags
 * remember what the pointer is over, so that RefreshAll can bring those hints back after a change
 * of device. SceneAwake subscribes to the three sources of change, and QuitGame takes the
 * subscriptions back.
 */
#include "input/glyphs/extra_glyphs_panel.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/game_settings.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "input/actions/brin_input.h"
#include "input/actions/input_constants.h"
#include "input/camera/camera_movement.h"
#include "input/glyphs/extra_glyph.h"
#include "ui/controls/widgets.h"

namespace gleanwick {
namespace {

// The name gives both the widget's name and the label's term, so "Zoom" reads "Hints/Zoom" for the
// mouse and the gamepad alike.
Widget Hint(Handle<ExtraGlyph>& hint, const std::string& name, std::string_view action, std::string_view second = {}) {
    return Widget(name).Add<ExtraGlyph>("Hints/" + name, std::string(action), std::string(second)).As(hint);
}

} // namespace

// Several controls have one hint for the mouse and one for the gamepad. Both can be asked to show
// together, because an ExtraGlyph hides itself when its action has no glyph.
void ExtraGlyphsPanel::OnAttach() {
    using namespace InputConstants;
    // "Game/RightStick" has only a composite on the keyboard, so its hint shows on the gamepad alone.
    Panel(Column(Hint(pickUpMouseGlyph, "PickUp", "Interface/Click"),
                 Hint(pickUpGamepadGlyph, "PickUp", "Interface/VirtualCursorInteract"),
                 Hint(takeItemMouseGlyph, "TakeItem", "Interface/Click"),
                 Hint(takeItemGamepadGlyph, "TakeItem", "Interface/VirtualCursorInteract"),
                 Hint(dragBoxGlyph, "DragBox", "Interface/RightClick"),
                 Hint(trashCanGlyph, "TrashCan", "Interface/RightClick"),
                 Hint(rotateItemGlyph, "Rotate", "Game/Option"),
                 Hint(moveCameraMouseGlyph, "MoveCamera", "Interface/MiddleClick"),
                 Hint(moveCameraGamepadGlyph, "MoveCamera", "Game/RightStick"), Hint(zoomMouseGlyph, "Zoom", SCROLL),
                 Hint(zoomGamepadGlyph, "Zoom", LEFT_TRIGGER, RIGHT_TRIGGER),
                 Hint(cursorSpeedGlyph, "CursorSpeed", VIRTUAL_SLOW_DOWN, VIRTUAL_SPEED_UP),
                 Hint(virtualCursorGlyph, "VirtualCursor", SWITCH_TO_UI_UP))
              .Gap(2))
        .Named("Hints")
        .Padding({14, 10, 18, 10})
        .Alpha(0.92f)
        .IgnoresPointer()
        .At({0, 1}, {24, -230})
        .OnCanvas(CanvasOrder::Hud - 1)
        .As(background)
        .Build(Object());
}

void ExtraGlyphsPanel::SceneAwake() {
    showUI = true;
    Game().extraGlyphs = this;
    BrinInput::AddInputTypeChangeListener(this, &ExtraGlyphsPanel::RefreshAll);
    Game().stateManager->gameState.onStateChanged.Add(this, &ExtraGlyphsPanel::OnGameStateChanged);
    // Visibility is worked out at the moment of the call and not polled here, so a change of the
    // shop's state needs a subscription of its own.
    Game().shopManager->onStateChanged.Add(this, [this](ShopState) { UpdateActiveState(); });
    RefreshAll();
    // RefreshAll ends as if the virtual cursor were on, so the real state has to be applied after
    // it.
    SetVirtualCursorEnabled(BrinInput::IsVirtualMouseActive());
}

void ExtraGlyphsPanel::QuitGame() {
    BrinInput::RemoveInputTypeChangeListener(this);
    Game().stateManager->gameState.onStateChanged.Remove(this);
    Game().shopManager->onStateChanged.Remove(this);
    BrinBehaviour::QuitGame();
}

void ExtraGlyphsPanel::Show(bool show) {
    showUI = show;
    UpdateActiveState();
}

// The hints speak of the shop floor, so they leave with it: over a screen, in a conversation or after closing time
// the camera stands still.
void ExtraGlyphsPanel::UpdateActiveState() {
    Object().SetActive(showUI && GameSettings::Instance().general.ShowControlHints && CameraMovement::PlayerMayMove());
}

void ExtraGlyphsPanel::SetHints(bool show, std::initializer_list<Handle<ExtraGlyph>> hints) {
    for (const Handle<ExtraGlyph>& hint : hints) {
        // To show is only a request, since Refresh still hides a hint without a glyph. To hide
        // always works.
        show ? hint->Refresh() : hint->Object().SetActive(false);
    }
    // The hints share one parent, so one of them is enough to reach them all. Each hint's own flag
    // is asked, not whether it is visible on screen: the hints lie inside the background, and once
    // that was hidden none would count as visible and it could not come back.
    const auto& all = zoomMouseGlyph->Object().Parent()->Children();
    background->SetActive(std::ranges::any_of(all, &SceneObject::IsActiveSelf));
}

void ExtraGlyphsPanel::ShowPickupGlyph(bool show) {
    SetHints(show, {pickUpMouseGlyph, pickUpGamepadGlyph});
}

void ExtraGlyphsPanel::ShowBoxGlyphs() {
    // The flag is set even if no glyph is found, so that RefreshAll can try again on the next
    // device.
    isBoxHovered = true;
    SetHints(true, {dragBoxGlyph, takeItemMouseGlyph, takeItemGamepadGlyph});
}

void ExtraGlyphsPanel::HideBoxGlyphs() {
    isBoxHovered = false;
    SetHints(false, {dragBoxGlyph, takeItemMouseGlyph, takeItemGamepadGlyph});
}

void ExtraGlyphsPanel::ShowTrashGlyphs() {
    isTrashHovered = true;
    SetHints(true, {trashCanGlyph});
}

void ExtraGlyphsPanel::HideTrashGlyphs() {
    isTrashHovered = false;
    SetHints(false, {trashCanGlyph});
}

// The two hints take turns: one is asked to show exactly when the other is hidden.
void ExtraGlyphsPanel::SetVirtualCursorEnabled(bool enabled) {
    SetHints(enabled, {cursorSpeedGlyph});
    // The way back to the cursor is a hint for the gamepad only; its action has no glyph elsewhere.
    SetHints(!enabled, {virtualCursorGlyph});
}

void ExtraGlyphsPanel::OnGameStateChanged() {
    UpdateActiveState();
    const GameStateStack& states = Game().stateManager->gameState;
    // Outside both placement states only the rotate hint goes, and the hover hints stay as they
    // are.
    if (!states.ContainsState(GameState::FurniturePlacement, GameState::ItemPlacement)) {
        return SetHints(false, {rotateItemGlyph});
    }
    if (!isBoxHovered || !isTrashHovered || states.ContainsState(GameState::ItemPlacement)) {
        SetHints(true, {rotateItemGlyph});
    }
    // While something is being placed, the hints for boxes and the trash can give way. This clears
    // the hover flags too, so they return only with the next call that shows them.
    HideBoxGlyphs();
    HideTrashGlyphs();
}

void ExtraGlyphsPanel::RefreshAll() {
    SetHints(true, {moveCameraMouseGlyph, moveCameraGamepadGlyph, zoomMouseGlyph, zoomGamepadGlyph, cursorSpeedGlyph});
    // The hover hints come before OnGameStateChanged, which hides them again during a placement.
    // In the other order they would stay visible there.
    if (isBoxHovered) ShowBoxGlyphs();
    if (isTrashHovered) ShowTrashGlyphs();
    OnGameStateChanged();
    SetVirtualCursorEnabled(true);
}

} // namespace gleanwick

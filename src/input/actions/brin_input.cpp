/*
 * Answers the game's questions about input by action name, and keeps pointer, cursor and glyphs in
 * step with the device in use. Instance builds the single object on first use: it maps the
 * actions, sets up the device changer and then loads the player's bindings. KeyDown and KeyUp give
 * a press to the first caller that asks, and LateUpdate frees it for the next frame. Update sends
 * clicks to the hovered object only while the world takes them. A device change runs in two steps,
 * one before the switch and one after.
 */
#include "input/actions/brin_input.h"

#include "core/lifecycle/game_manager.h"
#include "core/persistence/game_settings.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "engine/canvas/canvas_events.h"
#include "engine/devices/devices.h"
#include "engine/devices/input_actions.h"
#include "engine/devices/system_input.h"
#include "engine/io/asset_files.h"
#include "engine/scene/scenes.h"
#include "input/actions/game_cursor.h"
#include "input/actions/input_constants.h"
#include "input/actions/input_device_changer.h"
#include "input/glyphs/glyph_database.h"
#include "input/glyphs/input_system_utility.h"
#include "input/glyphs/key_cap.h"
#include "input/navigation/virtual_cursor.h"
#include "input/selection/selection_manager.h"
#include "input/touch/touch_markers.h"
#include "input/touch/touch_screen_drag_controller.h"
#include "input/touch/touchscreen_input.h"

namespace gleanwick {
namespace {

Handle<BrinInput> instance;

// Null until a game exists, which is why the callers below test it.
Handle<VirtualCursor> CursorIfAny() {
    return GameManager::Exists() ? Game().virtualCursor : nullptr;
}

bool WorldTakesClicks() {
    // Comes first, since the lines below need a running game's managers.
    if (!GameManager::GameIsRunning) return false;
    const GameStateStack& states = Game().stateManager->gameState;
    return (states.CurrentState() == GameState::Game || states.CurrentState() == GameState::PaintShop) &&
           !states.ContainsState(GameState::FurniturePlacement, GameState::ItemPlacement) &&
           !Game().shopManager->ShopIsClosed() && !BrinInput::IsPointerOverUI();
}

/// The inventory and the bin stand at the screen's edges, and aiming at them must not move the camera.
bool FingerDragsOverShop() {
    const TouchscreenInput& touch = *Game().touchscreenInput;
    return touch.IsPrimaryFingerDown && touch.HasTravelled() && !touch.WasUITouched() &&
           Game().touchscreenDragController->IsAnythingDraggedOrSelected() && !CanvasEvents::IsPointerOverUI();
}

void SendToHovered(void (IClickable::*click)(Vec2)) {
    // The pointer may have moved in the very frame of the press.
    Game().selectionManager->UpdateHover();
    IClickable* hovered = Game().selectionManager->activeClickable.Get();
    if (hovered && hovered->IsClickable()) (hovered->*click)(BrinInput::MousePosition());
}

} // namespace

bool BrinInputMappingElement::KeyPressed() const {
    return inputAction->IsPressed();
}

// Tells of the press itself and ignores whether someone has consumed it; BrinInput::KeyDown adds
// that.
bool BrinInputMappingElement::KeyDown() const {
    return inputAction->WasPressedThisFrame();
}

bool BrinInputMappingElement::KeyUp() const {
    return inputAction->WasReleasedThisFrame();
}

// Defined here, where the types that the object owns through unique pointers are complete, as
// their deletion requires.
BrinInput::BrinInput() = default;
BrinInput::~BrinInput() = default;

BrinInput& BrinInput::Instance() {
    if (!instance) {
        // Stored before Init runs, so that a call to Instance during the setup finds this object
        // instead of building a second one.
        instance = Scenes::Persistent().AddChild("BrinInput").Add<BrinInput>();
        instance->Init();
    }
    return *instance;
}

void BrinInput::Init() {
    // Fills the mappings that LoadRemappedControls goes through, so the order matters.
    SetupInput();
    LoadRemappedControls();
}

void BrinInput::SetupInput() {
    Log("Setup input mapping");
    for (InputAction& action : InputActions::Instance().All()) {
        action.SetEnabled(true);
        // Points into the shared InputActions, so binding overrides loaded through a mapping
        // change the action itself.
        mappings[action.name] = {&action};
    }
    glyphDatabase = std::make_unique<GlyphDatabase>(AssetFiles::Read<GlyphDatabase>("data/input/glyphs.json"));
    InitializeDeviceChanger();
}

void BrinInput::InitializeDeviceChanger() {
    // The cursor may be null here, as input can be set up before there is a game.
    deviceChanger = std::make_unique<InputDeviceChanger>(CursorIfAny());
    deviceChanger->OnCurrentInputTypeChanging.Add(this, &BrinInput::PrepareInputTypeChange);
    deviceChanger->OnCurrentInputTypeChanged.Add(this, &BrinInput::HandleInputTypeChange);
}

void BrinInput::LoadRemappedControls() {
    Log("Load remapped controls.");
    for (const auto& [name, element] : mappings) {
        if (const std::string* overrides = GameSettings::Instance().remapping.Find(name)) {
            element.inputAction->LoadBindingOverrides(*overrides);
            Log("Load input override for " + name);
        }
    }
}

// Stores the overrides under the action names by which LoadRemappedControls looks them up.
void BrinInput::Save() {
    for (const auto& [name, element] : Instance().mappings) {
        const std::string overrides = element.inputAction->SaveBindingOverrides();
        if (!overrides.empty()) GameSettings::Instance().remapping[name] = overrides;
    }
    GameSettings::Instance().SettingsChanged();
}

BrinInputMappingElement* BrinInput::TryGetAction(std::string_view name) {
    const auto found = Instance().mappings.find(name);
    return found == Instance().mappings.end() ? nullptr : &found->second;
}

bool BrinInput::KeyDown(std::string_view name) {
    BrinInputMappingElement* element = TryGetAction(name);
    // Consuming comes last, so that only a press that really happened in this frame is used up. A
    // caller that asks later in the frame gets false.
    return element && element->KeyDown() && element->TryConsumeDown();
}

bool BrinInput::KeyUp(std::string_view name) {
    BrinInputMappingElement* element = TryGetAction(name);
    return element && element->KeyUp() && element->TryConsumeUp();
}

// Holding a key is not consumed, so several callers can read it in the same frame.
bool BrinInput::KeyPressed(std::string_view name) {
    const BrinInputMappingElement* element = TryGetAction(name);
    return element && element->KeyPressed();
}

void BrinInput::ConsumeKeyDown(std::string_view name) {
    // The answer is dropped on purpose: asking is what uses up the press.
    KeyDown(name);
}

bool BrinInput::IsKeyDownConsumed(std::string_view name) {
    const BrinInputMappingElement* element = TryGetAction(name);
    return element && element->keyDownConsumed;
}

// Gives a consumed press back, so that another caller can still take it in the same frame.
void BrinInput::ReleaseKeyDown(std::string_view name) {
    if (BrinInputMappingElement* element = TryGetAction(name)) element->keyDownConsumed = false;
}

void BrinInput::ReleaseKeyUp(std::string_view name) {
    if (BrinInputMappingElement* element = TryGetAction(name)) element->keyUpConsumed = false;
}

Vec2 BrinInput::ReadValue(std::string_view name) {
    const BrinInputMappingElement* element = TryGetAction(name);
    // An unknown action reads as zero, just like a stick at rest.
    return element ? element->inputAction->Value() : Vec2{};
}

void BrinInput::DisableGameActionMap() {
    InputActions::Instance().SetMapEnabled("Game", false);
}

void BrinInput::EnableGameActionMap() {
    InputActions::Instance().SetMapEnabled("Game", true);
}

InputType BrinInput::GetInputType() {
    const auto& changer = Instance().deviceChanger;
    // The changer does not exist during the early setup, and mouse and keyboard stand in until it
    // does.
    return changer ? changer->CurrentInputType() : InputType::MouseKeyboard;
}

Vec2 BrinInput::MousePosition() {
    // The touch input belongs to the game, so before there is one the position comes from the
    // action, even on a touchscreen.
    if (IsTouchscreen() && GameManager::Exists()) return Game().touchscreenInput->PrimaryFingerPos;
    return ReadValue("Game/Mouse");
}

Vec2 BrinInput::CursorPosition() {
    return IsGamePad() ? VirtualMousePosition() : MousePosition();
}

bool BrinInput::IsPointerOverUI() {
    // What a finger carries is not where the finger is, and stays there when it is lifted.
    if (IsTouchscreen() && GameManager::GameIsRunning && GameCursor::IsCarrying()) {
        const Element* hit = CanvasEvents::HitTest(MousePosition());
        // A carried picture lies under the finger and would be hit first. It does not count as UI,
        // so the drop can reach the world; any other element does.
        return hit && !hit->Object().GetInParents<FollowSelectedObject>();
    }
    return CanvasEvents::IsPointerOverUI();
}

Vec2 BrinInput::GetScrollValue() {
    if (!IsGamePad()) return ReadValue(InputConstants::SCROLL);
    const float left = ReadValue(InputConstants::LEFT_TRIGGER).x;
    const float right = ReadValue(InputConstants::RIGHT_TRIGGER).x;
    // The left trigger scrolls down and wins if both are held. With a multiplier of 2, left at 0.5
    // gives -1 and right at 0.5 gives 1.
    return {0, (left > 0.001f ? -left : right) * Instance().gamepadScrollMultiplier};
}

std::optional<Vec2> BrinInput::CheckForCursorOnScreenEdge() const {
    // A finger moves the camera only while it drags something over the shop; otherwise each touch
    // near the edge would.
    if (!useScreenEdgeMovement || (IsTouchscreen() && !FingerDragsOverShop())) return std::nullopt;
    const float band = IsTouchscreen() ? touchscreenScreenEdgeDeadzone : cursorScreenEdgeDeadzone;
    const Vec2 point = IsTouchscreen() ? Game().touchscreenInput->RawPrimaryFingerPos() : CursorPosition();

    // The cursor's picture hangs right of and below its tip, so those two bands are wider.
    constexpr float extra = 5;
    const Vec2 screen = Screen::Size().ToVec2();
    // With a band of 10 on a 1920 by 1080 screen, x below 10 gives -1 and above 1905 gives 1; y
    // below 15 gives -1 and above 1070 gives 1. A corner gives both, and zero on both axes means
    // no edge.
    const Vec2i direction{point.x < band ? -1 : point.x > screen.x - band - extra,
                          point.y < band + extra ? -1 : point.y > screen.y - band};
    return direction == Vec2i{} ? std::nullopt : std::optional(direction.ToVec2());
}

Sprite BrinInput::TryGetGlyph(std::string_view actionName) {
    const BrinInputMappingElement* element = TryGetAction(actionName);
    if (!element || IsTouchscreen()) return {};
    const InputAction& action = *element->inputAction;
    const int index =
        InputSystemUtility::FindBindingIndex(action, InputSystemUtility::GetControlSchemeFor(GetInputType()));
    // The action has no binding for the current kind of device.
    if (index < 0) return {};
    const InputBinding& binding = action.bindings[static_cast<std::size_t>(index)];
    // Uses the effective path, so a remapped key shows its new glyph.
    return Instance().glyphDatabase->GetGlyphFor(binding.DeviceLayout(), binding.EffectivePath().control);
}

std::string BrinInput::TryGetGlyphMarkup(std::string_view actionName) {
    const Sprite glyph = TryGetGlyph(actionName);
    if (!glyph) return {};
    if (!glyph.Name().empty()) return fmt::format("<sprite name={}>", glyph.Name());
    // A glyph was found, so the action exists and the index below is not negative; neither needs
    // another check. A sprite without a name cannot be referred to in text, so the key's label
    // takes its place.
    const InputAction& action = *TryGetAction(actionName)->inputAction;
    const int index =
        InputSystemUtility::FindBindingIndex(action, InputSystemUtility::GetControlSchemeFor(GetInputType()));
    return "<b>" + KeyCapLabel(action.bindings[static_cast<std::size_t>(index)].EffectivePath().control) + "</b>";
}

// Needs an existing cursor: ask CursorIfAny or IsVirtualMouseActive first.
VirtualCursor& BrinInput::GetVirtualCursor() {
    return *CursorIfAny();
}

bool BrinInput::IsVirtualMouseActive() {
    return CursorIfAny() && GetVirtualCursor().IsActive();
}

Vec2 BrinInput::VirtualMousePosition() {
    return CursorIfAny() ? GetVirtualCursor().CursorPositionOnScreen() : Vec2{};
}

void BrinInput::WarpVirtualCursorTo(const SceneObject& element) {
    GetVirtualCursor().WarpTo(element);
}

void BrinInput::EnableVirtualCursor() {
    if (!IsGamePad() || !CursorIfAny() || IsVirtualMouseActive()) return;
    CanvasEvents::SetPointerEnabled(true);
    GetVirtualCursor().Enable();
}

void BrinInput::DisableVirtualCursor() {
    if (!IsVirtualMouseActive()) return;
    GetVirtualCursor().Disable();
    // With a gamepad still in use and no cursor on screen, nothing should be hovered by a pointer.
    if (IsGamePad()) CanvasEvents::SetPointerEnabled(false);
}

void BrinInput::PrepareInputTypeChange() {
    // Only the device that began a hover can end it.
    if (GameManager::GameIsRunning) Game().selectionManager->SelectID({});
    onInputTypeChanging.Raise();
}

void BrinInput::HandleInputTypeChange(InputType type) {
    ToggleVirtualCursor(type);
    // Updated only after the toggle, because RestoreDefaultMouse must still see the device that
    // was in use before.
    previousType = type;
    onInputTypeChanged.Raise(type);
}

void BrinInput::ToggleVirtualCursor(InputType type) {
    if (type == InputType::Gamepad) {
        // Goes before DisableRealMouse, which leaves the canvas pointer on only if the virtual
        // cursor is active by then.
        EnableVirtualCursor();
        DisableRealMouse();
        return;
    }
    DisableVirtualCursor();
    // Undoes the gamepad's switching off of the pointer, for touch as well as for the mouse.
    CanvasEvents::SetPointerEnabled(true);
    if (type == InputType::MouseKeyboard) RestoreDefaultMouse();
}

void BrinInput::RestoreDefaultMouse() {
    SystemInput::SetCursorVisible(true);
    // Puts the mouse where the virtual cursor was, so the pointer does not jump when the player
    // changes from gamepad to mouse.
    if (previousType == InputType::Gamepad) Devices::Instance().WarpMouse(VirtualMousePosition());
}

void BrinInput::DisableRealMouse() {
    SystemInput::SetCursorVisible(false);
    if (!IsVirtualMouseActive()) CanvasEvents::SetPointerEnabled(false);
}

void BrinInput::Update() {
    // Returns before KeyDown is asked, so that a click the world cannot take is not consumed here.
    if (!WorldTakesClicks()) return;
    // A tap's press is taken here without effect: taps reach the world through the touch input.
    if (KeyDown("Interface/Click") && !IsTouchscreen()) {
        SendToHovered(&IClickable::Click);
    } else if (KeyDown("Interface/RightClick")) {
        if (Game().stateManager->CurrentGameState() == GameState::PaintShop) {
            // While painting, a right click leaves the paint mode and does not reach the object
            // under the pointer.
            Game().shopManager->StopPaintMode();
        } else {
            SendToHovered(&IClickable::RightClick);
        }
    }
}

void BrinInput::LateUpdate() {
    for (auto& [name, element] : mappings) {
        // Clears the marks each frame, even for actions nobody asked about; a mark left standing
        // would swallow the next press.
        element.keyDownConsumed = element.keyUpConsumed = false;
    }
}

} // namespace gleanwick

#pragma once

#include "core/lifecycle/behaviour_logger.h"
#include "engine/assets/sprite.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "input/actions/input_type.h"

#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace gleanwick {

class GlyphDatabase;
class InputAction;
class InputDeviceChanger;
class VirtualCursor;

/// An action together with whether this frame's press and release were taken.
struct BrinInputMappingElement {
    InputAction* inputAction = nullptr;
    bool keyDownConsumed = false;
    bool keyUpConsumed = false;

    bool KeyPressed() const;
    bool KeyDown() const;
    bool KeyUp() const;
    bool TryConsumeDown() { return !std::exchange(keyDownConsumed, true); }
    bool TryConsumeUp() { return !std::exchange(keyUpConsumed, true); }
};

/// The one place where the game reads the player: actions by name ("Game/ZoomIn"), the current way of playing and
/// the pointer. It also hands clicks to the hovered world object. An unknown action name answers false.
class BrinInput : public BehaviourLogger {
public:
    float gamepadScrollMultiplier = 0.5f;
    float touchscreenScreenEdgeDeadzone = 100;
    float cursorScreenEdgeDeadzone = 20;
    bool useScreenEdgeMovement = true;

    /// Raised while the old way of playing still counts.
    Event<> onInputTypeChanging;
    Event<InputType> onInputTypeChanged;

    BrinInput();
    ~BrinInput() override;

    static BrinInput& Instance();

    /// True for the first reader in the frame of a press only.
    static bool KeyDown(std::string_view name);
    static bool KeyUp(std::string_view name);
    static bool KeyPressed(std::string_view name);
    static void ConsumeKeyDown(std::string_view name);
    static bool IsKeyDownConsumed(std::string_view name);
    static void ReleaseKeyDown(std::string_view name);
    static void ReleaseKeyUp(std::string_view name);
    static BrinInputMappingElement* TryGetAction(std::string_view name);
    /// A stick's tilt, or a trigger's pull in x.
    static Vec2 ReadValue(std::string_view name);

    static InputType GetInputType();
    static bool IsGamePad() { return GetInputType() == InputType::Gamepad; }
    static bool IsMouseKeyboard() { return GetInputType() == InputType::MouseKeyboard; }
    static bool IsTouchscreen() { return GetInputType() == InputType::Touchscreen; }

    template <class Owner, class Callback>
    static void AddInputTypeChangeListener(Owner* owner, Callback callback) {
        Instance().onInputTypeChanged.Add(owner, std::move(callback));
    }
    static void RemoveInputTypeChangeListener(const Trackable* owner) { Instance().onInputTypeChanged.Remove(owner); }

    static Vec2 MousePosition();
    /// Where the player points in the shop: the virtual cursor on a gamepad, else MousePosition.
    static Vec2 CursorPosition();
    static bool IsPointerOverUI();
    static Vec2 GetScrollValue();

    static void DisableGameActionMap();
    static void EnableGameActionMap();

    static VirtualCursor& GetVirtualCursor();
    static bool IsVirtualMouseActive();
    static Vec2 VirtualMousePosition();
    static void EnableVirtualCursor();
    static void DisableVirtualCursor();
    /// `element` is an object of the canvas.
    static void WarpVirtualCursorTo(const SceneObject& element);

    /// Writes the binding overrides into the settings file.
    static void Save();

    /// The direction of the screen edge at which the pointer rests, if it does.
    std::optional<Vec2> CheckForCursorOnScreenEdge() const;
    void ToogleScreenEdgeCameraMov(bool on) { useScreenEdgeMovement = on; }

    /// The picture of the control that performs the action on the device in use; empty when there is none.
    static Sprite TryGetGlyph(std::string_view actionName);
    /// The glyph as markup for a text: its picture, or a key's name where the picture is drawn at run time. Empty
    /// without a glyph.
    static std::string TryGetGlyphMarkup(std::string_view actionName);

private:
    void Update() override;
    void LateUpdate() override;

    void Init();
    void SetupInput();
    void InitializeDeviceChanger();
    void LoadRemappedControls();
    void PrepareInputTypeChange();
    void HandleInputTypeChange(InputType type);
    void ToggleVirtualCursor(InputType type);
    void RestoreDefaultMouse();
    void DisableRealMouse();

    std::map<std::string, BrinInputMappingElement, std::less<>> mappings;
    std::unique_ptr<InputDeviceChanger> deviceChanger;
    std::unique_ptr<GlyphDatabase> glyphDatabase;
    InputType previousType = InputType::MouseKeyboard;
};

} // namespace gleanwick

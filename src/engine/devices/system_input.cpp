/*
 * Connects SDL with `Devices`. `Pump` polls the system's events, shows each to `Graphics` and
 * passes it to `Translate`, whose helpers post key, pointer and gamepad changes under the engine's
 * names and coordinates. Posting only queues them; they take effect in `Devices::Update`. Gamepads
 * are the exception, as they are added and removed at once. The shared `State` holds the open
 * controllers and the cursor, and much here does nothing until `Open` has set `isOpen`.
 */
#include "engine/devices/system_input.h"

#include "engine/assets/picture.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/devices/devices.h"
#include "engine/io/instance_lock.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

#include <SDL.h>

#include <array>
#include <cctype>
#include <map>
#include <memory>

namespace gleanwick {
namespace {

// Owns the open controller and closes it when the entry goes; `device` is its id in `Devices`.
struct Pad {
    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> controller;
    int device;
};

struct State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        // The controllers must be closed while their subsystem still runs, so this comes before
        // SDL_QuitSubSystem.
        pads.clear();
        if (!isOpen) return;
        SDL_FreeCursor(cursor);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    std::map<SDL_JoystickID, Pad> pads;
    SDL_Cursor* cursor = nullptr;
    bool isOpen = false;
};

RunLocal<State> state;

// In the order of SDL_GameControllerButton and SDL_GameControllerAxis.
constexpr std::array PadButtons{"buttonSouth",   "buttonEast", "buttonWest",     "buttonNorth",     "select",
                                "home",          "start",      "leftStickPress", "rightStickPress", "leftShoulder",
                                "rightShoulder", "dpad/up",    "dpad/down",      "dpad/left",       "dpad/right"};
constexpr std::array PadAxes{"leftStick/x",  "leftStick/y", "rightStick/x",
                             "rightStick/y", "leftTrigger", "rightTrigger"};
// SDL numbers these 1, 2 and 3, so the index is the button's number less one.
constexpr std::array MouseButtons{"leftButton", "middleButton", "rightButton"};

template <class Change>
void Post(int device, Change change) {
    Devices::Instance().Post({device, std::move(change)});
}

/// "Left Shift" becomes "leftShift".
std::string KeyName(std::string name) {
    if (name == "Return" || name == "Keypad Enter") return "enter";
    // SDL calls the arrow keys just "Left" or "Up". "Left" becomes "LeftArrow" here and
    // "leftArrow" below.
    if (name == "Left" || name == "Right" || name == "Up" || name == "Down") name += "Arrow";
    std::erase(name, ' ');
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

const char* LayoutOf(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE: return "XInputController";
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4: return "DualShockGamepad";
    case SDL_CONTROLLER_TYPE_PS5: return "DualSenseGamepad";
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return "SwitchProController";
    default: return "Gamepad";
    }
}

// The control goes by the scancode, the key's place, and the stroke by the keycode, its label. On
// an AZERTY keyboard the key right of Tab changes the control "q" but sends the stroke "a".
// Repeats only send strokes, as the control is already down.
void PostKey(const SDL_KeyboardEvent& key) {
    const bool isDown = key.state == SDL_PRESSED;
    if (!key.repeat) {
        Post(Devices::KeyboardId, ControlChange{KeyName(SDL_GetScancodeName(key.keysym.scancode)), isDown ? 1.f : 0.f});
    }
    if (isDown) {
        Post(Devices::KeyboardId, KeyStroke{.key = KeyName(SDL_GetKeyName(key.keysym.sym)),
                                            .control = (key.keysym.mod & KMOD_CTRL) != 0,
                                            .shift = (key.keysym.mod & KMOD_SHIFT) != 0});
    }
}

void PostMouseMove(const SDL_MouseMotionEvent& motion) {
    // The whole numbers name a point of the window; adding a half aims at its middle instead of
    // its corner.
    const Vec2 middleOfPoint = Vec2i{motion.x, motion.y}.ToVec2() + Vec2{0.5f, 0.5f};
    Post(Devices::MouseId, PointerMove{Graphics::WindowToScreen(middleOfPoint)});
}

void PostMouseButton(const SDL_MouseButtonEvent& button) {
    // Further buttons, such as those on the side of a mouse, have no name here and are dropped.
    if (button.button < 1 || button.button > MouseButtons.size()) return;
    Post(Devices::MouseId, ControlChange{MouseButtons[button.button - 1], button.state == SDL_PRESSED ? 1.f : 0.f});
}

void PostFinger(const SDL_TouchFingerEvent& finger, FingerPhase phase) {
    // Touchpads report fingers too, but they already move the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives fingers from 0 to 1 with y running down. On a screen 1080 high, 0.25 becomes 0.75
    // * 1080 = 810 from the bottom.
    const Vec2 position = Vec2{finger.x, 1 - finger.y} * Screen::Size().ToVec2();
    Post(Devices::TouchscreenId, FingerChange{finger.fingerId, phase, position});
}

void PostPadControl(SDL_JoystickID joystick, std::span<const char* const> names, std::size_t index, float value) {
    const auto pad = state->pads.find(joystick);
    // Drops events of a gamepad that is not open, and buttons beyond the 15 named ones, such as
    // paddles.
    if (pad != state->pads.end() && index < names.size()) Post(pad->second.device, ControlChange{names[index], value});
}

void PostPadAxis(const SDL_ControllerAxisEvent& axis) {
    const bool pointsDown = axis.axis == SDL_CONTROLLER_AXIS_LEFTY || axis.axis == SDL_CONTROLLER_AXIS_RIGHTY;
    // The axis runs from -32768 to 32767, so the lowest value would come out just below -1 without
    // the clamp. SDL's stick axes grow downwards, hence the change of sign.
    const float value = Clamp(static_cast<float>(axis.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f, 1.0f);
    PostPadControl(axis.which, PadAxes, axis.axis, pointsDown ? -value : value);
}

void AddPad(int index) {
    const SDL_JoystickID joystick = SDL_JoystickGetDeviceInstanceID(index);
    // A gamepad that is already open must not become a second device.
    if (state->pads.contains(joystick)) return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(index)) {
        const int device = Devices::Instance().Add(DeviceKind::Gamepad, LayoutOf(controller));
        state->pads.emplace(joystick, Pad{{controller, SDL_GameControllerClose}, device});
    }
}

void RemovePad(SDL_JoystickID joystick) {
    // The extracted entry keeps the controller open until the device is removed, then closes it.
    // An unknown id gives an empty entry and nothing happens.
    if (const auto pad = state->pads.extract(joystick)) Devices::Instance().Remove(pad.mapped().device);
}

void ReadKeyboardLayout() {
    // Looks at what the key in the place of Q types. Layouts other than AZERTY, whatever they are,
    // count as QWERTY.
    Devices::Instance().keyboardLayout = SDL_GetKeyFromScancode(SDL_SCANCODE_Q) == SDLK_a ? "AZERTY" : "QWERTY";
}

void Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYMAPCHANGED: ReadKeyboardLayout(); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: PostKey(event.key); break;
    // Typed text comes apart from key presses, so typing a letter can give two strokes, one with
    // `key` and one with `text`.
    case SDL_TEXTINPUT: Post(Devices::KeyboardId, KeyStroke{.text = event.text.text}); break;
    case SDL_MOUSEMOTION: PostMouseMove(event.motion); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: PostMouseButton(event.button); break;
    case SDL_MOUSEWHEEL: Post(Devices::MouseId, WheelTurn{{event.wheel.preciseX, event.wheel.preciseY}}); break;
    case SDL_FINGERDOWN: PostFinger(event.tfinger, FingerPhase::Down); break;
    case SDL_FINGERMOTION: PostFinger(event.tfinger, FingerPhase::Move); break;
    case SDL_FINGERUP: PostFinger(event.tfinger, FingerPhase::Up); break;
    // For an added gamepad `which` is an index into the present devices, while the other
    // controller events carry the lasting instance id that `pads` uses as its key.
    case SDL_CONTROLLERDEVICEADDED: AddPad(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: RemovePad(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        PostPadControl(event.cbutton.which, PadButtons, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
        break;
    case SDL_CONTROLLERAXISMOTION: PostPadAxis(event.caxis); break;
    default: break;
    }
}

} // namespace

void SystemInput::Open() {
    // Without these two hints SDL would also report a finger as a mouse, or a mouse as a finger,
    // and one touch could act twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Buttons then go by their place and not by their label, so "buttonSouth" is the lowest one on
    // a Nintendo gamepad too.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("Gamepads are unavailable: {}", SDL_GetError());
    // SDL 2 can start with text input switched on; `SetTextEntry` switches it on when it is
    // needed.
    SDL_StopTextInput();
    ReadKeyboardLayout();
    state->isOpen = true;
}

bool SystemInput::IsOpen() {
    return state->isOpen;
}

bool SystemInput::Pump() {
    // Another start of the game on the same folder asked for this window.
    if (InstanceLock::TakeRequestToComeForward() && Graphics::Window()) {
        Log::Info("[App] A second start of the game asked for this window to come forward");
        if ((SDL_GetWindowFlags(Graphics::Window()) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(Graphics::Window());
        SDL_RaiseWindow(Graphics::Window());
    }
    bool staysOpen = true;
    // A quit event does not end the loop, so the events behind it are still handled. Before `Open`
    // nothing is polled.
    for (SDL_Event event; IsOpen() && SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) staysOpen = false;
        Graphics::HandleEvent(event);
        Translate(event);
    }
    return staysOpen;
}

void SystemInput::SetTextEntry(bool on) {
    if (IsOpen()) (on ? SDL_StartTextInput : SDL_StopTextInput)();
}

std::string SystemInput::Clipboard() {
    // SDL hands over a string that the caller must release with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SystemInput::SetClipboard(const std::string& text) {
    if (IsOpen()) SDL_SetClipboardText(text.c_str());
}

void SystemInput::WarpMouse(Vec2 position) {
    if (!Graphics::Window()) return;
    const Vec2 point = Graphics::ScreenToWindow(position);
    SDL_WarpMouseInWindow(Graphics::Window(), TruncToInt(point.x), TruncToInt(point.y));
}

void SystemInput::SetCursorVisible(bool visible) {
    if (IsOpen()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SystemInput::SetCursorPicture(const Sprite& sprite, Vec2 hotspot) {
    const Picture* picture = sprite.GetPicture();
    if (!IsOpen() || !picture) return;
    std::vector<Color32> texels = UnpackTexels(*picture, nullptr);
    for (Color32& texel : texels) {
        // A fully transparent texel has no colour to restore, and its alpha would be a divisor of
        // 0 below.
        if (texel.a == 0) continue;
        const Color premultiplied = Color::From(texel);
        // SDL expects colours that are not multiplied by alpha. A half transparent red stored as
        // (0.5, 0, 0, 0.5) is doubled to a red of 1, and its alpha is put back to 0.5.
        texel = (premultiplied * (1 / premultiplied.a)).WithAlpha(premultiplied.a).ToColor32();
    }
    // Only the painted part of the page is stored.
    const Vec2 tip =
        (hotspot - Vec2{picture->painted.min.x, picture->pageSize.y - picture->painted.max.y}) * picture->scale;
    // The surface made from `texels` uses their memory without a copy, so they must live until it
    // is freed.
    const Vec2i size = picture->size;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(texels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
    // The hotspot counts from the top of the page. If the page is 64 high and painted from 10 to
    // 60, the picture starts 4 below the top, so a hotspot at 10 lies 6 into it, times the scale.
    // The clamp keeps it inside the picture, as SDL requires.
    if (SDL_Cursor* cursor = SDL_CreateColorCursor(surface, Clamp(RoundToInt(tip.x), 0, size.x - 1),
                                                   Clamp(RoundToInt(tip.y), 0, size.y - 1))) {
        SDL_SetCursor(cursor);
        // The old cursor is freed only once the new one is in use. If none could be made, the old
        // one stays.
        SDL_FreeCursor(std::exchange(state->cursor, cursor));
    }
    SDL_FreeSurface(surface);
}

} // namespace gleanwick

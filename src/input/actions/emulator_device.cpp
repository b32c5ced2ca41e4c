/*
 * Stands in for the system mouse while MouseCapture holds the pointer. Update creates or removes
 * the virtual device, settles on mouse or gamepad mode and, in mouse mode, posts the captured
 * movement, wheel and buttons to Devices as if a real mouse had sent them. LateUpdate then draws
 * the cursor from the position and mode that Update left behind. The two mice take turns: the real
 * one is removed when the virtual one is added, and is restored at the last captured position.
 */
#include "input/actions/emulator_device.h"

#include "engine/devices/devices.h"
#include "engine/render/screen.h"
#include "platform/android/mobile_platform_manager.h"
#include "platform/android/mouse_capture.h"
#include "ui/controls/widgets.h"

namespace gleanwick {
namespace {

constexpr std::array<std::pair<MouseCapture::Button, const char*>, 3> Buttons{
    {{MouseCapture::Button::Left, "leftButton"},
     {MouseCapture::Button::Right, "rightButton"},
     {MouseCapture::Button::Middle, "middleButton"}}};
// heldFaceButtons keeps a flag for each of these by index, so both arrays must have the same
// length.
constexpr std::array<const char*, 4> FaceButtons{"buttonSouth", "buttonNorth", "buttonEast", "buttonWest"};

Vec2 DpadOf(const Device& pad) {
    return {pad.Value("dpad/right") - pad.Value("dpad/left"), pad.Value("dpad/up") - pad.Value("dpad/down")};
}

} // namespace

void EmulatorDevice::OnAttach() {
    // The picture lies right under the pointer, so it has to ignore it, or it could catch clicks
    // meant for what is beneath.
    Icon("cursors/normal", 48)
        .Named("CapturedCursor")
        .At(Anchors::BottomLeft)
        .Pivot({0.1f, 0.9f})
        .MayOverlap()
        .IgnoresPointer()
        .OnCanvas(CanvasOrder::Pointer)
        .As(cursorImage)
        .Hidden()
        .Build(Object());
}

void EmulatorDevice::Start() {
    SetEnabled(MobilePlatformManager::HasSystemFeature());
}

void EmulatorDevice::Update() {
    if (!MouseCapture::IsMouseCaptureEnabled()) return RemoveVirtualMouse();
    if (virtualMouse == 0) CreateVirtualMouse();
    // Asked even when autoSwitchInputMode is off, because the call also records which buttons are
    // held; skipped frames would leave those flags stale.
    const bool isGamepadUsed = IsGamepadBeingUsed();
    if (autoSwitchInputMode) {
        // A mode lasts until the other device is used, so a pause in playing changes nothing.
        SetGamepadMode(gamepadMode ? !IsMouseBeingUsed(MouseCapture::GetMouseDelta()) : isGamepadUsed);
    }
    if (!gamepadMode) SendState();
}

void EmulatorDevice::CreateVirtualMouse() {
    Devices& devices = Devices::Instance();
    devices.Remove(Devices::MouseId);
    virtualMouse = devices.Add(DeviceKind::Mouse, "Mouse", "EmulatorMouse");
    position = Screen::Size().ToVec2() / 2;
    devices.Place(virtualMouse, position);
}

void EmulatorDevice::RemoveVirtualMouse() {
    // Uncaptured frames and OnDestroy both end up here, so without a virtual mouse the real one
    // must stay untouched.
    if (virtualMouse == 0) return;
    Devices::Instance().Remove(std::exchange(virtualMouse, 0));
    Devices::Instance().RestoreMouse(position);
    gamepadMode = false;
}

// Only changes are sent: a mouse that reports all the time would take the pointer from the fingers.
void EmulatorDevice::SendState() {
    Devices& devices = Devices::Instance();
    if (std::exchange(position, MouseCapture::GetMousePosition()) != position) {
        devices.Post({virtualMouse, PointerMove{position}});
    }
    if (const Vec2 wheel = MouseCapture::GetMouseScroll(); wheel != Vec2{}) {
        devices.Post({virtualMouse, WheelTurn{wheel}});
    }
    for (const auto& [button, control] : Buttons) {
        const bool isHeld = MouseCapture::GetMouseButton(button);
        // Compared with the device's own state rather than a remembered one, so a release that was
        // not sent during gamepad mode still goes out afterwards.
        if (isHeld == devices.Find(virtualMouse)->IsPressed(control)) continue;
        devices.Post({virtualMouse, ControlChange{control, isHeld ? 1.0f : 0.0f}});
    }
}

bool EmulatorDevice::IsGamepadBeingUsed() {
    const Device* pad = Devices::Instance().Current(DeviceKind::Gamepad);
    bool isPressedNow = false;
    for (std::size_t i = 0; i < FaceButtons.size(); ++i) {
        const bool isHeld = pad && pad->IsPressed(FaceButtons[i]);
        // A button held down only counts when it goes down, so that the mouse can take over meanwhile.
        isPressedNow = (isHeld && !std::exchange(heldFaceButtons[i], isHeld)) || isPressedNow;
        // Records releases: for a button that is up, the condition above stops before its
        // exchange, and without this line a second press would not count.
        heldFaceButtons[i] = isHeld;
    }
    // Sticks and d-pad count for as long as they are held, unlike the buttons. Opposite d-pad
    // directions cancel out to zero.
    return pad && (pad->Stick("leftStick").Length() > gamepadStickThreshold ||
                   pad->Stick("rightStick").Length() > gamepadStickThreshold || DpadOf(*pad).SqrLength() > 0.1f ||
                   isPressedNow);
}

bool EmulatorDevice::IsMouseBeingUsed(Vec2 movement) {
    return movement != Vec2{} || MouseCapture::GetMouseScroll() != Vec2{} ||
           std::ranges::any_of(Buttons, [](const auto& button) { return MouseCapture::GetMouseButton(button.first); });
}

void EmulatorDevice::SetGamepadMode(bool on) {
    if (std::exchange(gamepadMode, on) == on) return;
    if (verboseLogging) Log::Error("[EmulatorDevice] Input mode: {}", on ? "gamepad" : "mouse");
}

void EmulatorDevice::LateUpdate() {
    SceneObject& cursor = cursorImage->Object();
    cursor.SetActive(virtualMouse != 0 && !gamepadMode);
    if (!cursor.IsActiveSelf()) return;
    Element::Of(cursor).MoveToScreenPoint(position);
    const Sprite picture(MouseCapture::GetMouseButton(MouseCapture::Button::Left) ? "cursors/pressed"
                                                                                  : "cursors/normal");
    if (cursorImage->GetSprite() != picture) cursorImage->SetSprite(picture);
}

} // namespace gleanwick

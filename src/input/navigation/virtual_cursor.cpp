/*
 * Draws a cursor steered by the stick and feeds its position and button to a virtual mouse device.
 * Enable picks a starting point and adds the device, Update moves the point, posts the state and
 * redraws the picture, and Disable removes the device. They share cursorPositionOnScreen, which
 * outlives Disable, so the cursor can come back where it was unless the real mouse has been used
 * in between. Init registers the listener that notices this last case.
 */
#include "input/navigation/virtual_cursor.h"

#include "core/lifecycle/game_manager.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/devices/devices.h"
#include "engine/devices/input_actions.h"
#include "engine/render/screen.h"
#include "input/actions/brin_input.h"
#include "input/actions/game_cursor.h"
#include "input/actions/input_constants.h"
#include "input/glyphs/extra_glyphs_panel.h"
#include "ui/controls/widgets.h"

namespace gleanwick {
namespace {

constexpr std::string_view InteractAction = "Interface/VirtualCursorInteract";
constexpr float CursorPixels = 48;
/// The finger's tip in the picture, from its bottom left.
constexpr Vec2 CursorTip{0.1f, 0.9f};

/// While the cursor is on, Submit is off: it would press the selected control along with the click.
void AnnounceCursor(bool isOn) {
    if (InputAction* submit = InputActions::Instance().Find(InputConstants::INTERFACE_SUBMIT))
        submit->SetEnabled(!isOn);
    if (Game().extraGlyphs) Game().extraGlyphs->SetVirtualCursorEnabled(isOn);
}

} // namespace

void VirtualCursor::OnAttach() {
    Stack(Icon("cursors/normal", CursorPixels).Named("Cursor").At({0, 0}).Pivot(CursorTip).As(cursorRawImage).Hidden())
        .MayOverlap()
        .IgnoresPointer()
        .OnCanvas(CanvasOrder::Pointer)
        .Build(Object());
}

void VirtualCursor::Init() {
    BrinInput::AddInputTypeChangeListener(this, [this](InputType type) {
        if (type == InputType::MouseKeyboard) shouldUseMousePositionAsInitialPosition = true;
    });
}

void VirtualCursor::Deinitialize() {
    BrinInput::RemoveInputTypeChangeListener(this);
}

void VirtualCursor::Enable() {
    if (IsActive()) return;
    const Vec2 screen = Screen::Size().ToVec2();
    // The flag is spent here, so the mouse position counts for one start.
    const Vec2 start = std::exchange(shouldUseMousePositionAsInitialPosition, false) ? BrinInput::MousePosition()
                                                                                     : cursorPositionOnScreen;
    // On a 1920 by 1080 screen the inner area runs from 96 to 1824 across and from 54 to 1026 in
    // height; a start at (50, 500) lies outside and becomes the centre, (960, 540).
    const bool isNearEdge = !Rect{screen * 0.05f, screen * 0.95f}.Contains(start);
    cursorPositionOnScreen = ClampToScreen(isNearEdge ? screen / 2 : start);

    virtualMouse = Devices::Instance().Add(DeviceKind::Mouse, "VirtualMouse");
    Devices::Instance().Place(virtualMouse, cursorPositionOnScreen);
    // The press that closed a window must not go on to click what lies under the cursor.
    isWaitingForRelease = true;
    cursorRawImage->Object().SetActive(true);
    UpdatePicture(false);
    AnnounceCursor(true);
}

void VirtualCursor::Disable() {
    cursorRawImage->Object().SetActive(false);
    Devices::Instance().Remove(std::exchange(virtualMouse, 0));
    AnnounceCursor(false);
}

float VirtualCursor::CurrentSpeed() const {
    // Slowing down wins if both keys are held.
    const float multiplier = BrinInput::KeyPressed(InputConstants::VIRTUAL_SLOW_DOWN)  ? slowDownMultiplier
                             : BrinInput::KeyPressed(InputConstants::VIRTUAL_SPEED_UP) ? speedUpMultiplier
                                                                                       : 1;
    return multiplier * linearSpeed * speedSettingsMultiplier;
}

void VirtualCursor::ChangeSpeedSettingsMultiplier(float sliderValue) {
    // Rounds to tenths, then limits: 0.34 becomes 0.3, while 0.04 rounds to 0 and is raised to
    // 0.1.
    speedSettingsMultiplier = Clamp(static_cast<float>(RoundToInt(sliderValue * 10)) / 10, 0.1f, 1.0f);
}

void VirtualCursor::WarpTo(const SceneObject& element) {
    // Changes the stored point alone; while the cursor is on, the next Update posts it and moves
    // the picture.
    cursorPositionOnScreen = element.Get<Element>()->ScreenRect().Center();
}

void VirtualCursor::Update() {
    if (!IsActive()) return;
    const Vec2 step =
        ShapeInput(BrinInput::ReadValue("Interface/VirtualCursorLook")) * CurrentSpeed() * Time::DeltaTime();
    if (step != Vec2{}) cursorPositionOnScreen = ClampToScreen(cursorPositionOnScreen + step);

    const bool isHeld = BrinInput::KeyPressed(InteractAction);
    // Once cleared, the wait stays cleared. Held, held, released, held over four frames gives no
    // press until the fourth.
    isWaitingForRelease = isWaitingForRelease && isHeld;
    const bool isPressed = isHeld && !isWaitingForRelease;
    SendState(isPressed);
    UpdatePicture(isPressed || GameCursor::IsCarrying());
}

Vec2 VirtualCursor::ShapeInput(Vec2 stick) const {
    // The direction is kept and the length reshaped: with a dead zone of 0.2 and an exponent of 2,
    // a length of 0.6 is halfway, 0.5, and comes out as 0.25.
    return stick.Normalized() * std::pow(InverseLerp(stickDeadZone, 1, stick.Length()), responseExponent);
}

Vec2 VirtualCursor::ClampToScreen(Vec2 position) const {
    const Vec2 screen = Screen::Size().ToVec2();
    // The margin is kept on the right and at the bottom, where the picture extends from its tip;
    // on the left and at the top the tip may reach the last pixel.
    return {Clamp(position.x, 0.0f, screen.x - screenEdgeOffset), Clamp(position.y, screenEdgeOffset, screen.y - 1)};
}

void VirtualCursor::SendState(bool isPressed) const {
    // The move is posted first so that a press lands at the new position.
    Devices::Instance().Post({virtualMouse, PointerMove{cursorPositionOnScreen}});
    Devices::Instance().Post({virtualMouse, ControlChange{"leftButton", isPressed ? 1.0f : 0.0f}});
}

void VirtualCursor::UpdatePicture(bool isPressed) {
    SceneObject& cursor = cursorRawImage->Object();
    // The cursor keeps its size in pixels, as the system's does.
    cursor.SetLocalScale(Vec2{1, 1} / cursor.GetInParents<Canvas>()->ScaleFactor());
    Element::Of(cursor).MoveToScreenPoint(cursorPositionOnScreen);
    const Sprite& picture = isPressed ? pressedTexture : cursorTexture;
    if (cursorRawImage->GetSprite() != picture) cursorRawImage->SetSprite(picture);
}

} // namespace gleanwick

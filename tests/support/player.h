#pragma once

#include "engine/devices/device.h"
#include "engine/scene/scene_object.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gleanwick {

class Engine;
class Selectable;

/// What the player points and clicks with.
enum class Hands { Mouse, Gamepad, Finger };

/// What the player was asked to do cannot be done.
class PlayerGaveUp : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the game through real device events and the real hit test, on a fixed step.
///
/// A control is named by the end of its object's path, with any objects in between left out: "Pause/Save" is the
/// shown object "Save" somewhere below "Pause". Whatever cannot be done, such as clicking a covered button, throws
/// and so fails the test.
class Player {
public:
    /// Seconds per frame. Long scenarios raise it.
    float frameTime = 1.0f / 32;

    /// Starts afresh with a new run of the application.
    void TakeOver(Engine& running);

    /// From now on Click and PointAt work that way: the gamepad moves the focus or steers the cursor, a finger taps.
    Player& Use(Hands newHands);
    Hands UsedHands() const { return hands; }
    // A finger stays down on what it has picked up, so that MoveTo carries it and the next Click lets go.

    /// Plugs in a gamepad of that make; the first use of one plugs in an "XInputController".
    Player& PlugIn(std::string layout);
    /// Its device id.
    int Gamepad();

    // Time.

    Player& Step(int frames = 1);
    Player& Wait(float seconds);
    Player& WaitUntil(const std::function<bool()>& condition, float seconds = 30,
                      std::string_view what = "a condition");
    /// Until it is shown.
    Player& WaitFor(std::string_view path, float seconds = 30);

    // The screens.

    /// The shown object of that name, or null.
    static SceneObject* TryFind(std::string_view path);
    static SceneObject& Find(std::string_view path);
    static bool Sees(std::string_view path) { return TryFind(path) != nullptr; }
    /// Of the first text on or below the object, with its markup.
    static std::string TextOf(std::string_view path);

    // Pointing. An object is a control or a clickable thing in the shop.

    /// Waits a little for the control to show, and scrolls to it.
    Player& Click(std::string_view path);
    Player& Click(SceneObject& object);
    Player& Click(const Component& component) { return Click(component.Object()); }
    /// With a finger: holds a box, or taps a trash can.
    Player& RightClick(SceneObject& object);
    /// A finger that comes down and goes up at once, and so only selects what Click would pick up.
    Player& Tap(SceneObject& object);
    Player& TapAt(Vec2 pixel);
    /// Hovers it, or selects it with the gamepad.
    Player& PointAt(std::string_view path);
    Player& PointAt(SceneObject& object);

    Player& MoveTo(Vec2 pixel);
    Player& MoveToWorld(Vec2 point) { return MoveTo(ToScreen(point)); }
    Player& ClickAt(Vec2 pixel);
    Player& ClickAtWorld(Vec2 point) { return ClickAt(ToScreen(point)); }
    /// Where the pointer is.
    Player& Click();
    Player& RightClick();
    Player& Drag(Vec2 from, Vec2 to, int frames = 8);
    /// Puts the primary button or the finger down, and lifts it.
    Player& PointerDown();
    Player& PointerUp();
    Player& Scroll(float steps);

    /// A pixel at which the hit test finds the object now.
    static Vec2 PixelOf(SceneObject& object);
    static std::optional<Vec2> TryPixelOf(SceneObject& object);
    static Vec2 ToScreen(Vec2 worldPoint);

    // Single controls, named as in engine/devices/device.h. A key may start with a capital.

    Player& Press(std::string key);
    Player& Hold(std::string key);
    Player& Release(std::string key);
    /// With Ctrl held, as a text field sees it.
    Player& PressWithControl(std::string key);
    Player& Type(std::string text);
    Player& SetMouseButton(std::string button, bool isDown);
    Player& PressPad(std::string button);
    Player& SetPad(std::string control, float value);
    Player& Tilt(const std::string& stick, Vec2 tilt);
    /// One push of the left stick.
    Player& Nudge(Vec2 direction);
    /// These three take no frame, so that several fingers can move together.
    Player& FingerDown(int finger, Vec2 pixel);
    Player& FingerMove(int finger, Vec2 pixel);
    Player& FingerUp(int finger, Vec2 pixel);

    /// Writes build/shots/<name>.png and expects the screens to have no layout fault.
    Player& Screenshot(const std::string& name);

private:
    /// Answers false when the gamepad has to use its cursor for the object.
    bool MoveFocusTo(SceneObject& object);
    void SteerCursorTo(Vec2 pixel);
    void MoveFingerTo(Vec2 pixel);
    void ClickWithFinger();
    void HoldUntilLifted();
    void ScrollIntoView(SceneObject& object);

    Engine* engine = nullptr;
    Hands hands = Hands::Mouse;
    Vec2 fingerPosition;
    bool isFingerDown = false;
    int gamepad = 0;
};

} // namespace gleanwick

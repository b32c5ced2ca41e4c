/*
 * Posts raw device events as the system would, steps the engine, and reads the result from actions
 * named by map and action. Posted events take effect only in a step, so each check follows one.
 * The devices and actions are shared instances that the tests reach through Action and Key.
 */
#include "engine/base/scope_exit.h"
#include "engine/devices/devices.h"
#include "engine/devices/input_actions.h"
#include "engine/devices/system_input.h"
#include "support/engine_test.h"

#include <SDL.h>

namespace gleanwick {
namespace {

class DevicesTest : public EngineTest {
protected:
    static InputAction& Action(std::string_view name) { return InputActions::Instance().Get(name); }
    static void Key(std::string key, float value) {
        Devices::Instance().Post({Devices::KeyboardId, ControlChange{std::move(key), value}});
    }
};

TEST_F(DevicesTest, AClickWithinOneFrameIsAPressAndThenAReleaseEachWhereItHappened) {
    Devices& devices = Devices::Instance();
    devices.Post({Devices::MouseId, PointerMove{{10, 20}}});
    devices.Post({Devices::MouseId, ControlChange{"leftButton", 1}});
    devices.Post({Devices::MouseId, ControlChange{"leftButton", 0}});
    devices.Post({Devices::MouseId, PointerMove{{500, 500}}});
    // The press and the release may not share a frame, or the click would be lost to code that
    // looks once a frame. The release waits for the second step, and the move posted after it for
    // the third, so the release still reads (10, 20).
    Step();
    EXPECT_TRUE(Action("Interface/Click").WasPressedThisFrame());
    Step();
    EXPECT_TRUE(Action("Interface/Click").WasReleasedThisFrame());
    EXPECT_EQ(Action("Interface/Point").Value(), (Vec2{10, 20}));
    Step();
    EXPECT_EQ(Action("Interface/Point").Value(), (Vec2{500, 500}));
}

TEST_F(DevicesTest, ACompositeGivesADirectionAndTypingMutesIt) {
    Key("w", 1);
    Key("a", 1);
    Step();
    EXPECT_EQ(Action("Game/RightStick").Value(), (Vec2{-1, 1}).Normalized());

    Devices::Instance().SetTextEntry(true);
    Key("d", 1);
    Step();
    Devices::Instance().SetTextEntry(false);
    Step();
    // No key was ever released. With w, a and d all counted the value would be (0, 1), so zero
    // shows that neither the keys held before the typing nor the one pressed during it come back.
    EXPECT_EQ(Action("Game/RightStick").Value(), Vec2{});
}

TEST_F(DevicesTest, AKeyHeldWhileItsActionIsSwitchedOnDoesNotPressIt) {
    InputActions::Instance().SetMapEnabled("Game", false);
    Key("r", 1);
    Step();
    InputActions::Instance().SetMapEnabled("Game", true);
    Step();
    EXPECT_FALSE(Action("Game/Option").IsPressed());
}

TEST_F(DevicesTest, OverridesRebindAndSurviveAsTextWhileNonsenseIsSkipped) {
    InputAction& turn = Action("Game/Option");
    // Only the first entry can be used: the others are an index of 9 and a bare number. Saving and
    // loading again must keep the override, so k replaces r.
    turn.LoadBindingOverrides(R"({"bindings":[{"index":0,"path":"<Keyboard>/k"},{"index":9,"path":"x"},7]})");
    turn.LoadBindingOverrides(turn.SaveBindingOverrides());
    Key("r", 1);
    Step();
    EXPECT_FALSE(turn.IsPressed());
    Key("k", 1);
    Step();
    EXPECT_TRUE(turn.IsPressed());

    // Text that is not JSON also clears the override loaded before, and with none left the saved
    // text is empty.
    turn.LoadBindingOverrides("{");
    EXPECT_EQ(turn.SaveBindingOverrides(), "");
}

TEST_F(DevicesTest, FingersTakeTheLowestFreeIndexAndOnlyTheFirstPoints) {
    const auto touch = [this](int id, FingerPhase phase, Vec2 position) {
        Devices::Instance().Post({Devices::TouchscreenId, FingerChange{id, phase, position}});
        Step();
    };
    touch(70, FingerPhase::Down, {1, 1});
    touch(71, FingerPhase::Down, {2, 2});
    EXPECT_EQ(Action("Interface/Point").Value(), (Vec2{1, 1}));
    touch(70, FingerPhase::Up, {1, 1});
    EXPECT_TRUE(Action("Interface/Click").WasReleasedThisFrame());
    touch(72, FingerPhase::Down, {3, 3});
    // The list stays in order of touch while indices are reused: finger 71 moves to the front with
    // its index 1, and finger 72 takes index 0, which finger 70 gave up.
    EXPECT_EQ(Devices::Instance().Fingers().at(0).index, 1);
    EXPECT_EQ(Devices::Instance().Fingers().at(1).index, 0);
}

TEST_F(DevicesTest, ASystemGamepadMayComeAndGoWhileAButtonIsHeld) {
    // Without this hint SDL drops joystick events while no window of the program has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SystemInput::Open();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, 15, 0);
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_TRUE(pad) << SDL_GetError();
    const ScopeExit close([pad] { SDL_JoystickClose(pad); });
    Step();

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, 1);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MIN);
    Step(2);
    EXPECT_TRUE(Action("Game/Option").IsPressed());
    // SDL's vertical axis grows downwards, so its minimum is a stick pushed fully up.
    EXPECT_EQ(Action("Game/RightStick").Value(), (Vec2{0, 1}));

    // The button is never let go, so the loss of the pad itself has to release the action.
    SDL_JoystickDetachVirtual(index);
    Step(2);
    EXPECT_FALSE(Action("Game/Option").IsPressed());
}

} // namespace
} // namespace gleanwick

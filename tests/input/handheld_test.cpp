/*
 * Checks how the game behaves on devices without an ordinary desktop set-up: pinch gestures, the
 * phone and tablet layouts, a captured pointer and the control map given to the platform. The
 * pinch test works on a bare gesture object, while the others start the game and act through
 * player. The mouse test swaps in a fake plugin that reads a shared state, so changing that state
 * between steps is how the test moves the pointer.
 */
#include "engine/canvas/element.h"
#include "engine/devices/devices.h"
#include "engine/render/screen.h"
#include "input/actions/brin_input.h"
#include "input/touch/phone_ui_rescaler.h"
#include "input/touch/touch_gestures.h"
#include "platform/android/input_mapping_service.h"
#include "platform/android/pointer_capture_plugin.h"
#include "support/game_test.h"

namespace gleanwick {
namespace {

using Handheld = GameTest;

// The first distance is only a baseline, so it yields 0. The jump from 100 to 140 comes out as 5
// instead of 40, and the half pixel after it ends the pinch at 0 without a smoothed tail.
TEST(TouchGestures, APinchIsSmoothedAndEndsWhenTheFingersRest) {
    TouchGestures gestures;
    for (const auto& [distance, delta] : {std::pair{100.0f, 0.0f}, {140.0f, 5.0f}, {140.5f, 0.0f}}) {
        gestures.StepPinch(distance, 1.0f / 60);
        EXPECT_FLOAT_EQ(gestures.Pinch(), delta);
    }
}

TEST_F(Handheld, TheLayoutFollowsTheWindowsShapeAndGoesBackExactly) {
    // The boundary is a width of 2.15 times the height, and that value itself already counts as a
    // phone.
    EXPECT_EQ(HandheldLayoutFor({2150, 1000}), DeviceLayout::Phone);
    EXPECT_EQ(HandheldLayoutFor({2149, 1000}), DeviceLayout::Tablet);

    UseTablet();
    StartShop().Use(Hands::Finger);
    const auto rectOf = [](const char* path) { return Element::Of(Player::Find(path)).ScreenRect(); };
    // The second click undoes the first, so each call leaves the storage as it found it and two
    // calls can be compared.
    const auto places = [&] {
        std::vector rects{rectOf("HUD/Menu"), rectOf("Bins")};
        player.Click("Inventory/Storage").Step();
        rects.push_back(rectOf("Bins"));
        player.Click("Inventory/Storage").Step();
        return rects;
    };
    const auto reshape = [&](Vec2i size) {
        Screen::SetResolution(size.x, size.y, Screen::Mode());
        player.Wait(0.3f);
    };
    const std::vector onTablet = places();
    // If the bins did not move on the click, comparing places later would prove little.
    EXPECT_NE(onTablet[1], onTablet[2]);

    // Something in the bin's way, so that the phone layout sends it on a detour.
    Player::Find("PhoneUIRescaler").Get<PhoneUIRescaler>()->checkOverlapsWith = {Element::Of(Player::Find("TopBar"))};
    // Both sizes exceed 2.15 (2.22 and 2.17), so the second change happens within the phone
    // layout. The way back must still restore the tablet's places, not those of the first phone
    // size.
    reshape({2400, 1080});
    reshape({2340, 1080});
    EXPECT_FALSE(Player::Sees("HUD/ShopName"));
    EXPECT_GT(places()[2].min.y, 300);
    reshape(windowSize);
    EXPECT_TRUE(Player::Sees("HUD/ShopName"));
    // Compared without tolerance, so even a small drift from the round trip fails.
    EXPECT_EQ(places(), onTablet);
}

struct Capture {
    Vec2 position;
    bool isLeftHeld = false;
    bool works = true;
};

// Holds a reference to the state, not a copy: later changes by the test show at once, and the
// state has to outlive the plugin.
class FakePlugin : public PointerCapturePlugin {
public:
    explicit FakePlugin(const Capture& state) : capture(state) {}

    void Init() override {}
    bool InitCheck() override { return true; }
    bool InitSuccessCheck() override { return capture.works; }
    float GetMousePosX() override { return capture.position.x; }
    float GetMousePosY() override { return capture.position.y; }
    float GetMouseDeltaX() override { return capture.position.x - before.x; }
    float GetMouseDeltaY() override { return capture.position.y - before.y; }
    float GetMouseScroll() override { return 0; }
    bool GetMouseButtonLeft() override { return capture.isLeftHeld; }
    bool GetMouseButtonRight() override { return false; }
    bool GetMouseButtonMiddle() override { return false; }
    // Deltas are measured from here, so they read zero after this call until the position changes
    // again.
    void FinishFrame() override { before = capture.position; }

private:
    const Capture& capture;
    Vec2 before;
};

using PcEnvironment = GameTest;

TEST_F(PcEnvironment, TheMouseIsReplacedOnlyWhileItIsCaptured) {
    // Static, so that the factory lambda can name it without capturing and the plugin's reference
    // stays valid after the test body.
    static Capture capture;
    capture = {.position = {300, 80}};
    Boot();
    *PointerCapturePlugin::Create = [] { return std::make_unique<FakePlugin>(capture); };
    player.WaitFor("MainMenu").Wait(2);
    EXPECT_FALSE(Devices::Instance().Find(Devices::MouseId));
    // The plugin counts y from the top and the game from the bottom: 1080 - 80 = 1000.
    EXPECT_EQ(BrinInput::MousePosition(), (Vec2{300, 1000}));

    EXPECT_TRUE(player.Tilt("leftStick", {0.15f, 0}).Sees("CapturedCursor"));
    EXPECT_FALSE(player.Tilt("leftStick", {0.25f, 0}).Sees("CapturedCursor"));
    // A button that stays down counts once, so the mouse takes over again while it is held.
    player.Tilt("leftStick", {}).SetPad("buttonWest", 1).Step(2);
    capture.position += Vec2{1, 0};
    EXPECT_TRUE(player.Step(2).Sees("CapturedCursor"));
    // Releasing and pressing again makes a new press, which hands control back to the gamepad.
    EXPECT_FALSE(player.SetPad("buttonWest", 0).SetPad("buttonWest", 1).Step(2).Sees("CapturedCursor"));
    player.SetPad("buttonWest", 0);
    capture.position += Vec2{1, 0};
    const Vec2 button = Player::PixelOf(player.Tilt("leftStick", {}).Find("MainMenu/Settings"));
    capture.position = {button.x, 1080 - button.y};
    // Two frames held and two released make up one click on the button.
    for (const bool isHeld : {true, false}) {
        capture.isLeftHeld = isHeld;
        player.Step(2);
    }
    EXPECT_TRUE(Player::Sees("Settings/audio"));

    capture.works = false;
    EXPECT_FALSE(player.Step(2).Click("Settings/audio").Sees("Settings/general"));
}

TEST_F(PcEnvironment, TheControlsAreDescribedToItsOverlay) {
    Launch();
    const InputMappingService& service = InputMappingService::Client();
    // Asserted because the lines below dereference both.
    ASSERT_TRUE(service.Map() && service.Context());
    EXPECT_EQ(service.Map()->reservedControls.at(0).keyCodes, std::vector{111});
    EXPECT_EQ(service.Context()->activeGroups.at(2).actions.at(0).identifier.id, 18);
}

} // namespace
} // namespace gleanwick

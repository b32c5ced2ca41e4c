/*
 * Runs a started shop and feeds it keys, mouse, gamepad and touch through player, then reads the
 * outcome from BrinInput, the canvas selection, the hints or the camera. The tests cover which
 * device counts as in use, who receives a press, how focus passes between stacked windows, and how
 * the camera zooms, pans and keeps to its limits. The selection colour test at the end needs no
 * game. Many checks depend on frames having passed, so the Step and Wait calls between input and
 * expectation are part of what is tested.
 */
#include "core/persistence/game_settings.h"
#include "core/state/state_manager.h"
#include "engine/canvas/canvas_events.h"
#include "engine/devices/devices.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "floor/grid/grid_settings.h"
#include "input/actions/brin_input.h"
#include "input/camera/camera_movement.h"
#include "input/navigation/navigation_group.h"
#include "input/navigation/register_button.h"
#include "input/navigation/virtual_cursor.h"
#include "input/selection/selection_manager.h"
#include "items/boxes/box_renderer.h"
#include "items/boxes/item_box.h"
#include "localisation/terms/locale.h"
#include "support/game_test.h"
#include "support/goods.h"
#include "ui/controls/widgets.h"

namespace gleanwick {
namespace {

using testing::ElementsAre;

// Trackable as well, so that the fixture can be given as the owner of the click handlers it
// registers.
class InputTest : public GameTest, public Trackable {
protected:
    void SetUp() override { StartShop(); }

    static Vec2 CameraPosition() { return Game().gameCam->Object().Position(); }
    // Empty when nothing is selected, so comparing it with a name fails cleanly instead of
    // dereferencing null.
    static std::string Selected() { return CanvasEvents::Selected() ? CanvasEvents::Selected()->Object().name : ""; }

    // The buttons are called after the window, as in LowerTop and LowerBottom, and a click records
    // that same name in clicks. The handler copies name and title because it runs long after both
    // references have ended.
    SceneObject& OpenWindow(const std::string& name) {
        const auto button = [&](const std::string& title) {
            return Button(name + title, Label().Showing(title)).OnClick(this, [=, this] {
                clicks.push_back(name + title);
            });
        };
        return Dialog(name, Column(button("Top"), button("Bottom")))
            .OnCanvas(CanvasOrder::Popups)
            .Build(Scenes::ActiveRoot());
    }

    std::vector<std::string> clicks;
};

// Both readers ask for the same action in every Update, yet the one added first gets both presses
// and the other none: reading a press uses it up. An unknown action reads as not pressed.
TEST_F(InputTest, APressGoesToItsFirstReaderOnly) {
    class Reader : public Component {
    public:
        int presses = 0;

    private:
        void Update() override { presses += BrinInput::KeyDown("Interface/NextLine"); }
    };
    const Reader& first = Scenes::ActiveRoot().Add<Reader>();
    const Reader& second = Scenes::ActiveRoot().Add<Reader>();
    player.Press("Enter").Press("Enter");
    EXPECT_EQ(first.presses, 2);
    EXPECT_EQ(second.presses, 0);
    EXPECT_FALSE(BrinInput::KeyDown("No/Such"));
}

TEST_F(InputTest, TheInputTypeFollowsDeliberateUseOnly) {
    // A tilt of 0.4 is too slight to change the input type, while 0.6 is enough.
    player.Tilt("leftStick", {0.4f, 0});
    EXPECT_TRUE(BrinInput::IsMouseKeyboard());
    player.Tilt("leftStick", {0.6f, 0}).Tilt("leftStick", {}).Press("x");
    EXPECT_TRUE(BrinInput::IsGamePad()) << "a key right after a gamepad event";
    // The wait moves past the short time in which a key after a gamepad event is ignored, so that
    // the mouse actions are judged on their own.
    player.Wait(0.2f).MoveTo({300, 300}).Scroll(-1).PressPad("buttonSouth").Wait(0.2f);
    EXPECT_TRUE(BrinInput::IsGamePad()) << "moving the mouse, its wheel downwards, and the cursor's own click";

    // Noted while the gamepad is in use. The key press then switches to the mouse, which must take
    // over at this very spot.
    const Vec2 cursor = BrinInput::CursorPosition();
    player.Press("x");
    EXPECT_TRUE(BrinInput::IsMouseKeyboard());
    EXPECT_EQ(BrinInput::CursorPosition(), cursor);

    player.MoveTo({700, 700}).FingerDown(0, {900, 5}).Step().FingerUp(0, {900, 5}).Step();
    EXPECT_TRUE(BrinInput::IsTouchscreen());
    player.Press("x");
    // The finger touched at (900, 5), but the mouse is still where it was left before the touch.
    EXPECT_EQ(BrinInput::CursorPosition(), (Vec2{700, 700})) << "only leaving the gamepad warps the mouse";
}

TEST_F(InputTest, GlyphsFollowTheDevice) {
    EXPECT_EQ(BrinInput::TryGetGlyph("Game/Option").Name(), "glyphs/key_r");
    EXPECT_FALSE(BrinInput::TryGetGlyph("Game/RightStick")) << "a composite has none";
    // ArcadeStick belongs to none of the known families and falls back to the general pad
    // pictures; DualSenseGamepad, for instance, gives glyphs/playstation_north.
    for (const auto& [layout, glyph] : {std::pair{"XInputController", "xbox"},
                                        {"DualSenseGamepad", "playstation"},
                                        {"SwitchProController", "switch"},
                                        {"ArcadeStick", "pad"}}) {
        player.PlugIn(layout).Use(Hands::Gamepad);
        EXPECT_EQ(BrinInput::TryGetGlyph("Game/Option").Name(), fmt::format("glyphs/{}_north", glyph));
    }
}

TEST_F(InputTest, AGlyphPlaceholderBecomesThePictureOfTheDeviceInUse) {
    Handle<Locale> hint;
    Label().Named("Sweep").As(hint).Build(Scenes::ActiveRoot());
    hint->replaceInputButtons = true;
    // Ties the placeholder Button in the text to an action, whose picture is then looked up for
    // the current device.
    hint->inputMappings = {{"Button", "Interface/RightClick"}};
    for (const auto& [hands, glyph] : {std::pair{Hands::Mouse, "mouse_right"}, {Hands::Gamepad, "xbox_west"}}) {
        player.Use(hands);
        // Set again after each change of device, so the text is built with the new glyph.
        hint->SetTerm("Game/TrashCanUse");
        EXPECT_THAT(Player::TextOf("Sweep"), testing::StartsWith(fmt::format("<sprite name=glyphs/{}>", glyph)));
    }
}

TEST_F(InputTest, TheVirtualCursorHasADeadZoneASpeedAndLimits) {
    player.MoveTo({960, 1070}).Use(Hands::Gamepad);
    VirtualCursor& cursor = BrinInput::GetVirtualCursor();
    cursor.ChangeSpeedSettingsMultiplier(0.25f);
    player.Tilt("leftStick", {0.14f, 0}).Wait(1);
    // The virtual cursor is at the middle of the screen, not at the mouse's height of 1070, and a
    // tilt of 0.14 does not move it even over a whole second.
    EXPECT_EQ(BrinInput::CursorPosition(), (Vec2{960, 540}));

    player.SetPad("rightShoulder", 1).Tilt("leftStick", {1, 0}).Step(31);
    // The expected way is 800 * 0.2 * 2 = 320 pixels, which puts x at 1280.
    EXPECT_NEAR(BrinInput::CursorPosition().x, 960 + 800 * 0.2f * 2, 0.1f);
    player.Tilt("leftStick", {1, -1}).Wait(10);
    // Ten seconds are ample to reach the corner, where the cursor stops 16 pixels inside the 1920
    // pixel wide screen: 1920 - 16 = 1904.
    EXPECT_EQ(BrinInput::CursorPosition(), (Vec2{1904, 16}));
}

TEST_F(InputTest, WindowsStackTheirFocusAndHandItBackToTheCursor) {
    player.Use(Hands::Gamepad);
    SceneObject& lower = OpenWindow("Lower");
    // One nudge down leads to LowerBottom, the selection that has to return once the upper window
    // is gone.
    player.Step(2).Nudge({0, -1});
    EXPECT_FALSE(BrinInput::IsVirtualMouseActive());

    SceneObject& upper = OpenWindow("Upper");
    player.Step().Nudge({0, -1}).Nudge({0, -1}).PressPad("buttonSouth");
    upper.SetActive(false);
    EXPECT_EQ(Selected(), "LowerBottom");

    // While enabled, the shortcut takes the button press and the selected button does not see it.
    // Once disabled, the same press reaches LowerBottom again, which gives the order expected in
    // clicks.
    auto& shortcut = lower.Add<RegisterButtonWhenActive>("Interface/Accept");
    shortcut.callback.AddUnowned([this] { clicks.emplace_back("Shortcut"); });
    player.PressPad("buttonSouth");
    shortcut.SetEnabled(false);
    player.PressPad("buttonSouth");
    EXPECT_THAT(clicks, ElementsAre("UpperBottom", "Shortcut", "LowerBottom"));

    // With no window left the focus has nowhere to go, and a frame later the gamepad moves the
    // cursor again.
    lower.Destroy();
    player.Step();
    EXPECT_TRUE(BrinInput::IsVirtualMouseActive());
}

TEST_F(InputTest, AWindowsShortcutsRestUnderAPopupAndTheHandPointsAtTheFocus) {
    Dialog("Tabbed", Button("Next", "General/Yes").Shortcut("Interface/NextTab").OnClick(this, [this] {
        clicks.emplace_back("Next");
    })).Build(Scenes::ActiveRoot());
    player.Use(Hands::Gamepad).PressPad("rightShoulder");
    OpenWindow("Popup");
    player.Step().PressPad("rightShoulder").Nudge({0, -1}).Wait(1);
    // The second shoulder press came while the popup was on top, so it added no further entry.
    EXPECT_THAT(clicks, ElementsAre("Next"));

    const Rect button = Element::Of(Player::Find("PopupBottom")).ScreenRect();
    const Rect hand = Element::Of(Player::Find("SelectedElementPointer/Hand")).ScreenRect();
    // The hand's right edge ends 16 pixels left of the button, with both centres at the same
    // height. The wait above gives it time to get there.
    EXPECT_LT(Distance({hand.max.x + 16, hand.Center().y}, {button.min.x, button.Center().y}), 1);
    EXPECT_FALSE(player.Use(Hands::Mouse).Step().Sees("SelectedElementPointer/Hand"));
}

TEST_F(InputTest, AtTheScreensLeftEdgeTheHandRestsOnTheControl) {
    player.Use(Hands::Gamepad).PressPad("dpad/right").Wait(1);
    ASSERT_EQ(Selected(), "Slot1");
    const Rect slot = Element::Of(Player::Find("Slot1")).ScreenRect();
    const Rect hand = Element::Of(Player::Find("SelectedElementPointer/Hand")).ScreenRect();
    EXPECT_GE(hand.min.x, 0);
    // There is no room to the left of the first slot, so the hand is centred on the slot's left
    // edge instead of leaving the screen.
    EXPECT_NEAR(hand.Center().x, slot.min.x, 1);
}

TEST_F(InputTest, TheHintsFollowWhatIsHoveredAndCarriedAndTheDevice) {
    const auto box = Goods::Deliver({"teapot", "radio"});
    player.Step().PointAt(box->renderer->Object()).Step();
    EXPECT_TRUE(Player::Sees("Hints/TakeItem") && Player::Sees("Hints/DragBox"));
    EXPECT_FALSE(Player::Sees("Hints/Rotate") || Player::Sees("Hints/CursorSpeed"));
    // The click picks the item up, so the hints for taking give way to those for carrying.
    player.Click().Step();
    EXPECT_TRUE(Player::Sees("Hints/Rotate"));
    EXPECT_FALSE(Player::Sees("Hints/TakeItem") || Player::Sees("Hints/DragBox"));

    EXPECT_TRUE(player.Use(Hands::Gamepad).Sees("Hints/CursorSpeed"));
    GameSettings::Instance().general.ShowControlHints = false;
    EXPECT_FALSE(player.PressPad("buttonEast").Step().Sees("ControlHints/Hints"));
}

TEST_F(InputTest, TheCameraZoomsAroundThePointerFollowsADragAndIsSaved) {
    const Vec2 pointer{1200, 700};
    // The world point under the pointer. Zooming has to keep it on the same pixel, and dragging
    // has to carry it along.
    const Vec2 anchor = Game().gameCam->ScreenToWorldPoint(pointer);
    const float startZoom = Game().cameraMovement->Zoom();
    player.MoveTo(pointer).Scroll(1);
    EXPECT_LT(Game().cameraMovement->Zoom(), startZoom);
    EXPECT_LT(Distance(Player::ToScreen(anchor), pointer), 0.1f);

    player.SetMouseButton("middleButton", true).MoveTo({1000, 800}).SetMouseButton("middleButton", false);
    // The button is already up, so this move must not pan: the anchor stays at (1000, 800).
    player.MoveTo({900, 500});
    EXPECT_LT(Distance(Player::ToScreen(anchor), {1000, 800}), 0.1f);

    player.Hold("d").Wait(8).Release("d").Press("q");
    // A step to the right is clamped back to the present position, so the camera is at its limit.
    // Saving from there, after a zoom key, checks values that differ from the starting ones.
    EXPECT_LT(Distance(Game().cameraMovement->Clamped(CameraPosition() + Vec2{1, 0}), CameraPosition()), 0.01f)
        << "at the edge";
    const Vec2 position = CameraPosition();
    const float zoom = Game().cameraMovement->Zoom();
    // The position and zoom were copied beforehand, because the camera is looked up afresh after
    // loading.
    SaveAndReload();
    EXPECT_LT(Distance(CameraPosition(), position), 0.01f);
    EXPECT_FLOAT_EQ(Game().cameraMovement->Zoom(), zoom);
}

// Into the designer's rectangle; the hold over the rooms holds the view where it is, and pulls nothing back.
TEST_F(InputTest, AFocusBeyondTheLimitsIsReachedAndThenPulledBack) {
    const CameraMovement& camera = *Game().cameraMovement;
    Game().cameraMovement->Focus(Vec2{500, 10});
    player.WaitUntil([] { return !Game().cameraMovement->IsFocusing(); });
    // The focus itself ignores the limits and arrives exactly. Only the next frame pulls x back to
    // the maximum, while y, being within range, stays at 10.
    EXPECT_EQ(CameraPosition(), (Vec2{500, 10}));
    player.Step();
    EXPECT_EQ(CameraPosition(), (Vec2{camera.maxCameraPosition.x, 10}));
    EXPECT_NE(CameraPosition(), camera.Clamped(CameraPosition())) << "beyond the rooms";

    // Still outside what Clamped allows, yet further frames must not make the camera creep towards
    // the rooms.
    player.Step(8);
    EXPECT_EQ(CameraPosition(), (Vec2{camera.maxCameraPosition.x, 10}));

    // The player pans back towards the rooms from there.
    player.Hold("a").Step(4).Release("a");
    EXPECT_LT(CameraPosition().x, camera.maxCameraPosition.x - 0.1f);
}

TEST_F(InputTest, AFocusOnACellEndsOverItsMiddle) {
    for (const Vec2i cell : {Vec2i{12, 20}, Vec2i{15, 16}}) {
        Game().cameraMovement->Focus(cell);
        // The extra step gives the limits a chance to act, so the test also shows that these cells
        // are not pulled away.
        player.WaitUntil([] { return !Game().cameraMovement->IsFocusing(); }).Step();
        EXPECT_LT(Distance(CameraPosition(), GridSettings::Furniture().CellToWorldCenter(cell)), 0.001f)
            << cell.x << ", " << cell.y;
    }
}

TEST_F(InputTest, TheScreenEdgeBandsAreWiderOnTheRightAndAtTheBottom) {
    BrinInput::Instance().ToogleScreenEdgeCameraMov(true);
    // With y counted upwards on a 1920 by 1080 screen, 22 pixels from the right and 24 from the
    // bottom are inside the bands, whereas 22 from the left and the top are not, and 19 are. Away
    // from all bands there is no direction at all.
    const std::pair<Vec2, std::optional<Vec2>> cases[]{
        {{1898, 500}, Vec2{1, 0}}, {{19, 24}, Vec2{-1, -1}}, {{22, 1058}, std::nullopt}, {{500, 1061}, Vec2{0, 1}}};
    for (const auto& [pointer, direction] : cases) {
        player.MoveTo(pointer);
        EXPECT_EQ(BrinInput::Instance().CheckForCursorOnScreenEdge(), direction) << pointer.x << ", " << pointer.y;
    }
}

TEST(SelectionColours, AreUniqueAndComeBackOnlyFromTheirOwner) {
    struct Thing final : IClickable, Trackable {
        void Click(Vec2) override {}
        void RightClick(Vec2) override {}
        void MouseEnter() override {}
        void MouseExit() override {}
    } owner, stranger;

    SelectionManager selection;
    const Color32 first = selection.GetNextID();
    EXPECT_EQ(first, (Color32{125, 10, 0, 255}));
    selection.Set(first, owner);
    // Has no effect, since the stranger does not own the colour.
    selection.Unset(first, &stranger);

    // Starts with the first colour, so handing it out again while it is owned would fail the loop
    // as well.
    std::unordered_set<Color32> seen{first};
    for (int i = 0; i < 128; ++i) {
        EXPECT_TRUE(seen.insert(selection.GetNextID()).second);
    }
    selection.Unset(first, &owner);
    // A colour given back is used again before a new one is made.
    EXPECT_EQ(selection.GetNextID(), first);
}

} // namespace
} // namespace gleanwick

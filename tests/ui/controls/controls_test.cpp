/*
 * Builds small screens of canvas controls, works them with the simulated player, and checks what
 * the controls did, where they lie or what the screenshot shows. Show puts the widgets on the
 * stage, and the buttons made by Key note their name in heard when clicked, so the order of its
 * entries is the order of events. Many tests switch hands halfway, because mouse, finger and
 * gamepad reach the same control by different routes.
 */
#include "core/lifecycle/game_manager.h"
#include "engine/canvas/canvas_events.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "engine/render/graphics.h"
#include "input/actions/brin_input.h"
#include "support/log_watch.h"
#include "support/screen_test.h"
#include "ui/controls/brindlewood_dropdown.h"
#include "ui/controls/brindlewood_scroll_rect.h"
#include "ui/controls/brindlewood_slider.h"
#include "ui/controls/button_events.h"
#include "ui/controls/generic_popup.h"
#include "ui/controls/screen_fit.h"
#include "ui/controls/scroll_helpers.h"
#include "ui/controls/show_when.h"
#include "ui/controls/ui_helpers.h"
#include "ui/screens/fullscreen_fade.h"
#include "ui/screens/settings/settings_ui_int_field.h"

namespace gleanwick {
namespace {

using testing::ElementsAre;

class Controls : public ScreenTest {
protected:
    Widget Key(const std::string& name) { return Button(name, Stack()).Size(100).OnClick(&listener, Note(name)); }

    std::vector<Widget> Keys(int count) {
        std::vector<Widget> keys;
        for (int i = 0; i < count; ++i)
            keys.push_back(Key(std::to_string(i)));
        return keys;
    }

    static Selectable& Control(std::string_view path) { return *Player::Find(path).Get<Selectable>(); }
    static Vec2 Middle(std::string_view path) { return RectOf(path).Center(); }
};

TEST_F(Controls, ATemplateLeavesTheSceneWhenItWakesAndADiagnosticTellsTheControlsOfItsAction) {
    SceneObject& shown = Show(Column(Widget("Template").Add<RemoveSceneObject>(), Widget("Kept"),
                                     Widget("Diagnostic").Add<ShowInputButton>("Interface/Submit")));
    // The template is switched off and not destroyed: Find still returns it.
    EXPECT_FALSE(shown.Find("Template")->IsActiveSelf());
    EXPECT_TRUE(shown.Find("Kept")->IsActiveSelf());

    const std::string line =
        "Interface/Submit: Gamepad <Gamepad>/buttonSouth; Keyboard&Mouse <Keyboard>/enter; Mouse none";
    EXPECT_EQ(ShowInputButton::Describe("Interface/Submit"), line);
    EXPECT_EQ(ShowInputButton::Describe("Game/Mouse").value_or(""),
              "Game/Mouse: Gamepad none; Keyboard&Mouse <Mouse>/position; Mouse <Mouse>/position");
    EXPECT_FALSE(ShowInputButton::Describe("No/SuchAction"));
    // Frames before this point may have logged the line already, so only the growth is compared:
    // three frames, three more lines.
    const size_t before = LoggedLines(line).size();
    player.Step(3);
    EXPECT_EQ(LoggedLines(line).size(), before + 3) << "every frame";
}

// A text with a range of sizes is drawn as large as its room allows, and its lines close up before it shrinks.
TEST_F(Controls, ATextGrowsIntoItsRoomAndClosesUpBeforeItShrinks) {
    // The width of the letters tells their size, whatever the spacing of the lines.
    const auto inkWidth = [&](const std::function<void(Text&)>& set, float boxHeight) {
        // Builds a fresh text for each measurement and steps once so that it is laid out before
        // its ink is read. The old one is destroyed and a frame passes before the next is built.
        Handle<Text> text;
        SceneObject& shown = Show(Column(Label().Showing("one<br>two").FontSize(20).As(text).Size(400, boxHeight)));
        set(*text);
        player.Step();
        const float width = text->InkRect().Width();
        shown.Destroy();
        player.Step();
        return width;
    };
    const float plain = inkWidth([](Text&) {}, 200);
    // The room allows the largest size of the range. Going from 20 to 40 about doubles the width
    // and going from 20 to 10 halves it, so 1.8 and 0.6 leave some play for rounding.
    EXPECT_GT(inkWidth([](Text& text) { text.SetSizeRange(10, 40); }, 200), plain * 1.8f);
    EXPECT_LT(inkWidth([](Text& text) { text.SetSizeRange(5, 10); }, 200), plain * 0.6f);

    // Spaced lines that only fit when they close up again.
    const auto spaced = [](float adjustment) {
        // The extra spacing makes the two lines too tall for a box 52 high. With an adjustment of
        // 0 only smaller letters help; with 60 the whole gap may be taken back, so the letters
        // keep their size.
        return [adjustment](Text& text) {
            text.SetSpacing({.line = 60});
            text.lineSpacingAdjustment = adjustment;
        };
    };
    EXPECT_LT(inkWidth(spaced(0), 52), plain * 0.95f) << "shrunk";
    EXPECT_NEAR(inkWidth(spaced(60), 52), plain, 0.5f) << "closed up at its own size";
}

// Where there is no layer to fade, as in the menus, an object that fades the screen while it is active does nothing.
TEST_F(Controls, AScreenFadeWithNoLayerToFadeDoesNothing) {
    ASSERT_FALSE(Game().fullscreenFade);
    SceneObject& curtain = Show(Column(Widget("Curtain").Add<ScreenFadeOnActive>(), Widget("Kept")));
    // Switched off and on again, so that both changes are made without a layer.
    curtain.Find("Curtain")->SetActive(false);
    curtain.Find("Curtain")->SetActive(true);
    player.Step();
    EXPECT_TRUE(curtain.Find("Kept")->IsActiveSelf());
}

TEST_F(Controls, AClickNeedsPressAndReleaseOnOneUsableControl) {
    // Four ways to be out of use: a disabled button, a button in a group that is not interactable,
    // and one that the pointer passes through, beside two plain ones that must each be pressed and
    // released on the same button.
    Show(Row(Key("A"), Key("B"), Key("Off").Disabled().Add<ButtonEvents>(),
             Stack(Key("Locked")).Edit<Element>([](Element& group) { group.interactable = false; }),
             Key("Ghost").IgnoresPointer())
             .At(Anchors::Center));
    Player::Find("Off").Get<ButtonEvents>()->clickEvent.Add(&listener, Note("clickEvent"));
    // The drag presses A and releases on B, so neither is clicked. The disabled button still
    // raises the clickEvent of its ButtonEvents, which is why that comes first in heard.
    player.Drag(Middle("A"), Middle("B")).ClickAt(Middle("Off")).ClickAt(Middle("Locked"));
    // A locked button does nothing but still covers the world behind it; the ghost does not.
    EXPECT_TRUE(CanvasEvents::IsPointerOverUI());
    player.ClickAt(Middle("Ghost"));
    EXPECT_FALSE(CanvasEvents::IsPointerOverUI());
    player.Click("A").Use(Hands::Finger).Click("B");
    EXPECT_THAT(heard, ElementsAre("clickEvent", "A", "B"));
}

TEST_F(Controls, AButtonMayDestroyItsScreenAndTheClickStaysOffTheWorld) {
    Handle<SceneObject> screen;
    Show(Dialog("Screen", Key("Close").OnClick(&listener, [&] { screen->Destroy(); })).As(screen));
    player.PointAt("Close").PointerDown().PointerUp();
    EXPECT_FALSE(screen);
    // The screen is gone, yet the pointer counts as over the interface for the rest of this click,
    // or the same click would also hit the world behind.
    EXPECT_TRUE(CanvasEvents::IsPointerOverUI());
    player.Step(2);
    EXPECT_FALSE(CanvasEvents::IsPointerOverUI());
}

TEST_F(Controls, ADragCanBeHandedOnAndDropped) {
    Show(Row(Key("Card"), Widget("Icon").Size(10), Key("Day").OnHover(&listener, Note("enter"), Note("exit")))
             .At(Anchors::Center));
    ElementEvents& card = Control("Card").GetElement().Events();
    Element& icon = Element::Of(Player::Find("Icon"));
    card.onDrag.Add(&listener, Note("card dragged"));
    // The card hands the drag to the icon before it begins. From then on begin and end go to the
    // icon, and the card's own onDrag stays silent.
    card.onPotentialDrag.Add(&listener, [&](PointerEvent& pointer) { pointer.dragged = &icon; });
    icon.Events().onBeginDrag.Add(&listener, Note("begin"));
    icon.Events().onEndDrag.Add(&listener, Note("end"));
    Control("Day").GetElement().Events().onDrop.Add(
        &listener, [&](const PointerEvent& pointer) { heard.push_back("drop " + pointer.dragged->Object().name); });
    player.Drag(Middle("Card"), Middle("Day")).MoveTo({});
    // The drop is told before the end of the drag, and the exit comes only with the move away
    // afterwards.
    EXPECT_THAT(heard, ElementsAre("begin", "enter", "drop Icon", "end", "exit"));
}

TEST_F(Controls, AListClipsScrollsAndCoastsWithoutClickingItsRows) {
    Handle<ScrollView> view;
    Show(Scroll(Column(Keys(40))).Size(200, 300).At(Anchors::Center).As(view));
    // Rows are 100 high and the view is 300, so row 4 lies below the frame. Clipped rows must not
    // be found by the pointer.
    EXPECT_EQ(CanvasEvents::HitTest(Middle("4")), nullptr);
    player.MoveTo(Middle("1")).Scroll(-2);
    // One notch of the wheel moves the list by 80.
    EXPECT_EQ(view->Offset().y, 160);
    // Nine notches back reach the top, where the offset stops at 0. Scroll is finished before
    // Middle is evaluated for the drag, so the drag uses the rows' new places. Its four steps are
    // fast enough to leave the list coasting after the release.
    player.Scroll(9).Drag(Middle("1"), Middle("0"), 4);
    const float released = view->Offset().y;
    player.Wait(3);
    EXPECT_GT(view->Offset().y, released + 50);

    const Rect frame = RectOf("Scroll");
    // Takes hold of the bar just inside the right edge and pulls it far below the frame; it stops
    // at its lower end, where the normalized position is 0.
    player.Drag(frame.max - Vec2{5, 30}, {frame.max.x - 5, frame.min.y - 200});
    EXPECT_EQ(view->NormalizedPosition().y, 0);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Controls, AListFollowsTheGamepadJustFarEnough) {
    Handle<ScrollView> view;
    Show(Dialog("List", Scroll(Column(Keys(9))).Size(200, 300).As(view)));
    player.Use(Hands::Gamepad).PointAt("1").Wait(1);
    // Row 1 is already in full view, so the list does not move. Row 5 then comes up only until its
    // lower edge clears the frame by the padding, and row 2 comes down until its upper edge does.
    EXPECT_EQ(view->Offset().y, 0);
    const float padding = view->Content().GetLayout().padding.top;
    player.PointAt("5").Wait(1);
    EXPECT_NEAR(RectOf("5").min.y, RectOf("Scroll").min.y + padding, 0.5f);
    player.PointAt("2").Wait(1);
    EXPECT_NEAR(RectOf("2").max.y, RectOf("Scroll").max.y - padding, 0.5f);
}

TEST_F(Controls, ScrollToSelectionPutsTheNewRowWhereTheOldOneWas) {
    Show(Dialog("List", Scroll(Column(Keys(9))).Size(200, 300).Add<VerticalScrollToSelection>()));
    player.Use(Hands::Gamepad).PointAt("1");
    const Rect before = RectOf("1");
    player.Nudge({0, -1});
    // The list moves by exactly one row, so the selection changes while its place on the screen
    // stays. There is no wait, so it must not glide there.
    EXPECT_EQ(RectOf("2"), before);
}

TEST_F(Controls, TheSearchKeepsToItsGroupAndWrapsOnlyAlongOneAxis) {
    Show(Dialog("Screen", Row(Row(Keys(3)).Add<SelectableGroup>(), Key("Outside"))));
    Selectable& last = Control("2");
    // The group holds only from the inside: Outside may enter it, but the last key does not leave
    // it.
    EXPECT_EQ(last.FindSelectable(NavDirection::Left), &Control("1"));
    EXPECT_EQ(Control("Outside").FindSelectable(NavDirection::Left), &last);
    last.navigation.wrapAround = true;
    // Wrapping has no effect while the search may go in both directions; it needs a mode with a
    // single axis.
    EXPECT_EQ(last.FindSelectable(NavDirection::Right), nullptr);
    last.navigation.mode = NavigationMode::Horizontal;
    EXPECT_EQ(last.FindSelectable(NavDirection::Right), &Control("0"));
    Control("1").navigation.mode = NavigationMode::None;
    // A control with mode None is passed over, so the search goes from 2 straight to 0.
    EXPECT_EQ(last.FindSelectable(NavDirection::Left), &Control("0"));
    // An explicit link is followed even out of the group.
    last.navigation = {.mode = NavigationMode::Explicit, .selectOnRight = &Control("Outside")};
    EXPECT_EQ(last.FindSelectable(NavDirection::Right), &Control("Outside"));
}

TEST_F(Controls, LinksPassOverDisabledControlsAndARingOfThemAnswersNone) {
    Show(Row(Keys(3)));
    // The links run from 0 to 1 to 2 and back to 1. With 1 disabled the search goes on to 2; with
    // both disabled it would circle between them for ever if it did not notice.
    for (const auto& [from, to] : {std::pair{"0", "1"}, {"1", "2"}, {"2", "1"}}) {
        Control(from).navigation = {.mode = NavigationMode::Explicit, .selectOnDown = &Control(to)};
    }
    Control("1").interactable = false;
    EXPECT_EQ(GetNextSelectable(Control("0"), NavDirection::Down), &Control("2"));
    Control("2").interactable = false;
    EXPECT_EQ(GetNextSelectable(Control("0"), NavDirection::Down), nullptr);
}

TEST_F(Controls, AGroupNeverRemembersADestroyedButton) {
    Show(Row(Keys(2)));
    auto& first = *Player::Find("0").Get<GroupButton>();
    auto& fallback = *Player::Find("1").Get<GroupButton>();
    first.buttonGroupID = "tabs";
    // Selecting a button records it as the last used of its group. The record outlives the button,
    // so after the destruction it must answer null or the fallback instead of a dangling pointer.
    first.Select();
    EXPECT_EQ(&BrindlewoodButton::GetLastUsedByGroupID("tabs", fallback), &first);
    first.Object().Destroy();
    EXPECT_EQ(BrindlewoodButton::GetLastUsedByGroupID("tabs"), nullptr);
    EXPECT_EQ(&BrindlewoodButton::GetLastUsedByGroupID("tabs", fallback), &fallback);
}

TEST_F(Controls, ASliderFollowsThePointerAndTheRightStickBeyondItsDeadZone) {
    Handle<Slider> slider;
    Show(Dialog("Screen", SliderBar("Slider", 10, 30).As(slider)));
    player.ClickAt(Middle("Slider"));
    // The middle of a range from 10 to 30 is 20.
    EXPECT_NEAR(slider->Value(), 20, 0.1f);
    // Dragging to the corner of the screen takes the slider to its minimum. A tilt of 0.15 lies in
    // the dead zone and leaves it there; a full tilt then covers about half the range in half a
    // second.
    player.Drag(Middle("Slider"), {});
    player.Use(Hands::Gamepad).Tilt("rightStick", {0.15f, 0}).Wait(0.5f);
    EXPECT_EQ(slider->Value(), 10);
    player.Tilt("rightStick", {1, 0}).Wait(0.5f);
    EXPECT_NEAR(slider->Value(), 20, 1.5f);
}

TEST_F(Controls, AFieldTakesKeysAndTheClipboardAndKeepsThemFromTheGame) {
    Handle<TextField> field;
    Show(Dialog("Screen", InputField("Name", 8).As(field)).OnBack(&listener, Note("back")));
    field->SetText("proposal");
    // Typing replaces the old text, and cutting it puts "Töpf" on the clipboard. After "<" the
    // paste gives "<Töpf"; Home and Delete remove the "<", the next paste fills all eight
    // characters, and the last one finds no room. The limit counts characters, not bytes: the
    // result has ten bytes in UTF-8.
    player.Click("Name").Type("Töpf").PressWithControl("a").PressWithControl("x").Type("<").PressWithControl("v");
    player.Press("Home").Press("Delete").Press("End").PressWithControl("v").PressWithControl("v").Hold("w");
    EXPECT_EQ(field->GetText(), "TöpfTöpf");
    EXPECT_EQ(BrinInput::ReadValue("Game/RightStick"), Vec2{});
    // Escape ends the typing and goes no further, so the dialog's back handler hears nothing.
    player.Release("w").Press("Escape");
    EXPECT_EQ(TextField::Typing(), nullptr);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Controls, BackClosesAnOpenListFirstAndThenOnlyTheTopScreen) {
    Handle<Dropdown> dropdown;
    Show(Dialog("Lower", DropdownList("Choice", {"General/Yes", "General/No"}).As(dropdown))
             .OnBack(&listener, Note("lower")));
    player.Click("Choice").Press("Escape");
    EXPECT_FALSE(dropdown->IsExpanded());
    // A click elsewhere also closes the list. It is then opened again to choose Option1, the
    // second entry, as options count from 0.
    player.Click("Choice").ClickAt({10, 10}).Click("Choice").Click("Option1");
    EXPECT_EQ(Player::TextOf("Choice"), "No");

    auto& popup =
        Scenes::ActiveRoot().AddChild("Popup").Add<GenericPopup>(GenericPopup::Question{"General/Yes", "General/No"});
    // Notes whether the popup is still visible when the answer arrives: the handler runs before it
    // closes.
    popup.onClicked.Add(&listener, [&](PopupAnswer answer) {
        heard.push_back(fmt::format("{} {}", static_cast<int>(answer), Player::Sees("Popup")));
    });
    popup.Show();
    EXPECT_FALSE(Player::Sees("Popup/Price"));
    popup.SetupCosts(250);
    EXPECT_EQ(Player::TextOf("Popup/Price"), "250");
    player.Click("Popup/No");
    popup.Show();
    // Reads the same keys in its own Update and must never see them, because the popup or the
    // dialog has already used up the press.
    struct OtherReader : Component {
        void Update() override {
            EXPECT_FALSE(BrinInput::KeyDown("Interface/Pause") || BrinInput::KeyDown("Interface/Cancel"));
        }
    };
    Scenes::Persistent().Add<OtherReader>();
    // The first press answers the popup, and only the second reaches the dialog beneath it.
    player.Press("Escape").Press("Escape");
    EXPECT_THAT(heard, ElementsAre("1 true", "2 true", "lower"));
}

TEST_F(Controls, ANumberFieldClampsAndRefusesLetters) {
    SceneObject& object =
        SettingsUIIntField::Create("Count", 1, 20, 77).At(Anchors::Center).Build(Scenes::ActiveRoot());
    std::vector<int> values;
    object.Get<SettingsUIIntField>()->OnIntValueChanged.AddUnowned([&](int value) { values.push_back(value); });
    player.Step()
        .Click("Decrease")
        .Click("Number")
        .Type("5")
        .Type("x")
        .Type("0")
        .PressWithControl("a")
        .Press("Delete")
        .Press("Enter");
    // The starting 77 is clamped to 20 and reported in the first frame. Decrease gives 19 and
    // typing gives 5; the x is refused, and 50 is clamped to 20. Emptying the field adds no fifth
    // value, and it shows 20 again after Enter.
    EXPECT_THAT(values, ElementsAre(20, 19, 5, 20));
    EXPECT_EQ(object.GetInChildren<TextField>()->GetText(), "20");
}

TEST_F(Controls, AnObjectHiddenForOneInputTypeComesBack) {
    Show(Stack(Widget("Hint").Add<ShowForInputType>(InputType::Gamepad, InputType::MouseKeyboard)));
    player.Use(Hands::Finger).ClickAt({5, 5});
    // The hint is meant for gamepad and mouse, so a finger hides it. It must still notice the next
    // change of hands while it is hidden.
    EXPECT_FALSE(Player::Sees("Hint"));
    player.Use(Hands::Gamepad);
    EXPECT_TRUE(Player::Sees("Hint"));
    // Only the shape of the screen counts: a ratio of 1.5 matches the width with 0 and a ratio of
    // 1.61 the height with 1.
    EXPECT_EQ(CanvasScalerHelper::MatchFor({1500, 1000}), 0);
    EXPECT_EQ(CanvasScalerHelper::MatchFor({1610, 1000}), 1);
}

TEST_F(Controls, ADialogIsGoneAtOnceButStillEasesOut) {
    // Reads the red of the pixel that the dialog covers at the middle of the screen. The fully
    // shown panel reaches 255 there, so values between that and the empty screen mean that it is
    // still fading.
    const auto brightness = [] { return Graphics::Screenshot().At(960, 540).r; };
    const int empty = brightness();
    SceneObject& dialog = Show(Dialog("Screen", Widget("Space").Size(200)));
    EXPECT_LT(brightness(), 250);
    player.Wait(Theme::AppearSeconds);
    EXPECT_EQ(brightness(), 255);

    dialog.SetActive(false);
    // The pointer passes through as soon as the dialog is switched off, although its picture is
    // drawn until LeaveSeconds are over.
    EXPECT_EQ(CanvasEvents::HitTest({960, 540}), nullptr);
    player.Step();
    EXPECT_THAT(brightness(), testing::AllOf(testing::Gt(empty + 20), testing::Lt(250)));
    player.Wait(Theme::LeaveSeconds);
    EXPECT_EQ(brightness(), empty);
}

} // namespace
} // namespace gleanwick

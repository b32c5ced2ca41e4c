/*
 * Builds small widget trees on a test screen and compares the rectangles they get with sums worked
 * out by hand, then checks which layouts the fault finder reports. Show puts a widget on the
 * screen and RectOf looks an element up by its name. Coordinates start at the bottom left with y
 * upwards, and the numbers assume 1920 by 1080 until a test sets another resolution.
 */
#include "engine/canvas/layout_faults.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/screen.h"
#include "support/screen_test.h"

namespace gleanwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Widget Block(std::string name, float width, float height) {
    return Widget(std::move(name)).Size(width, height);
}

Widget Words(std::string text) {
    return Label().Named("Words").Showing(std::move(text));
}

/// A ground that the pointer passes through, like a hint laid over a screen.
Widget Veil(float width, float height) {
    return Block("Veil", width, height).OnPlate(Theme::Field).IgnoresPointer();
}

class CanvasLayout : public ScreenTest {};

TEST_F(CanvasLayout, RowsColumnsAndGridsPlaceTheirChildren) {
    Show(Column(Row(Block("A", 100, 40), Widget("B").Grow().Height(20), Widget("C").Grow(3).Height(20)).Gap(10),
                Grid(2, Block("D", 50, 30), Block("E", 20, 30), Block("F", 50, 30)).Gap(5).AlignX(Align::Start),
                Wrap(Block("G", 300, 10), Block("H", 300, 10)).Gap(0))
             .Named("All")
             .Gap(0)
             .Padding(20)
             .Width(560)
             .At(Anchors::BottomLeft));
    // Padding leaves 520 of the 560 units. A and two gaps take 120, and B and C share the other
    // 400 as 1 to 3. The heights are 40 for the row, 30 + 5 + 30 for the grid and 2 * 10 for the
    // wrap, since two blocks of 300 do not fit side by side; with the padding that makes 165.
    EXPECT_EQ(RectOf("All"), (Rect{{0, 0}, {560, 165}}));
    EXPECT_EQ(RectOf("A"), (Rect{{20, 105}, {120, 145}}));
    EXPECT_EQ(RectOf("B"), (Rect{{130, 115}, {230, 135}}));
    EXPECT_EQ(RectOf("C").Width(), 300);
    EXPECT_EQ(RectOf("E").Center(), (Vec2{100, 90}));
    EXPECT_EQ(RectOf("F").min, (Vec2{20, 40}));
    EXPECT_EQ(RectOf("H").min, (Vec2{20, 20}));
}

TEST_F(CanvasLayout, FollowsTheTreeTheTextAndTheScreen) {
    SceneObject& row = Show(Row(Block("A", 100, 50), Block("B", 60, 50)).Gap(0).At(Anchors::TopRight, {-30, -30}));
    // The row is 160 wide and stays 30 off both edges: 1920 - 30 - 160 = 1730. Without A it is 60
    // wide, so B moves to 1830.
    EXPECT_EQ(RectOf("A").min, (Vec2{1730, 1000}));
    Player::Find("A").SetAsLastSibling();
    EXPECT_EQ(RectOf("B").min.x, 1730);
    Player::Find("A").SetActive(false);
    EXPECT_EQ(RectOf("B").min.x, 1830);

    Text& text = *Words("a").Build(row.AddChild("Plain")).Get<Text>();
    const float before = RectOf("B").min.x;
    text.SetText("a longer text");
    EXPECT_LT(RectOf("B").min.x, before - 100);
    text.Object().Destroy();

    // The scale becomes 1280 / 1920 = 2/3, so the margin of 30 shows as 20 and B as 40 wide: 1280
    // - 20 - 40 = 1220. The sum holds only with the added text gone.
    Screen::SetResolution(1280, 1024, Screen::Mode());
    EXPECT_NEAR(RectOf("B").min.x, 1220, 0.01f);
    EXPECT_NEAR(RectOf("B").max.y, 1004, 0.01f);
}

TEST_F(CanvasLayout, OnlyWhatChangedIsLaidOutAgain) {
    struct Counter : Graphic {
        int arrangements = 0;
        void Arrange(const Rect& /*content*/) override { ++arrangements; }
    };
    Handle<Counter> counter;
    Handle<Text> text;
    Show(Row(Words("1").As(text), Block("Still", 50, 50).Add<Counter>().As(counter)).At(Anchors::Center));
    text->SetText("1000000");
    counter->Object().SetLocalScale({2, 2});
    player.Step(5);
    // The scale doubles what is shown while the layout size stays 50, so neither it nor the longer
    // text beside it may cause a second Arrange.
    EXPECT_EQ(RectOf("Still").Width(), 100);
    EXPECT_EQ(counter->arrangements, 1);
}

TEST_F(CanvasLayout, TextWrapsThenShrinksAndAScrollViewGivesWay) {
    Handle<ScrollView> view;
    Show(Column(Row(Words("many short words that wrap").Grow(), Block("Fixed", 100, 10)),
                Words("Donaudampfschifffahrt").Named("Long"), Scroll(Block("Tall", 100, 5000)).As(view))
             .Named("All")
             .Width(260)
             .At(Anchors::Center));
    EXPECT_GT(RectOf("Words").Height(), 2 * Theme::TextSize);
    // A single word has nowhere to break, so it shrinks onto one line.
    EXPECT_LT(RectOf("Long").Height(), 2 * Theme::TextSize);
    EXPECT_NEAR(RectOf("All").Height(), 1080 - 2 * Theme::ScreenMargin, 0.01f);
    EXPECT_NEAR(view->MaxOffset().y, 5000 - view->ViewportSize().y, 0.01f);
    EXPECT_THAT(FindLayoutFaults(), ElementsAre());
}

TEST_F(CanvasLayout, AScrollViewShowsItsBarOnlyForMoreThanItsSpacer) {
    Handle<ScrollView> view;
    Show(Scroll(Column(Block("Spacer", 100, 300), Block("Lines", 100, 150))).As(view).Height(400).At(Anchors::Center));
    const auto barWidth = [&] {
        // Setting spacerHeight is a plain assignment, so the layout is marked and redone here
        // before the inset is read.
        view->GetElement().MarkLayoutDirty();
        view->GetElement().UpdateLayout();
        return view->ContentInsets().right;
    };
    EXPECT_GT(barWidth(), 0);
    // All 450 units overflow the height of 400. Less a spacer of 300 only 150 count, and less 10
    // there are still 440.
    view->spacerHeight = 300;
    EXPECT_EQ(barWidth(), 0) << "the lines alone fit";
    view->spacerHeight = 10;
    EXPECT_GT(barWidth(), 0);
}

TEST_F(CanvasLayout, FaultsAreFoundButNotBehindADialog) {
    const Widget button = Button("Low", Words("ok")).At(Anchors::Center);
    const std::pair<Widget, std::string> cases[] = {
        {Words("far too many words for this").Size(60, 30).At(Anchors::Center), "has no room"},
        {Row(Block("Wide", 300, 10)).Width(100).At(Anchors::Center), "spills"},
        {Words("gone").At(Anchors::Right, {40, 0}), "off the screen"},
        {Stack(button, Words("over").At(Anchors::Center)), "lies on"},
        {Stack(Words("a line that is cut").At(Anchors::Center), Veil(60, 60).At(Anchors::Center, {50, 0})), "hides"},
        {Stack(button, Veil(400, 200).At(Anchors::Center)), "hides"},
    };
    for (const auto& [widget, fault] : cases) {
        SceneObject& shown = Show(widget);
        EXPECT_THAT(FindLayoutFaults(), testing::Contains(HasSubstr(fault)));
        shown.Destroy();
    }
    // Three overlaps that are no fault: a button behind a dialog, a badge on its own button, and
    // text covered whole, unlike the partly covered line above.
    Show(Stack(button, Dialog("Top", Button("High", Words("ok")).With(Badge())),
               Stack(Words("wholly hidden").At(Anchors::Top, {0, -40}), Veil(400, 200).At(Anchors::Top))));
    EXPECT_THAT(FindLayoutFaults(), ElementsAre());
}

} // namespace
} // namespace gleanwick

/*
 * Checks the helpers that adapt a screen for phones: rescaling, phone animators, text sizes and
 * matching one element's place to another. The same widgets are built under two fixtures, one that
 * switches to a phone before the screen exists and one that does not, so that the helpers must act
 * on the first and leave the second alone. Expected errors are announced before the screen is
 * shown, because they are logged while it is built.
 */
#include "engine/canvas/element.h"
#include "engine/canvas/text.h"
#include "engine/render/animator.h"
#include "input/touch/handheld_helpers.h"
#include "input/touch/phone_ui_rescaler.h"
#include "support/log_watch.h"
#include "support/screen_test.h"
#include "ui/controls/screen_fit.h"

#include <functional>

namespace gleanwick {
namespace {

// All rescaled widgets start here, so any other position comes from a rescaler.
constexpr Vec2 Place{10, 20};

// One rescaler set-up and what it must lead to on a phone. The PC test uses the same set-ups but
// expects the untouched values.
struct Rescaled {
    const char* name;
    std::function<void(SceneObjectRescaler&)> set;
    Vec2 scale;
    Vec2 position;
    Vec2 pivot;
    float padding;
};

// Scaling and moving each need both values, so a row that sets one of them keeps its scale or
// place. Moved ends at (10 + 30, 20 - 10) = (40, 10). The padding is 0 in the rows that set a
// scale value, even an incomplete one, and 55 in the others.
const Rescaled Rescalings[]{
    {"Scaled", [](auto& r) { r.XScale = 1.5f, r.YScale = 0.5f; }, {1.5f, 0.5f}, Place, Anchors::Center, 0},
    {"HalfScaled", [](auto& r) { r.XScale = 2; }, {1, 1}, Place, Anchors::Center, 0},
    {"Moved", [](auto& r) { r.MoveX = 30, r.MoveY = -10; }, {1, 1}, Place + Vec2{30, -10}, Anchors::Center, 55},
    {"HalfMoved", [](auto& r) { r.MoveY = 5; }, {1, 1}, Place, Anchors::Center, 55},
    {"Pivoted",
     [](auto& r) { r.pivotChange = true, r.selectedPivot = Anchors::TopLeft; },
     {1, 1},
     Place,
     Anchors::TopLeft,
     55},
};

/// Where an animator writes which of its clips plays.
struct Played : Component {
    std::string clip;
};

// Builds a widget whose animator records the clip that it plays. An empty controller is passed on
// as empty, which is the case of a missing phone animator.
Widget Animated(std::string name, AnimatorController phone) {
    return Widget(std::move(name)).Add<Played>().Then([phone](SceneObject& object) {
        Played& played = *object.Get<Played>();
        const auto note = [&played](std::string clip) {
            // The curve's value is ignored. The callback is used just to write down the clip's
            // name while the clip runs.
            return Clip().Float([&played, clip](float) { played.clip = clip; }, {{0, 0}, {0.1f, 1}});
        };
        // The animator must be there before the changer is added, because the changer works on the
        // animator of its own object.
        object.Add<Animator>().AddEntry(note("own"));
        // The wrapper runs the given controller and then adds an entry of its own, so that the
        // recorded name proves that the phone version was taken.
        object.Add<SceneObjectAnimatorChanger>(phone ? [phone, note](Animator& animator) {
            phone(animator);
            animator.AddEntry(note("phone"));
        } : AnimatorController{});
    });
}

class PhoneScreens : public ScreenTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp(), so that the screen is already set up as a phone's.
        UsePhone();
        ScreenTest::SetUp();
    }

    SceneObject& ShowAll() {
        Widget column = Column();
        for (const Rescaled& rescaled : Rescalings) {
            // The callback refers to an element of the table at namespace scope, so it does not
            // depend on the loop still running.
            column.With(Widget(rescaled.name).Size(100).At(Anchors::Center, Place).Then([&](SceneObject& object) {
                rescaled.set(object.Add<SceneObjectRescaler>());
            }));
        }
        return Show(column.With(Animated("Animated", [](Animator&) {})).With(Animated("Unanimated", {})));
    }
};

using PcScreens = ScreenTest;

// A phone animator for an object that has no animator to take it is named as missing, and the screen goes on.
TEST_F(PhoneScreens, APhoneAnimatorWithoutAnAnimatorIsNamedAndChangesNothing) {
    ExpectLoggedError("Still has no animator for its phone animator");
    SceneObject& shown =
        Show(Column(Widget("Still").Add<SceneObjectAnimatorChanger>([](Animator& animator) { animator.AddEntry({}); }),
                    Widget("Beside")));
    // The changer does not create the animator that it misses.
    EXPECT_FALSE(shown.Find("Still")->Get<Animator>());
    player.Step();
    EXPECT_TRUE(shown.Find("Beside")->IsActiveSelf());
}

TEST_F(PhoneScreens, RescalersScaleMoveAndPivotAndNameWhatIsMissing) {
    ExpectLoggedError("Object HalfScaled scaler X or Y value is not set");
    ExpectLoggedError("Object HalfMoved mover X or Y value is not set");
    ExpectLoggedError("Unanimated has phone animator null");
    SceneObject& shown = ShowAll();
    for (const Rescaled& rescaled : Rescalings) {
        SCOPED_TRACE(rescaled.name);
        const Element& element = Element::Of(*shown.Find(rescaled.name));
        EXPECT_EQ(element.Object().LocalScale(), rescaled.scale);
        EXPECT_EQ(element.AnchoredPosition(), rescaled.position);
        EXPECT_EQ(element.GetLayout().pivot, rescaled.pivot);
        EXPECT_EQ(element.hitPadding.left, rescaled.padding);
    }
    // Exactly two, one for each half-filled rescaler. One that leaves a pair out entirely, as
    // Moved does with its scale, is not reported.
    EXPECT_EQ(LoggedErrors("value is not set").size(), 2U);
    // Longer than the clip's 0.1 seconds, so the name has been written by now.
    player.Wait(0.2f);
    EXPECT_EQ(shown.Find("Animated")->Get<Played>()->clip, "phone");
    EXPECT_EQ(shown.Find("Unanimated")->Get<Played>()->clip, "own");
}

TEST_F(PcScreens, RescalersLeaveEverythingAsItIs) {
    Widget column = Column();
    for (const Rescaled& rescaled : Rescalings) {
        column.With(Widget(rescaled.name).Size(100).At(Anchors::Center, Place).Then([&](SceneObject& object) {
            rescaled.set(object.Add<SceneObjectRescaler>());
        }));
    }
    SceneObject& shown = Show(column.With(Animated("Animated", [](Animator&) {})).With(Animated("Unanimated", {})));
    for (const Rescaled& rescaled : Rescalings) {
        const Element& element = Element::Of(*shown.Find(rescaled.name));
        EXPECT_EQ(element.Object().LocalScale(), (Vec2{1, 1})) << rescaled.name;
        EXPECT_EQ(element.AnchoredPosition(), Place) << rescaled.name;
        // The touch padding belongs to the phone as well, so it is 0 here even where the table
        // says 55.
        EXPECT_EQ(element.hitPadding.left, 0) << rescaled.name;
    }
    player.Wait(0.2f);
    EXPECT_EQ(shown.Find("Animated")->Get<Played>()->clip, "own");
}

TEST_F(PhoneScreens, ATextTakesItsSizeRangeAndSpacingForPhones) {
    Handle<Text> hint;
    Handle<Text> custom;
    Show(Column(Paragraph().Showing("Hello").FontSize(26).HandheldFontSize(32).As(hint),
                Label().Showing("Spaced").As(custom).Edit<Text>([](Text& text) {
                    text.SetSpacing({.character = 1, .word = 2, .line = 3, .paragraph = 4});
                    text.lineSpacingAdjustment = 5;
                })));
    EXPECT_EQ(hint->FontSize(), 32);
    // Without a smallest size of its own the text may shrink to six tenths of the phone size: 32 *
    // 0.6 = 19.2.
    EXPECT_FLOAT_EQ(hint->SmallestSize(), 32 * 0.6f);
    EXPECT_FLOAT_EQ(hint->LargestSize(), 32);

    ChangeFontSizeOnMobile copied;
    // Copying reads the spacing from the text into the component, the opposite direction to the
    // one checked below.
    copied.CopyFrom(*custom);
    EXPECT_EQ((std::vector{copied.characterSpacing, copied.wordSpacing, copied.lineSpacing, copied.paragraphSpacing,
                           copied.lineSpacingAdjustment}),
              (std::vector<float>{1, 2, 3, 4, 5}));

    SceneObject& holder = custom->Object();
    // The object is switched off while the component is added and filled in, so that its values
    // are complete when switching it on applies them.
    holder.SetActive(false);
    ChangeFontSizeOnMobile& mobile = holder.Add<ChangeFontSizeOnMobile>();
    mobile.characterSpacing = 6;
    mobile.wordSpacing = 7;
    mobile.lineSpacing = 8;
    mobile.paragraphSpacing = 9;
    mobile.lineSpacingAdjustment = 10;
    mobile.minMobileFontSize = 12;
    holder.SetActive(true);
    EXPECT_EQ(custom->FontSize(), 24);
    // The smallest size that was set replaces the derived one, which would be 24 * 0.6 = 14.4.
    EXPECT_EQ(custom->SmallestSize(), 12);
    EXPECT_EQ(custom->LargestSize(), 24);
    EXPECT_EQ(custom->Spacing(), (TextSpacing{6, 7, 8, 9}));
    EXPECT_EQ(custom->lineSpacingAdjustment, 10);
}

TEST_F(PcScreens, ATextKeepsItsOwnSizeOnAPc) {
    Handle<Text> hint;
    Show(Paragraph().Showing("Hello").FontSize(26).HandheldFontSize(32).As(hint));
    EXPECT_EQ(hint->FontSize(), 26);
    // On a PC the phone size leaves no component behind at all.
    EXPECT_FALSE(hint->Object().Get<ChangeFontSizeOnMobile>());
}

TEST_F(PhoneScreens, MatchedElementsTakeTheReferencesPlaceOnceAndGetTheirOwnBack) {
    SceneObject& shown = Show(Stack(Widget("Reference").Size(80).At(Anchors::TopRight, {-30, -40}),
                                    Widget("First").Size(50).At(Anchors::Center, {5, 6}),
                                    Widget("Second").Size(50).At(Anchors::BottomLeft, {7, 8})));
    Element& reference = Element::Of(*shown.Find("Reference"));
    // A scale other than 1 makes it visible that the scale is taken over along with pivot and
    // position.
    reference.Object().SetLocalScale({1.2f, 1.2f});
    MatchTransform match;
    match.reference = reference;
    // An empty target must be passed over by matching and resetting alike.
    match.targets = {Element::Of(*shown.Find("First")), Element::Of(*shown.Find("Second")), nullptr};
    // Puts scale, pivot and position of each target into one text, so a single comparison covers
    // all six numbers.
    const auto states = [&] {
        std::vector<std::string> found;
        for (const Handle<Element>& target : match.targets) {
            if (!target) continue;
            found.push_back(fmt::format("{} {} {} {} {} {}", target->Object().LocalScale().x,
                                        target->Object().LocalScale().y, target->GetLayout().pivot.x,
                                        target->GetLayout().pivot.y, target->AnchoredPosition().x,
                                        target->AnchoredPosition().y));
        }
        return found;
    };
    const std::vector<std::string> own = states();

    match.MatchTransforms();
    // The second match must not save the places again, or the matched places would replace the
    // targets' own and the reset could not bring those back.
    match.MatchTransforms();
    const std::string matched =
        fmt::format("1.2 1.2 {} {} -30 -40", reference.GetLayout().pivot.x, reference.GetLayout().pivot.y);
    EXPECT_EQ(states(), (std::vector{matched, matched}));
    EXPECT_TRUE(match.IsStateSaved());
    match.ResetTargetTransforms();
    EXPECT_EQ(states(), own) << "the places before the first match";
    EXPECT_FALSE(match.IsStateSaved());
    // With nothing saved any more, another reset must leave the targets where they are.
    match.ResetTargetTransforms();
    EXPECT_EQ(states(), own);
}

} // namespace
} // namespace gleanwick

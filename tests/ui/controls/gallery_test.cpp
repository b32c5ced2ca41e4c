/*
 * Builds a small street scene in the world, lays one panel holding a wide range of widgets over
 * it, and takes screenshots at three resolutions and once more with a gamepad in hand. The scene
 * helpers add objects straight to the root, while the widget helpers only return descriptions that
 * do nothing until Show mounts them. The progress bar is the exception to that one-way flow:
 * Inputs binds it to a handle, and the test sets its fill through that handle after mounting.
 * Apart from a check on the recoloured picture's key colour, the outcome is the screenshots.
 */
#include "engine/canvas/slider.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "floor/rooms/cloud_scroll.h"
#include "support/screen_test.h"

namespace gleanwick {
namespace {

Widget Says(std::string markup) {
    return Label().Showing(std::move(markup));
}

// Pairs the two arrays by position, so the base tone becomes the target and the other two become
// its lighter and darker shades. Only the first source is checked against the picture: one that
// lacks this key fails here.
Material Recoloured(const char* picture, Color target) {
    const Color sources[] = {Palette::Rose, Color::Hex(0xf2b2af), Color::Hex(0xcb7886)};
    const Color targets[] = {target, Palette::Lighter(target), Palette::Darker(target)};
    EXPECT_TRUE(Sprite(picture).HasKey(sources[0].ToColor32()));
    return Material().WithColors(sources, targets);
}

/// Every widget on one panel, over a little scene.
class ShotsGallery : public ScreenTest {
protected:
    static SpriteRenderer& Stand(SceneObject& parent, const char* picture, Vec3 cell, int order = 0) {
        SceneObject& object = parent.AddChild(picture);
        // Isometric projection: a step along x moves right, a step along y moves left, both climb
        // by half a unit, and z lifts straight up. The table's cell {0.8, 1.2, 0} lands at (-0.4,
        // 1.0), the fern's {1.6, 3.4, 0} at (-1.8, 2.5).
        object.SetLocalPosition({cell.x - cell.y, (cell.x + cell.y) / 2 + cell.z});
        return object.Add<SpriteRenderer>(Sprite(picture), order);
    }

    static void BuildScene(SceneObject& root) {
        root.AddChild("Sky").Add<CloudScroll>();
        root.AddChild("Camera").Add<Camera>().Object().SetPosition({10.5f, 6});
        Stand(root, "menu/street", {}, -1);
        // Made front to back: their places sort them.
        Stand(root, "items/teddy_bear", {0.7f, 0.7f, 0});
        SpriteRenderer& table = Stand(root, "furniture/WoodenTable", {0.8f, 1.2f, 0});
        Stand(root, "furniture/PottedFern", {1.6f, 3.4f, 0});

        // The teapots are children with orders 2 and 1. The group keeps those orders inside the
        // table, so that table and teapots sort against the rest of the scene as one piece.
        table.Object().Add<SortingGroup>();
        // Taken from the sprite, so the corner is relative to the table, as the children's
        // positions are. The picture must have at least one surface, since front() on an empty
        // list is undefined.
        const Vec3 top = table.GetSprite().Surfaces().front().corner;
        Stand(table.Object(), "items/teapot", {top.x + 0.4f, top.y + 0.4f, top.z}, 2).SetOutline(Color::White());
        Stand(table.Object(), "items/teapot", {top.x + 1.4f, top.y + 0.4f, top.z}, 1)
            .SetMaterial(Recoloured("items/teapot", Palette::Sky));

        root.AddChild("Words").Add<WorldText>("Text in the world").Object().SetPosition({0, -1.4f});
        Chip().Showing("A canvas in the world").InWorld().Build(root).SetPosition({0, 16.4f});
    }

    // Puts parsed markup beside Literal text, whose tags have to appear as written, and forces the
    // caption onto one line so that shrinking and the ellipsis both show.
    static Widget Texts() {
        return Column(
            Paragraph().Showing(
                "Running text wraps, with <b>bold</b>, <color=red>coloured</color>, <size=130%>large</size> and "
                "<wave>wavy</wave> words, <nobr>12 <sprite name=coin></nobr> and 旧货店 or лавка."),
            Caption()
                .Showing(Literal("<b>Outside text</b> is literal, and one that is much, much too long for its one line "
                                 "first shrinks and then ends in an ellipsis"))
                .MaxLines(1),
            Row(Chip().Showing("Kitchen · 3"), Chip({}, Palette::Lighter(Palette::Rose)).Showing("Porcelain · 2"),
                PriceTag().Showing("1,284"), Spacer(), Pill(PriceTag("ui/heart").Showing("96"))));
    }

    // The first argument of each button is the name the test finds it by: "Hovered" and "Primary"
    // are pointed at later, so renaming them here breaks those steps.
    static Widget Buttons() {
        return Row(Button("Plain", Says("Plain")), Button("Primary", Says("Primary")).Primary().SelectedFirst(),
                   Button("Hovered", Says("Hovered")).Positive(), Button("Off", Says("Disabled")).Primary().Disabled(),
                   IconButton("Mail", "ui/heart").Tint(Palette::Lilac).With(Badge("3")), CloseButton())
            .AlignX(Align::Stretch);
    }

    // Not static, unlike its neighbours, because ProgressBar ties the widget to this fixture's bar
    // handle.
    Widget Inputs() {
        // Used by two icons: the coin gets a second edit that makes its fill run clockwise, while
        // the heart keeps the default fill, so both kinds appear at the same 0.65.
        const auto half = [](Image& image) { image.fillAmount = 0.65f; };
        return Grid(2, Switch("On").With(Says("On")).Edit<Toggle>([](Toggle& toggle) { toggle.SetIsOn(true); }),
                    SliderBar("Slider").Edit<Slider>([](Slider& slider) { slider.SetValue(0.4f); }),
                    Switch("Dead").With(Says("Disabled")).Disabled(),
                    DropdownList("Choice", {"General/Yes", "General/No"}),
                    Row(Icon("ui/coin").Edit<Image>(half).Edit<Image>(
                            [](Image& pie) { pie.fill = ImageFill::Clockwise; }),
                        Icon("ui/heart").Edit<Image>(half), ProgressBar(bar).Grow()),
                    InputField("Field").Edit<TextField>([](TextField& field) { field.SetText("Bits & <Bobs>"); }))
            .Gap(22);
    }

    static Widget Slots() {
        Widget slots = Grid(4);
        for (const Color color : {Palette::Rose, Palette::Gold, Palette::Sage}) {
            // The edit copies the colour, because it may run once the loop variable is gone.
            slots.With(Tile("Slot", Thumbnail(76, "items/teapot").Edit<Image>([=](Image& image) {
                image.material = Recoloured("items/teapot", color);
            })));
        }
        for (const Sprite& icon : Sprite::All("ui/")) {
            // The folder holds pictures of several uses; only those of exactly 48 by 48 go in as
            // icons.
            if (icon.Size() == Vec2{48, 48}) slots.With(Tile("Slot", Icon(std::string(icon.Name()), 56)));
        }
        Widget card =
            Art("ui/cards/keepsakes").Size(330, 250).Edit<Image>([](Image& image) { image.fit = ImageFit::NineSlice; });
        return Row(Scroll(slots).Height(250).Grow(), card);
    }

    // Bound through Inputs and usable only after Show has built the panel.
    Handle<Plate> bar;
};

TEST_F(ShotsGallery, EveryWidgetAtThreeSizes) {
    BuildScene(Scenes::ActiveRoot());
    const auto choose = [](BrindlewoodButton& button) { button.SetChosen(true); };
    Show(Column(Row(Tab("First", Says("Chosen")).Edit<BrindlewoodButton>(choose), Tab("Second", Says("Other")))
                    .Gap(8)
                    .Padding({30, 0}),
                Panel(Column(Title().Showing("Every widget"), Texts(), Divider(), Buttons(), Inputs(), Slots())))
             .Gap(0)
             .Width(920)
             .InCorner(Anchors::Right)
             .Navigable());
    // Has to follow Show, which creates the plate behind the handle.
    bar->fillAmount = 0.7f;
    player.Click("Field");
    // Multiplying before dividing keeps the widths whole: 1280, 3840 and 1920. Ending on 1080
    // means that the gamepad picture below is taken at 1920 by 1080.
    for (const int height : {720, 2160, 1080}) {
        Screen::SetResolution(height * 16 / 9, height, Screen::Mode());
        // Points afresh in each round, since a new resolution moves the button away from where the
        // pointer was; the wait gives the hover effect time to play.
        player.PointAt("Hovered").Wait(0.3f).Screenshot(fmt::format("gallery_{}", height));
    }
    player.Use(Hands::Gamepad).PointAt("Primary").Wait(0.3f).Screenshot("gallery_gamepad");
}

} // namespace
} // namespace gleanwick

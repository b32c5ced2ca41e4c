#include "engine/assets/texture.h"
#include "engine/canvas/element.h"
#include "engine/canvas/image.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace gleanwick {
namespace {

class OnePictureTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Show(Widget("Group")
                 .With({Widget("Back").Size(300, 200).OnPlate(Palette::Sage),
                        Art("items/teddy_bear").Named("Bear").Size(160, 160).At(Anchors::Center, {40, 10}),
                        Label().Named("Words").Showing("Lovely shop").At(Anchors::Bottom, {0, 20})})
                 .Size(300, 200)
                 .At(Anchors::Center, {-200, 50}));
        group = &Element::Of(Player::Find("Group"));
    }

    /// The frame's textures that are as wide as the group, and not as tall, unlike a page of glyphs.
    static std::vector<const Texture*> Pictures() {
        std::vector<const Texture*> found;
        for (const DrawList::Run& run : Graphics::BuildFrame().Runs()) {
            const Texture* texture = run.paint.texture;
            if (texture && texture->Width() >= 300 && texture->Width() > texture->Height()) found.push_back(texture);
        }
        return found;
    }

    /// A screenshot of the group drawn shape by shape, and one of it drawn as one picture.
    std::pair<Bitmap, Bitmap> BothWays() {
        group->isDrawnAsOnePicture = false;
        Bitmap shapes = Graphics::Screenshot();
        group->isDrawnAsOnePicture = true;
        return {std::move(shapes), Graphics::Screenshot()};
    }

    Element* group = nullptr;
};

TEST_F(OnePictureTest, LooksAsItsShapesDoAndIsMadeAgainOnlyWhenTheyDrawDifferently) {
    group->isDrawnAsOnePicture = true;
    ASSERT_EQ(Pictures().size(), 1u) << "all of the group in one picture";
    const Texture* first = Pictures()[0];

    // Its place snaps to whole pixels, where it shows what its shapes show, but for the rounding of the blend.
    group->Object().SetLocalPosition({0.3f, -0.6f});
    EXPECT_EQ(Pictures(), std::vector{first}) << "moved, it is the same picture";
    for (const DrawList::Vertex& corner : Graphics::BuildFrame().Vertices())
        EXPECT_EQ(corner.position, (Vec2{std::round(corner.position.x), std::round(corner.position.y)}));
    group->Object().SetLocalPosition({});
    auto [shapes, picture] = BothWays();
    EXPECT_LE(WorstColourDifference(shapes, picture), 2);

    // A child that looks different makes a new picture, which shows it.
    Player::Find("Group/Bear").Get<Image>()->color = Palette::Rose;
    ASSERT_EQ(Pictures().size(), 1u);
    EXPECT_NE(Pictures()[0], first);
    std::tie(shapes, picture) = BothWays();
    EXPECT_LE(WorstColourDifference(shapes, picture), 2);

    // Too large for one picture, it is drawn shape by shape.
    Element::Of(Player::Find("Group/Back")).EditLayout().width = 2400;
    EXPECT_TRUE(Pictures().empty());
}

// Only the bands of its rows that show something are drawn, each as wide as what shows in it, so that a move of a
// sparse group redraws little more than what it shows, and the window still shows what a whole redraw makes.
TEST_F(OnePictureTest, AMoveOfASparseGroupRedrawsLittleMoreThanWhatShows) {
    group->isDrawnAsOnePicture = false;
    Element& corners =
        Element::Of(Show(Widget("Corners")
                             .With({Art("items/teddy_bear").Size(100, 100).At(Anchors::TopLeft, {50, -50}),
                                    Art("items/teddy_bear").Size(100, 100).At(Anchors::BottomRight, {-50, 50})})
                             .Size(600, 600)
                             .At(Anchors::Center, {300, 0})));
    corners.isDrawnAsOnePicture = true;
    const float scale = corners.ScreenRect().Width() / 600;
    for (int frame = 0; frame < 3; ++frame) {
        player.Step();
        Graphics::ShowFrame();
    }
    corners.Object().SetLocalPosition({0, 2 / scale});
    player.Step();
    Graphics::AnswerInput();
    const Graphics::Shown moved = Graphics::ShowFrame();
    ASSERT_TRUE(moved.isNew);
    int redrawn = 0;
    for (const PixelBox& box : moved.boxes)
        redrawn += box.Area();
    EXPECT_GT(redrawn, 0) << "not drawn whole";
    // The two bears, and the rows beside them in their bands.
    EXPECT_LT(static_cast<float>(redrawn), 600 * 600 * scale * scale / 3);
    EXPECT_TRUE(std::ranges::equal(Graphics::ShownPicture().Pixels(), Graphics::Screenshot().Pixels()));
}

} // namespace
} // namespace gleanwick

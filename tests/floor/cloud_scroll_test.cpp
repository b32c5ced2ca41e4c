#include "engine/assets/picture.h"
#include "engine/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "floor/rooms/cloud_scroll.h"
#include "support/engine_test.h"

namespace gleanwick {
namespace {

class Clouds : public EngineTest {};

// The clouds move on the beat alone, eight times a second and all at once, so that a whole redraw between two beats
// shows the sky of the last one, and the window has a picture of each beat and none between.
TEST_F(Clouds, MoveOnTheBeatAloneAndTheWindowShowsEachBeat) {
    Screen::SetResolution(1280, 720, FullScreenMode::Windowed);
    Root().AddChild("Camera").Add<Camera>();
    Root().AddChild("Sky").Add<CloudScroll>();
    Step();
    const auto shown = [] {
        const Bitmap shot = Graphics::Screenshot();
        return std::vector(shot.Pixels().begin(), shot.Pixels().end());
    };
    // The first pictures bring in what the atlas put off.
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        Graphics::ShowFrame();
    }
    std::vector<Color32> before = shown();
    int skies = 0;
    for (int frame = 0; frame < 2 * 64; ++frame) {
        Step();
        const Graphics::Shown frameShown = Graphics::ShowFrame();
        const bool isNew = frameShown.isNew;
        std::vector<Color32> now = shown();
        const bool moved = now != before;
        skies += moved ? 1 : 0;
        EXPECT_EQ(isNew, moved) << "frame " << frame;
        // Each box draws the sky under the clouds apart, without the texture and the blending that they need.
        if (isNew) EXPECT_GE(frameShown.drawCalls, 2 * std::ssize(frameShown.boxes)) << "frame " << frame;
        // The next beat is an eighth of a second away, and nothing else moves.
        EXPECT_GT(frameShown.rest, std::chrono::milliseconds(isNew ? 100 : 0)) << "frame " << frame;
        before = std::move(now);
    }
    EXPECT_GE(skies, 2 * 7);
    EXPECT_LE(skies, 2 * 8);
}

// Something else that moves in every frame makes a picture in every frame, and a frame that answers input shows every
// change at once: still the sky in it moves on the beat alone, and the window's picture is what a whole redraw makes.
TEST_F(Clouds, GoOnTheBeatWhileSomethingElseMakesAPictureInEveryFrame) {
    Screen::SetResolution(1280, 720, FullScreenMode::Windowed);
    Root().AddChild("Camera").Add<Camera>();
    Root().AddChild("Sky").Add<CloudScroll>();
    auto& runner = Root().AddChild("Runner").Add<SpriteRenderer>(
        Sprite(std::make_shared<Texture>(Bitmap(16, 16, {255, 0, 0, 255}))));
    for (const bool answersInput : {false, true}) {
        SCOPED_TRACE(answersInput ? "answering input" : "without input");
        Step();
        Graphics::ShowFrame();
        // The upper rows, where the clouds are and the runner is not.
        const auto sky = [] {
            const Bitmap shown = Graphics::ShownPicture();
            return std::vector(shown.Pixels().begin(), shown.Pixels().begin() + shown.Width() * shown.Height() * 2 / 5);
        };
        std::vector<Color32> before = sky();
        int pictures = 0;
        int skies = 0;
        for (int frame = 0; frame < 2 * 64; ++frame) {
            runner.Object().SetPosition({static_cast<float>(frame % 40) * 0.2f - 4, -4});
            Step();
            if (answersInput) Graphics::AnswerInput();
            pictures += Graphics::ShowFrame().isNew ? 1 : 0;
            std::vector<Color32> now = sky();
            skies += now != before ? 1 : 0;
            before = std::move(now);
            if (answersInput && frame % 5 == 0) {
                EXPECT_TRUE(std::ranges::equal(Graphics::ShownPicture().Pixels(), Graphics::Screenshot().Pixels()))
                    << "frame " << frame;
            }
        }
        EXPECT_GE(pictures, 2 * 60);
        EXPECT_GE(skies, 2 * 7);
        EXPECT_LE(skies, 2 * 8);
    }
}

// Where a wall stands in front of the sky, the clouds' drift behind it changes nothing that shows: only the sky below
// its slanting edge is drawn anew, and the window's picture is still what a whole redraw makes.
TEST_F(Clouds, BehindAWallAreDrawnOnlyWhereTheyShow) {
    Screen::SetResolution(1280, 720, FullScreenMode::Windowed);
    const Camera& camera = Root().AddChild("Camera").Add<Camera>();
    Root().AddChild("Sky").Add<CloudScroll>();
    const Sprite paint("paint/Linoleum");
    ASSERT_TRUE(paint.GetPicture() && paint.GetPicture()->isOpaque);
    // Wider than the view, and taller, with its foot rising from the left to the right as a shop's back wall does: one
    // tile of the paint, stretched.
    auto& wall = Root().AddChild("Wall").Add<SpriteRenderer>(paint);
    const Vec2 foot{-20, -4};
    const Vec2 rise{1, 0.2f};
    const Vec2 tile = paint.Bounds().Size();
    wall.Object().SetPosition(foot);
    wall.SetPlane({rise * (40 / tile.x), {0, 40 / tile.y}, tile, {}});
    // How far a pixel lies above the wall's foot, in rows.
    const auto aboveFoot = [&](Vec2 pixel) {
        const Vec2 left = camera.WorldToScreenPoint(foot);
        const Vec2 right = camera.WorldToScreenPoint(foot + rise * 40);
        return pixel.y - (left.y + (pixel.x - left.x) * (right.y - left.y) / (right.x - left.x));
    };
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        Graphics::ShowFrame();
    }
    int pictures = 0;
    std::int64_t drawn = 0;
    std::int64_t hidden = 0;
    for (int frame = 0; frame < 4 * 64; ++frame) {
        Step();
        const Graphics::Shown shown = Graphics::ShowFrame();
        if (!shown.isNew) continue;
        ++pictures;
        for (const PixelBox& box : shown.boxes) {
            drawn += box.Area();
            // Pixels well above the foot, beyond a strip of rows that the edge crosses.
            for (int y = box.min.y; y < box.max.y; ++y) {
                for (int x = box.min.x; x < box.max.x; ++x)
                    hidden += aboveFoot({x + 0.5f, y + 0.5f}) > 20 ? 1 : 0;
            }
        }
        if (pictures % 4 == 1) {
            EXPECT_TRUE(std::ranges::equal(Graphics::ShownPicture().Pixels(), Graphics::Screenshot().Pixels()))
                << "frame " << frame;
        }
    }
    EXPECT_GE(pictures, 4 * 6) << "the clouds below the wall's foot drift on";
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(hidden, 0) << "of " << drawn << " pixels drawn";
    EXPECT_TRUE(std::ranges::equal(Graphics::ShownPicture().Pixels(), Graphics::Screenshot().Pixels()));
}

} // namespace
} // namespace gleanwick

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

// The sky is drawn where the time puts it in every frame, and a whole redraw shows that; the window's pictures of it
// come on the beat alone, all clouds at once.
TEST_F(Clouds, DriftInEveryFrameWhileTheWindowShowsThemEightTimesASecond) {
    Screen::SetResolution(1280, 720, FullScreenMode::Windowed);
    Root().AddChild("Camera").Add<Camera>();
    Root().AddChild("Sky").Add<CloudScroll>();
    Step();
    const auto shown = [] {
        const Bitmap shot = Graphics::Screenshot();
        return std::vector(shot.Pixels().begin(), shot.Pixels().end());
    };
    std::vector<Color32> before = shown();
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        std::vector<Color32> now = shown();
        EXPECT_NE(now, before) << "frame " << frame;
        before = std::move(now);
    }

    Graphics::ShowFrame();
    int pictures = 0;
    for (int frame = 0; frame < 2 * 64; ++frame) {
        Step();
        pictures += Graphics::ShowFrame().isNew ? 1 : 0;
    }
    EXPECT_GE(pictures, 2 * 7);
    EXPECT_LE(pictures, 2 * 9);
}

// Something else that moves in every frame makes a picture in every frame, and still the sky in it moves on the beat
// alone.
TEST_F(Clouds, GoOnTheBeatWhileSomethingElseMakesAPictureInEveryFrame) {
    Screen::SetResolution(1280, 720, FullScreenMode::Windowed);
    Root().AddChild("Camera").Add<Camera>();
    Root().AddChild("Sky").Add<CloudScroll>();
    auto& runner = Root().AddChild("Runner").Add<SpriteRenderer>(
        Sprite(std::make_shared<Texture>(Bitmap(16, 16, {255, 0, 0, 255}))));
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
        pictures += Graphics::ShowFrame().isNew ? 1 : 0;
        std::vector<Color32> now = sky();
        skies += now != before ? 1 : 0;
        before = std::move(now);
    }
    EXPECT_GE(pictures, 2 * 60);
    EXPECT_GE(skies, 2 * 7);
    EXPECT_LE(skies, 2 * 9);
}

} // namespace
} // namespace gleanwick

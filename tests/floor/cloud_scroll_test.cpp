#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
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

} // namespace
} // namespace gleanwick

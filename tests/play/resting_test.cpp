#include "engine/render/graphics.h"
#include "support/game_test.h"

namespace gleanwick {
namespace {

/// The game's own loop shows a picture after each frame only when something on the screen changed.
class Resting : public GameTest {
protected:
    /// Frames as the game's loop plays them, without its rests; how many of them showed a new picture.
    int PicturesOver(float seconds) {
        int pictures = 0;
        for (int frame = 0; frame < CeilToInt(seconds / player.frameTime); ++frame) {
            player.Step();
            pictures += Graphics::ShowFrame().isNew ? 1 : 0;
        }
        return pictures;
    }
};

TEST_F(Resting, APausedShopShowsNoPictureUntilTheFirstInputWhichTheNextFrameAnswers) {
    StartShop();
    // The clouds drift while the game is paused too; here the sky is left out.
    Player::Find("Sky").SetActive(false);
    player.Click("HUD/Menu").WaitFor("Pause/Resume").Wait(2);
    EXPECT_GT(PicturesOver(0.5f), 0) << "the first frames show the pause menu";
    // What eases into place shows where it stopped.
    player.WaitUntil([] { return Graphics::ShowFrame().isStill; }, 5, "a still screen");

    EXPECT_EQ(PicturesOver(1), 0);
    const Graphics::Shown rest = Graphics::ShowFrame();
    EXPECT_FALSE(rest.isNew);
    // Some of the pause menu's ornaments stir by less than a pixel, which waits for a later picture.
    EXPECT_GE(rest.rest, std::chrono::milliseconds(10)) << "the loop may rest beyond the frame";

    player.MoveTo(Player::PixelOf(Player::Find("Pause/Resume")));
    const Graphics::Shown answer = Graphics::ShowFrame();
    EXPECT_TRUE(answer.isNew) << "the button under the pointer lights up at once";
    EXPECT_EQ(answer.rest, Graphics::Shown::Clock::duration{}) << "and the next frame follows at the usual pace";
    EXPECT_TRUE(std::ranges::equal(Graphics::ShownPicture().Pixels(), Graphics::Screenshot().Pixels()));
}

} // namespace
} // namespace gleanwick

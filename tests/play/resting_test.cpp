#include "engine/render/graphics.h"
#include "support/game_test.h"

#include <SDL.h>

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

    /// What eases into place shows where it stopped, and then the screen stays still.
    void SettleAndExpectRest() {
        player.WaitUntil([] { return Graphics::ShowFrame().isStill; }, 5, "a still screen");
        EXPECT_EQ(PicturesOver(1), 0);
        const Graphics::Shown rest = Graphics::ShowFrame();
        EXPECT_FALSE(rest.isNew);
        // Some ornaments stir by less than a pixel, which waits for a later picture.
        EXPECT_GE(rest.rest, std::chrono::milliseconds(10)) << "the loop may rest beyond the frame";
    }

    /// The first input after the rest shows in the very next frame: the button under the pointer lights up.
    void ExpectAnswerTo(std::string_view button) {
        player.MoveTo(Player::PixelOf(Player::Find(button)));
        const Graphics::Shown answer = Graphics::ShowFrame();
        EXPECT_TRUE(answer.isNew) << button << " lights up at once";
        EXPECT_EQ(answer.rest, Graphics::Shown::Clock::duration{}) << "and the next frame follows at the usual pace";
        EXPECT_TRUE(std::ranges::equal(Graphics::ShownPicture().Pixels(), Graphics::Screenshot().Pixels()));
    }

    static void Tell(Uint8 windowEvent) {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = windowEvent;
        Graphics::HandleEvent(event);
    }
};

// The sky holds too, so a paused shop is wholly still.
TEST_F(Resting, APausedShopShowsNoPictureUntilTheFirstInputWhichTheNextFrameAnswers) {
    StartShop();
    player.Click("HUD/Menu").WaitFor("Pause/Resume").Wait(2);
    EXPECT_GT(PicturesOver(0.5f), 0) << "the first frames show the pause menu";
    SettleAndExpectRest();
    ExpectAnswerTo("Pause/Resume");
}

TEST_F(Resting, AShopAtSpeedZeroWithCustomersInsideRestsAsWellAsOneBehindAScreen) {
    StartShop();
    player.Click("HUD/OpenShop").Wait(2);
    EXPECT_GT(PicturesOver(1), 0) << "the sky drifts while the shop runs";
    player.Click("HUD/Speed0");
    SettleAndExpectRest();
    ExpectAnswerTo("HUD/Speed1");

    player.Click("HUD/Speed1").Click("HUD/FurnitureShop").WaitFor("FurnitureShop/Close").Wait(1);
    SettleAndExpectRest();
    ExpectAnswerTo("FurnitureShop/Close");
}

// Left alone for a while, a running shop rests as a paused one does; back in front, it drifts on.
TEST_F(Resting, AWindowWithoutTheFocusOrHiddenRestsAfterAWhile) {
    for (const auto [away, back] : {std::pair{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                                    std::pair{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}}) {
        SCOPED_TRACE(away);
        StartShop();
        player.Wait(1);
        Tell(away);
        EXPECT_GT(PicturesOver(1), 0) << "a glance away changes nothing";
        player.Wait(2);
        SettleAndExpectRest();
        ExpectAnswerTo("HUD/OpenShop");
        Tell(back);
        EXPECT_GT(PicturesOver(1), 0);
    }
}

// The clouds drift all at once, fifteen times a second, and the slowest needs no pictures of its own: far fewer
// pictures than frames, each with every cloud where it belongs.
TEST_F(Resting, TheSkyOfAShopBeforeOpeningShowsFifteenPicturesASecond) {
    StartShop();
    player.Wait(2);
    const int pictures = PicturesOver(2);
    EXPECT_GE(pictures, 2 * 14);
    EXPECT_LE(pictures, 2 * 16);
    EXPECT_TRUE(std::ranges::equal(Graphics::ShownPicture().Pixels(), Graphics::Screenshot().Pixels()));
}

} // namespace
} // namespace gleanwick

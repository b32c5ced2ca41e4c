#include "core/shop/shop_manager.h"
#include "customers/actor/customer_renderer.h"
#include "customers/scheduling/customer.h"
#include "engine/base/time.h"
#include "engine/canvas/element.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "support/game_test.h"
#include "support/shop_stage.h"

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

    /// Frames as the game's loop plays them, each after the rest that the one before allowed, and how many of them
    /// showed a new picture. The frames take no time of their own, so that a busy machine changes none of it.
    std::pair<int, int> FramesAndPicturesOfTheLoopOver(float seconds) {
        const float frameTime = player.frameTime;
        Time::KeepMachineClockWithFrames(true);
        int frames = 0;
        int pictures = 0;
        for (float played = 0; played < seconds; played += player.frameTime) {
            player.Step();
            const Graphics::Shown shown = Graphics::ShowFrame();
            ++frames;
            pictures += shown.isNew ? 1 : 0;
            // The frames' clock goes on as the machine's does in the loop, which wakes a little after the rest's end.
            const float rest = std::chrono::duration<float>(shown.until - Time::FrameBegan()).count();
            player.frameTime = std::max(rest, 1.0f / 60) + 0.001f;
        }
        Time::KeepMachineClockWithFrames(false);
        player.frameTime = frameTime;
        return {frames, pictures};
    }

    /// The window shows a slow motion on the beat alone, eight pictures a second.
    void ExpectEightPicturesASecondOver(float seconds) {
        const int pictures = PicturesOver(seconds);
        EXPECT_GE(pictures, CeilToInt(seconds * 7));
        EXPECT_LE(pictures, CeilToInt(seconds * 9));
    }

    /// Left alone, the window holds still after a while, showing what a whole redraw makes.
    void LeaveAloneAndExpectTheWholePictureAtRest(float seconds) {
        Tell(SDL_WINDOWEVENT_FOCUS_LOST);
        PicturesOver(seconds);
        SettleAndExpectRest();
        EXPECT_TRUE(std::ranges::equal(Graphics::ShownPicture().Pixels(), Graphics::Screenshot().Pixels()));
        Tell(SDL_WINDOWEVENT_FOCUS_GAINED);
    }

    /// What eases into place shows where it stopped, and then the screen stays still.
    void SettleAndExpectRest() {
        player.WaitUntil([] { return Graphics::ShowFrame().isStill; }, 5, "a still screen");
        int pictures = 0;
        int restless = 0;
        for (int frame = 0; frame < CeilToInt(1 / player.frameTime); ++frame) {
            player.Step();
            const Graphics::Shown shown = Graphics::ShowFrame();
            pictures += shown.isNew ? 1 : 0;
            restless += shown.rest == Graphics::Shown::Clock::duration{} ? 1 : 0;
        }
        EXPECT_EQ(pictures, 0);
        // A wait that ends just after a frame may leave no rest; what moves only with the game's clock asks for none.
        EXPECT_LE(restless, 2) << "frames after which the loop could not rest";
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
    // The longer the screen stays still, the less often the game looks whether something has started to move.
    EXPECT_EQ(Graphics::ShowFrame().rest, std::chrono::seconds(1));
    ExpectAnswerTo("Pause/Resume");
}

TEST_F(Resting, AShopAtSpeedZeroWithCustomersInsideRestsAsWellAsOneBehindAScreen) {
    StartShop();
    // Furnished and stocked, so that customers walk to the pieces.
    Stage::Enlarge(1, 15);
    Stage::StockUpTo(150);
    player.Click("HUD/OpenShop").Wait(2);
    EXPECT_GT(PicturesOver(1), 0) << "the sky drifts while the shop runs";
    // One of them stops on the way, between two cells.
    player.WaitUntil([] { return Stage::CustomerIn(CustomerState::WalkingToFurniture) != nullptr; }, 60,
                     "a customer walking");
    player.Click("HUD/Speed0");
    SettleAndExpectRest();
    ExpectAnswerTo("HUD/Speed1");

    player.Click("HUD/Speed1").Click("HUD/FurnitureShop").WaitFor("FurnitureShop/Close").Wait(1);
    SettleAndExpectRest();
    ExpectAnswerTo("FurnitureShop/Close");
}

// The bubble over a customer who waits at the till bobs while the shop runs, and holds still with it.
TEST_F(Resting, AShopAtSpeedZeroWithACustomerWaitingAtTheTillRests) {
    StartShop();
    Stage::Enlarge(1, 15);
    Stage::StockUpTo(150);
    player.Click("HUD/OpenShop");
    player.WaitUntil([] { return Stage::CustomerIn(CustomerState::Buying) != nullptr; }, 120, "a customer at the till")
        .Wait(0.5f);
    const SceneObject* bubble = nullptr;
    for (const SpriteRenderer* sprite :
         Stage::CustomerIn(CustomerState::Buying)->Object().GetAllInChildren<SpriteRenderer>()) {
        const SceneObject* above = sprite->Object().Parent();
        if (above && above->name == "Waiting") bubble = &sprite->Object();
    }
    ASSERT_TRUE(bubble);
    const auto bobbing = [&] {
        const Vec2 before = bubble->LocalPosition();
        player.Wait(0.3f);
        return bubble->LocalPosition() != before;
    };
    EXPECT_TRUE(bobbing());
    player.Click("HUD/Speed0");
    EXPECT_FALSE(bobbing());
    SettleAndExpectRest();
    ExpectAnswerTo("HUD/Speed1");
}

// Some screens answer a frame after the input, as the pause menu closes a frame after its key. The frame that took the
// input may so show nothing new, but the loop must not rest after it: the next frame shows what the input did.
TEST_F(Resting, InEveryStillStateTheNextFrameShowsWhatAKeyDid) {
    const struct {
        const char* state;
        std::function<void(Player&)> reach;
        const char* key;
        std::function<bool()> isDone;
    } cases[] = {
        {"speed 0 with customers inside",
         [](Player& player) { player.Click("HUD/OpenShop").Wait(3).Click("HUD/Speed0"); }, "1",
         [] { return ShopManager::GameSpeed() == 1; }},
        {"the pause menu", [](Player& player) { player.Click("HUD/Menu").WaitFor("Pause/Resume").Wait(2); }, "escape",
         [] { return !Player::Sees("Pause/Resume"); }},
        {"a screen over the shop",
         [](Player& player) { player.Click("HUD/FurnitureShop").WaitFor("FurnitureShop/Close").Wait(1); }, "escape",
         [] { return !Player::Sees("FurnitureShop/Close"); }},
        {"a window without the focus",
         [](Player& player) {
             Tell(SDL_WINDOWEVENT_FOCUS_LOST);
             player.Wait(4);
         },
         "escape", [] { return Player::Sees("Pause/Resume"); }},
    };
    for (const auto& [state, reach, key, isDone] : cases) {
        SCOPED_TRACE(state);
        StartShop();
        reach(player);
        SettleAndExpectRest();
        const Bitmap before = Graphics::ShownPicture();
        player.Hold(key);
        const Graphics::Shown took = Graphics::ShowFrame();
        if (!took.isNew || !isDone()) {
            EXPECT_EQ(took.rest, Graphics::Shown::Clock::duration{}) << "the loop rests before the key's effect shows";
            player.Step();
            EXPECT_TRUE(Graphics::ShowFrame().isNew);
            EXPECT_TRUE(isDone());
        }
        EXPECT_FALSE(std::ranges::equal(Graphics::ShownPicture().Pixels(), before.Pixels()));
        player.Release(key);
        Tell(SDL_WINDOWEVENT_FOCUS_GAINED);
    }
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

// The sky goes on from where it held, however long the window was away and whether or not it drew meanwhile; a
// pointer over a window without the focus, or a window brought back from the task bar as it was, wakes it.
TEST_F(Resting, TheSkyGoesOnFromWhereItHeldWhenThePlayerComesBack) {
    StartShop();
    player.Wait(1);
    Tell(SDL_WINDOWEVENT_FOCUS_LOST);
    PicturesOver(4);
    const Bitmap held = Graphics::Screenshot();
    // Minimised, the game draws nothing, but its frames go on.
    Tell(SDL_WINDOWEVENT_MINIMIZED);
    player.Wait(5);
    Tell(SDL_WINDOWEVENT_RESTORED);
    Tell(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(std::ranges::equal(Graphics::Screenshot().Pixels(), held.Pixels())) << "the clouds did not jump";
    EXPECT_GT(PicturesOver(1), 0) << "and drift on";

    Tell(SDL_WINDOWEVENT_FOCUS_LOST);
    player.Wait(4);
    SettleAndExpectRest();
    EXPECT_TRUE(Screen::IsUnattended());
    ExpectAnswerTo("HUD/OpenShop");
    EXPECT_FALSE(Screen::IsUnattended()) << "the player is back, if only with the pointer";
    player.Wait(3);
    EXPECT_TRUE(Screen::IsUnattended());
    SettleAndExpectRest();

    // A window that was maximised comes back maximised, not restored.
    Tell(SDL_WINDOWEVENT_MINIMIZED);
    Tell(SDL_WINDOWEVENT_MAXIMIZED);
    Tell(SDL_WINDOWEVENT_FOCUS_GAINED);
    player.Wait(4);
    EXPECT_GT(PicturesOver(1), 0) << "it drifts on while the player is there";
}

// The street floats in whole pixels on the sky's beat, as one picture, so it needs no pictures of its own. Left alone,
// the menu holds still as a shop does.
TEST_F(Resting, TheMainMenuShowsEightPicturesASecondWhileItsStreetFloats) {
    Launch().WaitFor("MainMenu/Quit").Wait(3);
    const Vec2 low = Player::Find("Street").Position();
    ExpectEightPicturesASecondOver(3);
    EXPECT_NE(Player::Find("Street").Position(), low) << "it floats";
    LeaveAloneAndExpectTheWholePictureAtRest(4);
}

// The title's letters, outlined and with a lip, go as one picture, so that a cloud drifting behind them redraws a few
// quads of it rather than every letter's shapes.
TEST_F(Resting, BehindTheMainMenuTitleACloudRedrawsAFewQuadsOfIt) {
    Launch().WaitFor("MainMenu/Quit").Wait(3);
    const Rect title = Element::Of(Player::Find("GameTitle")).ScreenRect();
    std::int64_t triangles = 0;
    int pictures = 0;
    for (int frame = 0; frame < CeilToInt(3 / player.frameTime); ++frame) {
        player.Step();
        const Graphics::Shown shown = Graphics::ShowFrame();
        const bool isBehind = std::ranges::any_of(
            shown.boxes, [&](const PixelBox& box) { return title.Overlaps({box.min.ToVec2(), box.max.ToVec2()}); });
        if (!shown.isNew || !isBehind) continue;
        ++pictures;
        triangles += shown.triangles;
    }
    ASSERT_GT(pictures, 0) << "a cloud drifts behind the title";
    // Drawn shape by shape, the title makes it some 200.
    EXPECT_LT(triangles / pictures, 180);
}

// The window shows the clouds all at once, eight times a second, and the slowest needs no pictures of its own: far
// fewer pictures than frames. A slow cloud's fraction of a pixel may wait for a later picture, while the fast one is
// out of view; once the sky holds, the picture shows every cloud where it stopped.
TEST_F(Resting, TheSkyOfAShopBeforeOpeningShowsEightPicturesASecond) {
    StartShop();
    player.Wait(2);
    ExpectEightPicturesASecondOver(2);
    LeaveAloneAndExpectTheWholePictureAtRest(3);
}

// What moves slowly besides the sky, such as the shopkeeper breathing, goes with the sky's pictures, and the loop wakes
// for those alone: it has nothing to look at in between.
TEST_F(Resting, BeforeOpeningTheLoopWakesOnlyForTheSkysBeat) {
    StartShop();
    Stage::Enlarge(1, 15);
    Stage::StockUpTo(150);
    player.Wait(2);
    const auto [frames, pictures] = FramesAndPicturesOfTheLoopOver(3);
    // However long the machine takes over a frame, every beat shows, and nearly every wake shows one.
    EXPECT_GE(pictures, 3 * 7) << "the sky goes on";
    EXPECT_GE(pictures, frames - 3) << "frames of the loop with nothing to show";
    EXPECT_LE(frames, 3 * 9) << "frames of the loop, with " << pictures << " pictures";
}

} // namespace
} // namespace gleanwick

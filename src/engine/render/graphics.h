#pragma once

#include "engine/assets/bitmap.h"
#include "engine/render/damage.h"

#include <chrono>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace gleanwick {

class DrawList;

/// The window and the drawing of frames. The engine's frame loop calls this; the game has `Screen` and `Camera`.
namespace Graphics {

/// Logged when the window first shows more than its background.
constexpr std::string_view FirstPictureLine = "The first picture is on the screen.";

/// Opens the window, or throws `std::runtime_error` with one clear line. A size of zero fills the display; any other
/// size is the user's own choice, and `Screen::SetResolution` then leaves the window alone.
void OpenWindow(const std::string& title, Vec2i size);
/// Null without a window.
SDL_Window* Window();
void HandleEvent(const SDL_Event& event);
/// From the system's window coordinates (points, from the top left) to screen pixels, and back.
Vec2 WindowToScreen(Vec2 point);
Vec2 ScreenToWindow(Vec2 pixel);

/// Collects what the screen shows now, the world and then the overlays, without drawing it.
const DrawList& BuildFrame();

/// What a frame showed, and until when the game may rest before the next one.
struct Shown {
    using Clock = std::chrono::steady_clock;

    /// Whether the window got a new picture.
    bool isNew = false;
    /// Nothing at all differs from the picture that the window shows.
    bool isStill = false;
    /// The frame cap: no frame comes earlier.
    Clock::time_point due;
    /// Unless the system has an event for the game, none comes earlier than this either.
    Clock::time_point until;
    /// How long the frame allows the game to rest from its end, the frame cap aside: zero while things move.
    Clock::duration rest{};
    /// Where the picture was drawn anew, when that was not all of it, and with how many draw calls.
    std::vector<PixelBox> boxes;
    int drawCalls = 0;
    /// Sent to the device for those boxes.
    std::int64_t triangles = 0;
};

/// Brings the window's picture up to date with what the screen shows, without waiting. Only what changed is drawn,
/// and a picture in which nothing changed is neither drawn nor shown. Motion of a fraction of a pixel and small steps
/// of colour wait for a later picture, for half a second at most, so that slow things are drawn only as often as they
/// move visibly; ambient motion comes on the beat alone (see `FramePacing`). Without a window it draws off screen, as a
/// benchmark of the frame loop needs. See `Screen::SetBusy`.
Shown ShowFrame();
/// What the frames have done since the run began, for measuring.
struct Counts {
    std::int64_t frames = 0;
    /// New pictures in the window, or off screen without one.
    std::int64_t pictures = 0;
    std::int64_t pixelsDrawn = 0;
    /// Sent to the display: all of the window unless it is shown in parts.
    std::int64_t pixelsShown = 0;
    /// Of the pictures drawn: the device's draw calls, the triangles sent to it and the boxes redrawn.
    std::int64_t drawCalls = 0;
    std::int64_t triangles = 0;
    std::int64_t boxes = 0;
};
Counts Counted();

/// The next frame answers input: it shows every change at once, however small.
void AnswerInput();
/// Waits until the frame cap and then, while nothing moves and no event comes, as long as the frame allows.
void Rest(const Shown& shown);
/// Ends a rest at once, from any thread: for work done apart, whose end the next frame may show, as a still screen's
/// rest is long.
void EndRest();
/// Shows a frame and rests after it. A hidden or minimised window only rests.
void Present();

/// These open an off-screen device on first use when there is no window, and throw when there is none.
Bitmap Screenshot();
/// The picture that the window shows now, as `ShowFrame` has kept it.
Bitmap ShownPicture();
Bitmap Rasterize(const DrawList& list);

/// Draws a list on the device and waits until it is done, without reading it back. Returns the number of draw calls.
int DrawAndWait(const DrawList& list);

} // namespace Graphics

} // namespace gleanwick

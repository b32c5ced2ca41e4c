#pragma once

#include "engine/assets/bitmap.h"

#include <string>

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
/// Draws a frame into the window and waits for the frame cap. A hidden or minimised window only waits. Without a
/// window it draws off screen at the display's pace, as a benchmark of the frame loop needs. See `Screen::SetBusy`.
void Present();

/// These two open an off-screen device on first use when there is no window, and throw when there is none.
Bitmap Screenshot();
Bitmap Rasterize(const DrawList& list);

/// Draws a list on the device and waits until it is done, without reading it back. Returns the number of draw calls.
int DrawAndWait(const DrawList& list);

} // namespace Graphics

} // namespace gleanwick

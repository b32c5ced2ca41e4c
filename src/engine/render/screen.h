#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

#include <vector>

namespace gleanwick {

enum class FullScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

/// The surface that the game is shown on, in pixels from the bottom left. Without a window it is just a size.
namespace Screen {

Vec2i Size();
int Width();
int Height();
float Dpi();
/// For a display that does not tell its density, or none at all.
void AssumeDpi(float dpi);
/// A length on the glass, in pixels.
float Millimetres(float length);
/// Raised after the size has changed.
Event<>& OnResized();

/// The size counts for a plain window and for exclusive full screen; the other modes follow the display.
void SetResolution(int width, int height, FullScreenMode mode);
FullScreenMode Mode();
Vec2i DisplaySize();
int RefreshRate();
/// The display's sizes, ascending and without duplicates.
std::vector<Vec2i> Resolutions();

/// Frames per second at most; 0 or less leaves the pace to the display.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();
void SetVSync(bool on);
bool VSync();
/// While busy, the frames only show progress on a screen that covers the world: the world is not drawn, a frame is
/// shown only once the picture before it has stood for a refresh, and none waits for the display. So work spread over
/// frames is held neither to the display's pace nor to the drawing.
void SetBusy(bool busy);
bool IsBusy();
void SetKeepAwake(bool on);
/// Something in this frame moves in steps, and takes the next one so many seconds after `Time::SinceStart`: the game
/// rests no longer than that. Called while the frame is updated or drawn, for motion that stands still between its
/// steps, and with 0 for work spread over frames that the screen may not show.
void StepsIn(double seconds);
/// The window has been hidden, or without the focus, for a while: slow ambient motion then holds still, as it does
/// while the game is paused, so that the game only wakes for input and for what really moves. The system's window
/// events tell it, and input, such as the pointer over a window without the focus, starts the while anew.
bool IsUnattended();

/// Of everything that is shown: 0 is grey, 1 unchanged.
void SetSaturation(float saturation);
float Saturation();

} // namespace Screen

} // namespace gleanwick

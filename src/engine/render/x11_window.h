#pragma once

#include "engine/assets/bitmap.h"
#include "engine/base/math.h"
#include "engine/render/damage.h"

#include <optional>

struct SDL_Window;

namespace gleanwick {

/// What the X server itself says of a window that SDL made, where SDL's own idea of it may differ: SDL takes a window
/// to be as large as the display as soon as it has asked for full screen, whether or not that was granted.
namespace X11Window {

/// In pixels, as the window is on the X server now; nothing when the window is not on X11.
std::optional<Vec2i> ActualSize(SDL_Window* window);
/// Whether anything on the display that SDL's video shows on makes windows full screen when they ask: on X11 a window
/// manager does, and a bare X server never does. Off X11 the system is taken at its word.
bool GrantsFullScreen();

/// What the X server shows in the window, opaque; nothing when the window is not on X11.
std::optional<Bitmap> Shown(SDL_Window* window);

/// Whether the current context draws with GLX into a window whose parts it can show one by one
/// (`GLX_MESA_copy_sub_buffer`).
bool CopiesParts();
/// Shows a box of the window's back buffer, in pixels from the bottom left, without a swap: the back buffer keeps
/// its picture.
void CopyPart(const PixelBox& box);

} // namespace X11Window

} // namespace gleanwick

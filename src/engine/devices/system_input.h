#pragma once

#include "engine/assets/sprite.h"

#include <string>

/// The desktop's side of the devices. Until it is opened, which needs a window, it does nothing.
namespace gleanwick::SystemInput {

void Open();
bool IsOpen();

/// Posts what the system reports to Devices. Answers false when the player closed the window.
bool Pump();

void SetTextEntry(bool on);
std::string Clipboard();
void SetClipboard(const std::string& text);

void WarpMouse(Vec2 position);
void SetCursorVisible(bool visible);
/// Shown texel for pixel. The hotspot counts from the page's top left.
void SetCursorPicture(const Sprite& sprite, Vec2 hotspot);

} // namespace gleanwick::SystemInput

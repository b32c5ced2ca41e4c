#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <span>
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
bool IsCursorVisible();
/// Rows of straight RGBA bytes from the top; the hotspot counts from the top left.
void SetCursorPicture(std::span<const std::uint8_t> pixels, Vec2i size, Vec2i hotspot);

} // namespace gleanwick::SystemInput

#pragma once

#include "engine/assets/sprite.h"

#include <string>
#include <string_view>

namespace gleanwick {

/// What a key cap says for a key of the keyboard, named as its control ("t", "leftShift", "f5", "keypad7").
std::string KeyCapLabel(std::string_view controlPath);

/// A key cap with the key's name on it, drawn at run time for a key that has no picture of its own. The same key
/// gives the same picture.
Sprite KeyCap(std::string_view controlPath);

} // namespace gleanwick

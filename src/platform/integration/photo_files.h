#pragma once

#include <string>

namespace gleanwick {

class Texture;

/// Writes `name`.png, in 8-bit RGB, into the folder (made when it is missing), or `name`_2.png and so on when that is
/// taken, and returns the file's name. Throws when it cannot.
std::string WritePhoto(const Texture& photo, const std::string& folder, const std::string& name);

} // namespace gleanwick

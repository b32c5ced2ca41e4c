#pragma once

#include <string>

/// Player.log in the data folder: the engine log of the latest run as it is, without stamps.
namespace gleanwick::PlayerLog {

std::string Path();

/// Empties the file and copies every engine log line into it from now on.
void Start();

} // namespace gleanwick::PlayerLog

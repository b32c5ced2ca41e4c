#pragma once

#include <string>
#include <vector>

namespace gleanwick {

/// One line, naming the objects, for each thing on the screen canvases that a player would see as broken: text without
/// room, children that spill out of their parent, text or controls off the screen or on top of each other.
std::vector<std::string> FindLayoutFaults();

} // namespace gleanwick

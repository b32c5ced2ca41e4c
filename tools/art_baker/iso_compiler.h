#pragma once

#include "source.h"

namespace gleanwick {

/// Turns an `.iso` file (docs/art.md) into the SVG of its pictures and their layers. Errors name the file and line.
std::vector<Source> CompileIso(const std::filesystem::path& file, const std::string& name);

} // namespace gleanwick

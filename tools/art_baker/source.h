#pragma once

#include "engine/assets/picture.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gleanwick {

/// One picture before it is baked. An `.svg` file gives one and an `.iso` file may give several.
struct Source {
    std::string name;
    std::string svg;
    /// The page only has to be large enough, and is cut down to what is painted on it.
    bool fitsPageToPaint = false;
    std::vector<SpriteSurface> surfaces;

    std::uint64_t Hash() const;
};

/// All pictures below `folder` whose name starts with `prefix`, in name order. Errors name the file.
std::vector<Source> ReadSources(const std::filesystem::path& folder, std::string_view prefix = "");

std::string ReadFile(const std::filesystem::path& path);
/// Six hex digits, with or without a leading '#'.
std::optional<Color32> ParseHexColor(std::string_view text);
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

} // namespace gleanwick

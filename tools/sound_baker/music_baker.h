#pragma once

#include <filesystem>

namespace gleanwick {

/// Performs an ABC score with the sound font, brings it to the loudness of all music and writes it as Ogg Vorbis.
void BakeMusic(const std::filesystem::path& soundFont, const std::filesystem::path& score,
               const std::filesystem::path& track);

} // namespace gleanwick

/*
 * Reads a looping list of Ogg Vorbis files as 16-bit stereo samples, opening each track only when
 * a Decode call needs it. A call never crosses from one track into the next.
 */
#include "engine/audio/playlist_decoder.h"

#include "engine/io/asset_files.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace gleanwick {

void PlaylistDecoder::Closer::operator()(OggVorbis_File* opened) const {
    ov_clear(opened);
    delete opened;
}

PlaylistDecoder::PlaylistDecoder(std::vector<std::string> trackPaths, std::size_t firstTrack)
    : paths(std::move(trackPaths)), track(firstTrack) {}

void PlaylistDecoder::OpenTrack() {
    auto opened = std::make_unique<OggVorbis_File>();
    if (ov_fopen(paths[track].c_str(), opened.get()) != 0)
        throw AssetError(paths[track], "is missing or not Ogg Vorbis");
    // Handed to the closing pointer only after a successful open, since ov_clear is meant for an
    // opened file.
    file.reset(opened.release());
    if (ov_info(file.get(), -1)->channels != 2) throw AssetError(paths[track], "is not stereo");
}

std::vector<std::int16_t> PlaylistDecoder::Decode(std::size_t frames) {
    constexpr int SampleBytes = sizeof(std::int16_t);
    if (!file) OpenTrack();
    std::vector<std::int16_t> samples(2 * frames);
    std::size_t filled = 0;
    while (file && filled < samples.size()) {
        // The decoder counts in bytes, the vector in single values: 100 free values are 200 bytes.
        const int room = static_cast<int>(samples.size() - filled) * SampleBytes;
        const long bytes = ov_read(file.get(), reinterpret_cast<char*>(&samples[filled]), room,
                                   std::endian::native == std::endian::big, SampleBytes, true, nullptr);
        if (bytes < 0) throw AssetError(paths[track], "is damaged");
        filled += static_cast<std::size_t>(bytes / SampleBytes);
        // Zero bytes mark the end of the track. Dropping the file ends the loop with a short
        // result, and the next call opens the following track, or the same one if it is alone.
        if (bytes == 0) {
            file.reset();
            track = (track + 1) % paths.size();
        }
    }
    samples.resize(filled);
    return samples;
}

} // namespace gleanwick

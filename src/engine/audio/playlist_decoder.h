#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace gleanwick {

/// Decodes stereo Ogg Vorbis files one after another, round and round. Any one thread may use it at a time.
class PlaylistDecoder {
public:
    PlaylistDecoder(std::vector<std::string> trackPaths, std::size_t firstTrack);

    /// Up to that many interleaved frames; fewer, possibly none, as a track ends. Throws for an unreadable track.
    std::vector<std::int16_t> Decode(std::size_t frames);

private:
    struct Closer {
        void operator()(OggVorbis_File* opened) const;
    };

    void OpenTrack();

    std::vector<std::string> paths;
    std::size_t track;
    std::unique_ptr<OggVorbis_File, Closer> file;
};

} // namespace gleanwick

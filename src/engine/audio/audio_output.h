#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/playlist_decoder.h"

#include <future>
#include <span>
#include <unordered_map>

namespace gleanwick {

/// How a channel is heard.
struct ChannelMix {
    float gain = 1.0f;
    float pan = 0.0f;    ///< From -1 (left) to 1 (right).
    float treble = 1.0f; ///< The gain of high frequencies.
};

/// One sound on its way to the output. It starts at its first `Update` and stops when destroyed.
class AudioChannel {
public:
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;
    ~AudioChannel();

    void Update(const ChannelMix& mix);
    bool HasEnded() const;

private:
    friend class AudioOutput;
    explicit AudioChannel(unsigned sourceName) : source(sourceName) {}

    void SetTreble(float gain);
    void ReclaimBuffers();
    void FeedStream();
    void QueueDecoded();

    unsigned source;
    unsigned lowPass = 0;
    bool isStarted = false;

    std::unique_ptr<PlaylistDecoder> decoder;
    // After `decoder`: destroying the future waits for the thread that uses it.
    std::future<std::vector<std::int16_t>> decoding;
    std::vector<unsigned> streamBuffers;
    std::vector<unsigned> idleBuffers;
    bool waitsForDecoder = false;
};

/// The open sound device. It must outlive its channels.
class AudioOutput {
public:
    /// None for `Silent`, and when there is no such device.
    static std::unique_ptr<AudioOutput> Open(AudioOutputKind kind);

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    /// None when every channel is in use. The samples are mono and must stay where they are.
    std::unique_ptr<AudioChannel> Play(std::span<const std::int16_t> samples, float pitch, bool loop);
    std::unique_ptr<AudioChannel> Stream(PlaylistDecoder playlist);

    /// Silence unless the output is a loopback.
    void Render(std::span<float> interleaved);

private:
    struct Device;
    explicit AudioOutput(std::unique_ptr<Device> opened);

    static std::unique_ptr<AudioChannel> NewChannel();

    std::unique_ptr<Device> device;
    std::unordered_map<const std::int16_t*, unsigned> buffers;
};

} // namespace gleanwick

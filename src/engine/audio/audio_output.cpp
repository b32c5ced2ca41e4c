/*
 * Puts sounds on an OpenAL device, either from mono samples held in memory or from a playlist
 * decoded piece by piece. Opening yields no output when the device or its context cannot be had.
 * Play and Stream only prepare a channel; its first Update sets the mix and then starts it, and a
 * stream also needs regular updates to refill its queue. Buffers for samples in memory belong to
 * the output and are shared between channels, while a stream owns its own. Channels must therefore
 * be gone before the output.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/sound_bank.h"
#include "engine/base/log.h"
#include "engine/base/short_of_memory.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <cmath>

namespace gleanwick {
namespace {

// Four seconds of music are queued, so that it plays through the longest frames of a scene load.
constexpr std::size_t StreamBufferCount = 4;
// One second per buffer, so a decode task returns at most 44100 frames, or 88200 interleaved
// values.
constexpr std::size_t StreamBufferFrames = SoundSampleRate;

ALint SourceValue(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

void Fill(ALuint buffer, ALenum format, std::span<const std::int16_t> samples) {
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), SoundSampleRate);
}

} // namespace

// The source goes first, because OpenAL refuses to delete a buffer that is still queued on a
// source.
AudioChannel::~AudioChannel() {
    alDeleteSources(1, &source);
    if (!streamBuffers.empty()) alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
    if (lowPass != 0) alDeleteFilters(1, &lowPass);
}

void AudioChannel::Update(const ChannelMix& mix) {
    // On a stereo output, 30 degrees to one side is that speaker alone.
    const float angle = mix.pan * 0.52f;
    alSourcef(source, AL_GAIN, mix.gain);
    // The point lies on a unit circle around the listener: pan 0 is straight ahead at (0, 0, -1),
    // pan 1 about (0.5, 0, -0.87).
    alSource3f(source, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
    SetTreble(mix.treble);
    // A stream is not played here, since nothing may be queued yet; QueueDecoded starts it with
    // its first buffer.
    if (decoder) {
        FeedStream();
    } else if (!isStarted) {
        alSourcePlay(source);
    }
    isStarted = true;
}

// A source that was never played is in its initial state, not stopped, so a new channel does not
// count as ended.
bool AudioChannel::HasEnded() const {
    return SourceValue(source, AL_SOURCE_STATE) == AL_STOPPED;
}

// The filter is made the first time the treble drops below 1. From then on it stays, and a gain of
// 1 is written to it like any other.
void AudioChannel::SetTreble(float gain) {
    if (lowPass == 0) {
        if (gain >= 1.0f) return;
        alGenFilters(1, &lowPass);
        alFilteri(lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }
    alFilterf(lowPass, AL_LOWPASS_GAINHF, gain);
    // A source takes over the filter's settings when it is attached, so each change needs
    // attaching again.
    alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(lowPass));
}

void AudioChannel::ReclaimBuffers() {
    for (ALint done = SourceValue(source, AL_BUFFERS_PROCESSED); done > 0; --done) {
        alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());
    }
}

// At most one task runs at a time, because tasks share the decoder, and none starts without an
// idle buffer to receive its result. When decoding fails the decoder is dropped, and what is
// already queued plays out.
void AudioChannel::FeedStream() {
    ReclaimBuffers();
    if (!decoding.valid() && !idleBuffers.empty()) {
        decoding = StartTask(&PlaylistDecoder::Decode, decoder.get(), StreamBufferFrames);
    }
    if (!decoding.valid()) return;
    if (waitsForDecoder || decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        if (!Contain([this] { QueueDecoded(); })) decoder.reset();
    }
}

void AudioChannel::QueueDecoded() {
    const std::vector<std::int16_t> samples = decoding.get();
    // An empty result means that a track ended exactly at the last read. No buffer is used up, and
    // the next update asks for the following track.
    if (samples.empty()) return;
    // Also true before the first buffer, which is how a stream starts.
    const bool hasRunDry = SourceValue(source, AL_SOURCE_STATE) != AL_PLAYING;
    // Restarting would play again whatever is still queued.
    if (hasRunDry) ReclaimBuffers();
    Fill(idleBuffers.back(), AL_FORMAT_STEREO16, samples);
    alSourceQueueBuffers(source, 1, &idleBuffers.back());
    idleBuffers.pop_back();
    if (hasRunDry) alSourcePlay(source);
}

struct AudioOutput::Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    bool isLoopback = false;

    // A context must not be current when it is destroyed, and must be gone before its device
    // closes. Either may be null if opening failed halfway.
    ~Device() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle) alcCloseDevice(handle);
    }
};

std::unique_ptr<AudioOutput> AudioOutput::Open(AudioOutputKind kind) {
    if (kind == AudioOutputKind::Silent) return nullptr;
    auto device = std::make_unique<Device>();
    device->isLoopback = kind == AudioOutputKind::Loopback;
    device->handle = device->isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device->handle) return nullptr;

    std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE};
    if (device->isLoopback) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, Audio::LoopbackRate});
    }
    // A zero ends the list of attribute and value pairs.
    attributes.push_back(0);
    device->context = alcCreateContext(device->handle, attributes.data());
    if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
    // Distance is already part of the gain that the mixer computes, so OpenAL must not attenuate
    // as well.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device)));
}

AudioOutput::AudioOutput(std::unique_ptr<Device> opened) : device(std::move(opened)) {}

// The device member is destroyed after this body, so the context still exists while the buffers
// are deleted.
AudioOutput::~AudioOutput() {
    for (const auto& [samples, buffer] : buffers)
        alDeleteBuffers(1, &buffer);
}

std::unique_ptr<AudioChannel> AudioOutput::NewChannel() {
    ALuint source = 0;
    alGenSources(1, &source);
    return std::unique_ptr<AudioChannel>(source != 0 ? new AudioChannel(source) : nullptr);
}

std::unique_ptr<AudioChannel> AudioOutput::Play(std::span<const std::int16_t> samples, float pitch, bool loop) {
    std::unique_ptr<AudioChannel> channel = samples.empty() ? nullptr : NewChannel();
    if (!channel) return nullptr;
    // Keyed by address: a sample range is uploaded at its first playing and reused afterwards. A
    // new entry starts as 0, which marks it as not uploaded.
    ALuint& buffer = buffers[samples.data()];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        Fill(buffer, AL_FORMAT_MONO16, samples);
    }
    alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(channel->source, AL_LOOPING, loop);
    alSourcef(channel->source, AL_PITCH, pitch);
    return channel;
}

std::unique_ptr<AudioChannel> AudioOutput::Stream(PlaylistDecoder playlist) {
    std::unique_ptr<AudioChannel> channel = NewChannel();
    if (!channel) return nullptr;
    channel->decoder = std::make_unique<PlaylistDecoder>(std::move(playlist));
    // A loopback has no clock of its own, so what it renders must not depend on how fast a thread is.
    channel->waitsForDecoder = device->isLoopback;
    channel->streamBuffers.resize(StreamBufferCount);
    alGenBuffers(StreamBufferCount, channel->streamBuffers.data());
    channel->idleBuffers = channel->streamBuffers;
    alSourcei(channel->source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return channel;
}

void AudioOutput::Render(std::span<float> interleaved) {
    if (!device->isLoopback) return;
    // Two floats make a frame, so a span of 2048 floats asks for 1024 frames.
    alcRenderSamplesSOFT(device->handle, interleaved.data(), static_cast<ALCsizei>(interleaved.size() / 2));
}

} // namespace gleanwick

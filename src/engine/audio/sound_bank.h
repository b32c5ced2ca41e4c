#pragma once

#include "engine/audio/audio.h"

#include <future>
#include <span>

namespace gleanwick {

class Members;

/// The rate of all baked sound.
inline constexpr int SoundSampleRate = 44100;

/// A stretch of a bank's samples.
struct SampleRange {
    int offset = 0;
    int frames = 0;

    void Describe(Members& members);
};

/// What an event plays for one value of its parameter: one of the samples, or all of the tracks in turn.
struct SoundCase {
    std::vector<SampleRange> samples;
    std::vector<std::string> tracks;
    /// The sample or track that the latest instance began with; the next one takes another.
    int latestChoice = -1;

    void Describe(Members& members);
};

struct SoundEventDescription {
    std::string name;
    std::string bus{Audio::EffectsBus};
    bool positional = false;
    bool loop = false;
    float pitch = 0.0f; ///< Semitones by which a playing may be higher or lower.
    float fadeOut = 0.1f;
    std::string parameter; ///< Picks the case: the instance's own value, else the global one.
    std::string muffledBy; ///< A global parameter: at 1 the sound is heard as if from the next room.
    std::vector<SoundCase> cases;

    void Describe(Members& members);
};

struct GlobalSoundParameter {
    std::string name;
    std::vector<std::string> labels;
    float value = 0.0f;

    void Describe(Members& members);
};

/// A baked bank: the descriptions of its events, and their samples once they are asked for.
class SoundBank {
public:
    explicit SoundBank(std::string bankName);

    const std::string& Name() const { return name; }
    BankState State() const { return state; }

    /// Reads the samples on another thread; `Poll` takes them over.
    void StartLoading();
    void Poll();
    /// For a silent output, which needs no samples.
    void SkipLoading() { state = BankState::Loaded; }
    /// Waits for a bank that is not loaded yet. Empty when its samples could not be read.
    std::span<const std::int16_t> Samples(SampleRange range);

    void Describe(Members& members);

    std::vector<SoundEventDescription> events;
    std::vector<GlobalSoundParameter> parameters;

private:
    void FinishLoading();

    std::string name;
    BankState state = BankState::Unloaded;
    std::future<std::vector<std::int16_t>> loading;
    std::vector<std::int16_t> samples;
};

} // namespace gleanwick

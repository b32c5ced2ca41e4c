#pragma once

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_bank.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/base/random.h"

#include <map>

namespace gleanwick {

/// The state behind `Audio` and `SoundInstance`. Instances live by the frame time, so they take the same course with
/// and without an output.
class Mixer {
public:
    struct KnownEvent {
        SoundEventDescription* description = nullptr;
        SoundBank* bank = nullptr;
        int timesPlayed = 0;
    };

    /// One case of an event, sounding. A loop whose parameter changes has two while one fades into the other.
    struct Strand {
        std::size_t caseIndex = 0;
        std::unique_ptr<AudioChannel> channel;
        float fade = 1.0f;
        float secondsLeft = 0.0f;
        bool isLeaving = false;
    };

    struct Instance {
        KnownEvent* event = nullptr;
        PlaybackState state = PlaybackState::Stopped;
        bool isReleased = false;
        std::optional<float> parameter;
        Handle<SceneObject> target;
        std::optional<Vec2> position;
        float muffle = 0.0f;
        std::vector<Strand> strands;
    };

    static Mixer& Get();
    Mixer();

    void Open(AudioOutputKind kind);
    void Update(float deltaTime);

    KnownEvent* FindEvent(const SoundEvent& event);
    SoundBank* FindBank(std::string_view name);
    int FindParameter(std::string_view name) const;
    Instance* FindInstance(std::uint32_t id);

    std::uint32_t Create(KnownEvent& event);
    void Start(Instance& instance);
    void Stop(Instance& instance, StopMode mode);

    std::vector<SoundBank> banks;
    std::unordered_map<std::uint64_t, KnownEvent> events;
    std::vector<GlobalSoundParameter> parameters;
    std::map<std::string, float, std::less<>> busVolumes;
    Handle<SceneObject> listener;
    float listenerDepth = 0.0f;
    // Before `instances`, whose channels must go first.
    std::unique_ptr<AudioOutput> output;
    std::map<std::uint32_t, Instance> instances;

private:
    float GlobalValue(std::string_view name) const;
    std::size_t CaseOf(const Instance& instance) const;
    Strand Begin(const Instance& instance);
    void Advance(Instance& instance, float deltaTime);
    ChannelMix MixOf(const Instance& instance) const;

    RandomGenerator chance;
    std::uint32_t lastId = 0;
};

} // namespace gleanwick

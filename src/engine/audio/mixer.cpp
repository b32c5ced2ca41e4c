/*
 * Runs every sound instance by frame time and turns its state into the gain, pan and treble of its
 * channels. Start begins a strand for the case that the parameter picks, Advance fades, replaces
 * and drops strands, and an instance without strands is stopped. Update polls the banks, advances
 * all instances and then removes those that are both released and stopped. Without an output the
 * strands have no channels, and their timers alone decide when they end.
 */
#include "engine/audio/mixer.h"

#include "engine/base/run_local.h"
#include "engine/io/asset_files.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace gleanwick {
namespace {

// The time for a full change from clear to muffled; half a change takes 0.2 seconds.
constexpr float MuffleSeconds = 0.4f;
constexpr float MuffledGain = 0.65f;
constexpr float MuffledTreble = 0.12f;

// In world units. The listener backs away as the camera zooms out, which narrows the panning and softens the shop.
constexpr float FullLevelDistance = 12.0f;
constexpr float HalfLevelDistance = 40.0f;
constexpr float WidestPan = 0.7f;

RunLocal<Mixer> mixer;

// The decoder starts at the latest choice, so Begin must have picked a track first; the initial -1
// is no valid index.
PlaylistDecoder PlaylistOf(const SoundCase& sound) {
    std::vector<std::string> paths;
    for (const std::string& track : sound.tracks)
        paths.push_back(AssetFiles::BakedPath("sound/music/" + track + ".ogg"));
    return {std::move(paths), static_cast<std::size_t>(sound.latestChoice)};
}

} // namespace

Mixer& Mixer::Get() {
    return *mixer;
}

Mixer::Mixer() {
    for (const std::string_view bus : {Audio::MasterBus, Audio::EffectsBus, Audio::MusicBus})
        busVolumes.emplace(bus, 1.0f);
    for (const std::string& file : AssetFiles::List("sound/banks"))
        banks.emplace_back(AssetFiles::NameOf(file));
    // Only now are pointers into the banks taken, because adding another bank could move the
    // earlier ones.
    for (SoundBank& bank : banks) {
        // These are copies. The values in use live in this list, and a parameter's id is its index
        // here.
        parameters.insert(parameters.end(), bank.parameters.begin(), bank.parameters.end());
        for (SoundEventDescription& event : bank.events) {
            if (!events.emplace(SoundEvent(event.name).Id(), KnownEvent{&event, &bank}).second) {
                throw AssetError("sound/banks/" + bank.Name() + ".json", event.name + " is in another bank too");
            }
        }
    }
}

// Channels go before the output that made them. Their strands stay and run on silently under the
// new output, so instances still end on time.
void Mixer::Open(AudioOutputKind kind) {
    for (auto& [id, instance] : instances) {
        for (Strand& strand : instance.strands)
            strand.channel.reset();
    }
    output.reset();
    output = AudioOutput::Open(kind);
}

Mixer::KnownEvent* Mixer::FindEvent(const SoundEvent& event) {
    const auto found = events.find(event.Id());
    return found != events.end() ? &found->second : nullptr;
}

SoundBank* Mixer::FindBank(std::string_view name) {
    const auto found = std::ranges::find(banks, name, &SoundBank::Name);
    return found != banks.end() ? &*found : nullptr;
}

int Mixer::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &GlobalSoundParameter::name);
    return found != parameters.end() ? static_cast<int>(found - parameters.begin()) : -1;
}

Mixer::Instance* Mixer::FindInstance(std::uint32_t id) {
    const auto found = instances.find(id);
    return found != instances.end() ? &found->second : nullptr;
}

// A name that is not found counts as 0, which picks case 0 and leaves the sound unmuffled.
float Mixer::GlobalValue(std::string_view name) const {
    const int index = FindParameter(name);
    return index >= 0 ? parameters[static_cast<std::size_t>(index)].value : 0.0f;
}

// The instance stays stopped until Start. The event pointer remains good because map entries do
// not move.
std::uint32_t Mixer::Create(KnownEvent& event) {
    instances[++lastId].event = &event;
    return lastId;
}

void Mixer::Start(Instance& instance) {
    ++instance.event->timesPlayed;
    instance.state = PlaybackState::Playing;
    // Taken at once rather than approached, so a sound that starts while muffled does not begin
    // clear.
    instance.muffle = Clamp01(GlobalValue(instance.event->description->muffledBy));
    instance.strands.clear();
    instance.strands.push_back(Begin(instance));
    // With no time passing, this sends the first mix, which starts the channel in this frame.
    Advance(instance, 0.0f);
}

// An immediate stop destroys the channels here; otherwise Advance fades the strands and stops the
// instance after the last one.
void Mixer::Stop(Instance& instance, StopMode mode) {
    if (mode == StopMode::Immediate) instance.strands.clear();
    for (Strand& strand : instance.strands)
        strand.isLeaving = true;
    instance.state = instance.strands.empty() ? PlaybackState::Stopped : PlaybackState::Stopping;
}

std::size_t Mixer::CaseOf(const Instance& instance) const {
    const SoundEventDescription& event = *instance.event->description;
    const int value = RoundToInt(instance.parameter.value_or(GlobalValue(event.parameter)));
    // With three cases, a value of 5 gives case 2 and -1 gives case 0. The description check
    // ensures at least one case.
    return static_cast<std::size_t>(std::clamp(value, 0, static_cast<int>(event.cases.size()) - 1));
}

Mixer::Strand Mixer::Begin(const Instance& instance) {
    SoundEventDescription& event = *instance.event->description;
    Strand strand{.caseIndex = CaseOf(instance), .fade = event.loop ? 0.0f : 1.0f};
    SoundCase& sound = event.cases[strand.caseIndex];
    if (!sound.tracks.empty()) {
        sound.latestChoice = (sound.latestChoice + 1) % static_cast<int>(sound.tracks.size());
        if (output) strand.channel = output->Stream(PlaylistOf(sound));
        return strand;
    }
    const int count = static_cast<int>(sound.samples.size());
    // With three samples and 1 played last, moving on by one or two places gives 2 or 0.
    sound.latestChoice = (sound.latestChoice + chance.Range(1, count)) % count;
    const SampleRange sample = sound.samples[static_cast<std::size_t>(sound.latestChoice)];
    // Twelve semitones double the rate, so a pitch setting of 12 allows rates from 0.5 to 2.
    const float pitch = std::exp2(chance.Range(-event.pitch, event.pitch) / 12.0f);
    // A higher pitch ends sooner: 44100 frames at rate 2 last half a second.
    strand.secondsLeft = static_cast<float>(sample.frames) / SoundSampleRate / pitch;
    // Asking for samples may wait for the bank to load, which is avoided when there is no output.
    if (output) strand.channel = output->Play(instance.event->bank->Samples(sample), pitch, event.loop);
    return strand;
}

void Mixer::Update(float deltaTime) {
    for (SoundBank& bank : banks)
        bank.Poll();
    for (auto& [id, instance] : instances)
        Advance(instance, deltaTime);
    std::erase_if(instances, [](const auto& entry) {
        return entry.second.isReleased && entry.second.state == PlaybackState::Stopped;
    });
}

void Mixer::Advance(Instance& instance, float deltaTime) {
    if (instance.state == PlaybackState::Stopped) return;
    const SoundEventDescription& event = *instance.event->description;
    // Only a playing loop follows its parameter; a one-shot keeps its case, and a stopping loop
    // begins nothing new. A playing instance has at least one strand, so taking the last is valid.
    if (event.loop && instance.state == PlaybackState::Playing &&
        instance.strands.back().caseIndex != CaseOf(instance)) {
        instance.strands.back().isLeaving = true;
        instance.strands.push_back(Begin(instance));
    }
    // The position is kept, so a sound whose target is gone stays where it last was.
    if (instance.target) instance.position = instance.target->Position();
    instance.muffle = MoveTowards(instance.muffle, Clamp01(GlobalValue(event.muffledBy)), deltaTime / MuffleSeconds);

    const ChannelMix mix = MixOf(instance);
    for (Strand& strand : instance.strands) {
        // With a fadeOut of 0.1, a frame of 0.05 seconds moves the fade by half, and 0.5 squared
        // leaves a quarter of the gain.
        strand.fade = MoveTowards(strand.fade, strand.isLeaving ? 0.0f : 1.0f, deltaTime / event.fadeOut);
        strand.secondsLeft -= deltaTime;
        // Squared, the two halves of a cross-fade dip where they meet, so two tunes hardly overlap.
        if (strand.channel) strand.channel->Update({mix.gain * strand.fade * strand.fade, mix.pan, mix.treble});
    }
    // A one-shot ends when its time is up and its channel, if any, has finished, so a device that
    // lags behind does not lose the tail.
    std::erase_if(instance.strands, [&event](const Strand& strand) {
        const bool hasRunOut =
            !event.loop && strand.secondsLeft <= 0.0f && (!strand.channel || strand.channel->HasEnded());
        return hasRunOut || (strand.isLeaving && strand.fade <= 0.0f);
    });
    if (instance.strands.empty()) instance.state = PlaybackState::Stopped;
}

ChannelMix Mixer::MixOf(const Instance& instance) const {
    const SoundEventDescription& event = *instance.event->description;
    ChannelMix mix;
    mix.gain = busVolumes.find(Audio::MasterBus)->second * busVolumes.at(event.bus);
    mix.gain *= Lerp(1.0f, MuffledGain, instance.muffle);
    mix.treble = Lerp(1.0f, MuffledTreble, instance.muffle);
    if (event.positional && instance.position && listener) {
        const Vec2 offset = *instance.position - listener->Position();
        const float distance = std::hypot(offset.x, offset.y, listenerDepth);
        // Up to 12 units the gain is untouched; at 40 it is divided by 2, at 68 by 3.
        mix.gain /= 1.0f + std::max(distance - FullLevelDistance, 0.0f) / (HalfLevelDistance - FullLevelDistance);
        // The lower bound on the distance keeps near sounds from jumping sideways: 6 units to the
        // right at distance 6 gives 0.35, not 0.7.
        mix.pan = WidestPan * offset.x / std::max(distance, FullLevelDistance);
    }
    return mix;
}

} // namespace gleanwick

/*
 * Gives the game one static entrance to the sound system, with all state kept in the single Mixer.
 * Its methods look up a bank, event, parameter or bus there and then read or change what they
 * find. Unknown names mostly lead to a neutral answer or a logged error, but CreateInstance
 * throws. Open comes first, because LoadBank acts on whether there is an output.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace gleanwick {
namespace {

// The handle's id is an index into the mixer's parameters. An invalid handle gives null, which the
// callers must test.
GlobalSoundParameter* Resolve(SoundParameter parameter) {
    return parameter.IsValid() ? &Mixer::Get().parameters.at(static_cast<std::size_t>(parameter.id)) : nullptr;
}

} // namespace

void Audio::Open(AudioOutputKind output) {
    Mixer::Get().Open(output);
    // Silence that was asked for is no reason to warn.
    if (output != AudioOutputKind::Silent && !HasOutput())
        Log::Warning("[Audio] No sound device; the game runs silent.");
}

bool Audio::HasOutput() {
    return Mixer::Get().output != nullptr;
}

void Audio::Update(float deltaTime) {
    Mixer::Get().Update(deltaTime);
}

std::vector<std::string> Audio::Banks() {
    std::vector<std::string> names;
    for (const SoundBank& bank : Mixer::Get().banks)
        names.push_back(bank.Name());
    return names;
}

void Audio::LoadBank(std::string_view bank) {
    SoundBank* found = Mixer::Get().FindBank(bank);
    if (!found) {
        Log::Error("[Audio] There is no sound bank \"{}\".", bank);
    } else if (HasOutput()) {
        found->StartLoading();
    } else {
        // Without an output the bank is told to skip loading, so a bank requested before Open
        // takes this way too.
        found->SkipLoading();
    }
}

BankState Audio::StateOfBank(std::string_view bank) {
    const SoundBank* found = Mixer::Get().FindBank(bank);
    // An unknown bank reports Error, so code that waits for it sees a failure instead of an
    // endless Loading.
    return found ? found->State() : BankState::Error;
}

bool Audio::IsAnyBankLoading() {
    return std::ranges::count(Mixer::Get().banks, BankState::Loading, &SoundBank::State) > 0;
}

bool Audio::HasEvent(const SoundEvent& event) {
    return Mixer::Get().FindEvent(event) != nullptr;
}

bool Audio::IsPositional(const SoundEvent& event) {
    const Mixer::KnownEvent* known = Mixer::Get().FindEvent(event);
    return known && known->description->positional;
}

SoundInstance Audio::CreateInstance(const SoundEvent& event) {
    Mixer::KnownEvent* known = Mixer::Get().FindEvent(event);
    // There is no empty instance to fall back on, so callers that are unsure of a name should ask
    // HasEvent first.
    if (!known) throw std::runtime_error(fmt::format("[Audio] There is no sound event \"{}\".", event.Name()));
    return SoundInstance(Mixer::Get().Create(*known));
}

void Audio::SetListener(SceneObject& listener) {
    Mixer::Get().listener = listener;
}

void Audio::SetListenerDepth(float depth) {
    Mixer::Get().listenerDepth = depth;
}

SoundParameter Audio::FindParameter(std::string_view name) {
    return {Mixer::Get().FindParameter(name)};
}

void Audio::SetParameter(SoundParameter parameter, float value) {
    // An invalid handle is ignored without a message.
    if (GlobalSoundParameter* global = Resolve(parameter)) global->value = value;
}

void Audio::SetParameterLabel(SoundParameter parameter, std::string_view label) {
    GlobalSoundParameter* global = Resolve(parameter);
    if (!global) return;
    const auto found = std::ranges::find(global->labels, label);
    if (found == global->labels.end()) {
        Log::Error("[Audio] The parameter {} has no label \"{}\".", global->name, label);
        return;
    }
    // A label's value is its position in the list: with the labels "calm", "busy" and "full",
    // "busy" sets 1. An unknown label has left above, with the old value kept.
    global->value = static_cast<float>(found - global->labels.begin());
}

float Audio::ParameterValue(SoundParameter parameter) {
    const GlobalSoundParameter* global = Resolve(parameter);
    // An invalid handle gives 0, which looks the same as a parameter that is set to 0.
    return global ? global->value : 0.0f;
}

bool Audio::SetBusVolume(std::string_view bus, float volume) {
    // Tests whether the bus exists, not how loud it is, so a bus at volume 0 can be raised again.
    // It also makes the unchecked find below valid.
    if (!BusVolume(bus)) return false;
    // Volumes are held between 0 and 1: 1.5 is stored as 1.
    Mixer::Get().busVolumes.find(bus)->second = Clamp01(volume);
    return true;
}

std::optional<float> Audio::BusVolume(std::string_view bus) {
    const auto& volumes = Mixer::Get().busVolumes;
    const auto found = volumes.find(bus);
    return found != volumes.end() ? std::optional(found->second) : std::nullopt;
}

int Audio::TimesPlayed(const SoundEvent& event) {
    const Mixer::KnownEvent* known = Mixer::Get().FindEvent(event);
    // An unknown event gives 0, just like one that has not been played since ForgetPlayed.
    return known ? known->timesPlayed : 0;
}

void Audio::ForgetPlayed() {
    for (auto& [id, event] : Mixer::Get().events)
        event.timesPlayed = 0;
}

std::vector<std::string> Audio::Sounding(std::string_view bus) {
    std::vector<std::string> names;
    for (const auto& [id, instance] : Mixer::Get().instances) {
        const SoundEventDescription& event = *instance.event->description;
        // The bus is matched by prefix, so an empty one takes in every bus. An event with several
        // instances that are not stopped is listed once for each.
        if (instance.state != PlaybackState::Stopped && event.bus.starts_with(bus)) names.push_back(event.name);
    }
    return names;
}

std::vector<float> Audio::RenderLoopback(int frames) {
    // Each frame has two samples, so 480 frames give 960 values. They start at zero, so without an
    // output the result is silence of the same length. The number of frames must not be negative.
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    if (HasOutput()) Mixer::Get().output->Render(samples);
    return samples;
}

} // namespace gleanwick

#pragma once

#include "engine/audio/sound_event.h"
#include "engine/audio/sound_instance.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

enum class AudioOutputKind {
    Silent,   ///< No device and no samples. Events still run their course.
    Device,   ///< The system's default device; silent when there is none.
    Loopback, ///< Mixed on request by `Audio::RenderLoopback`.
};

enum class BankState { Unloaded, Loading, Loaded, Error };

/// A global parameter, resolved by name. Setting one that was not found does nothing.
struct SoundParameter {
    int id = -1;

    bool IsValid() const { return id >= 0; }
};

/// The engine's sound system: banks of events, their instances, global parameters and buses. The game plays sounds
/// through `AudioExtensions`.
class Audio {
public:
    static constexpr std::string_view MasterBus = "bus:/";
    static constexpr std::string_view EffectsBus = "bus:/SFX";
    static constexpr std::string_view MusicBus = "bus:/MX";
    static constexpr int LoopbackRate = 44100;

    /// Until this is called the output is `Silent`.
    static void Open(AudioOutputKind output);
    static bool HasOutput();
    static void Update(float deltaTime);

    /// The events of every bank are known from the start; `LoadBank` fetches a bank's samples in the background.
    static std::vector<std::string> Banks();
    static void LoadBank(std::string_view bank);
    static BankState StateOfBank(std::string_view bank);
    static bool IsAnyBankLoading();

    static bool HasEvent(const SoundEvent& event);
    static bool IsPositional(const SoundEvent& event);
    /// Throws for an event that no bank holds.
    static SoundInstance CreateInstance(const SoundEvent& event);

    /// Positional sounds are heard from this object for as long as it lives.
    static void SetListener(SceneObject& listener);
    /// How far the listener is from the plane of the world, on either side.
    static void SetListenerDepth(float depth);

    static SoundParameter FindParameter(std::string_view name);
    static void SetParameter(SoundParameter parameter, float value);
    static void SetParameterLabel(SoundParameter parameter, std::string_view label);
    static float ParameterValue(SoundParameter parameter);

    /// False, and nothing changes, when there is no such bus.
    static bool SetBusVolume(std::string_view bus, float volume);
    static std::optional<float> BusVolume(std::string_view bus);

    /// How often the event was started since the engine started or `ForgetPlayed` was called.
    static int TimesPlayed(const SoundEvent& event);
    static void ForgetPlayed();
    /// The names of the events that sound on a bus now, those fading out included.
    static std::vector<std::string> Sounding(std::string_view bus = MasterBus);
    /// The next frames of a `Loopback` output, left and right interleaved.
    static std::vector<float> RenderLoopback(int frames);
};

} // namespace gleanwick

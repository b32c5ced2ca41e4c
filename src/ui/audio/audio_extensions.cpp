/*
 * Starts sound effects and decides which requests are let through. The one-shot methods check
 * loading, overload and repeats within a frame, then pass through StartOneShot to Start. A refused
 * request returns an empty SoundInstance, as does a missing AudioManager or a null event, so
 * callers need no checks of their own before asking.
 */
#include "ui/audio/audio_extensions.h"

#include "core/lifecycle/scene_load_manager.h"
#include "engine/base/log.h"
#include "ui/audio/audio_manager.h"

namespace gleanwick {
namespace {

/// Where and how a sound is started. Without a target it is heard at the listener.
struct Placement {
    SceneObject* target = nullptr;
    std::string_view parameter;
    int value = 0;
};

SoundInstance Start(AudioManager& manager, const SoundEvent& event, const Placement& placement) {
    SoundInstance instance;
    // If the instance cannot be created, the caller gets an empty one and the count stays as it
    // was.
    if (!Contain([&] { instance = Audio::CreateInstance(event); })) return {};
    // Position and parameter are set before Start, so the sound has them from its first moment.
    if (placement.target) instance.AttachTo(*placement.target);
    if (!placement.parameter.empty()) instance.SetParameter(placement.parameter, static_cast<float>(placement.value));
    instance.Start();
    ++manager.audioAmount;
    return instance;
}

SoundInstance StartOneShot(AudioManager& manager, const SoundEvent& event, const Placement& placement) {
    const SoundInstance instance = Start(manager, event, placement);
    // Released right after starting, as nobody has to stop a one-shot. PlayLoop skips this step,
    // so its caller receives an instance that is not yet released.
    instance.Release();
    return instance;
}

bool AdmitsPlacedSounds(const AudioManager& manager) {
    return !AudioExtensions::IngoreAllSfx && !SceneLoadManager::isLoading && !manager.Overloaded();
}

SoundInstance PlayPlaced(const SoundEvent& event, const Placement& placement) {
    AudioManager* manager = AudioManager::OfApplication();
    if (!manager || !AdmitsPlacedSounds(*manager) || event.IsNull()) return {};
    // Several objects asking for the same event in one frame produce one sound, not a louder stack
    // of them.
    if (manager->WasPlayedThisFrame(event.Id())) return {};
    return StartOneShot(*manager, event, placement);
}

} // namespace

SoundInstance AudioExtensions::PlayOnce(const SoundEvent& event, bool ignoreLoadScreenBlock) {
    AudioManager* manager = AudioManager::OfApplication();
    if (!manager || IngoreAllSfx || (SceneLoadManager::isLoading && !ignoreLoadScreenBlock) || event.IsNull())
        return {};
    if (manager->WasPlayedThisFrame(event.Id())) return {};
    // Positional events must also pass the stricter test, which checks loading again. So
    // ignoreLoadScreenBlock helps only sounds without a position, and overload does not stop
    // those.
    if (Audio::IsPositional(event) && !AdmitsPlacedSounds(*manager)) return {};
    return StartOneShot(*manager, event, {});
}

SoundInstance AudioExtensions::PlayAt(const SoundEvent& event, SceneObject& target) {
    return PlayPlaced(event, {&target});
}

SoundInstance AudioExtensions::PlayAt(const SoundEvent& event, SceneObject& target, const SoundEvent& fallback) {
    // The fallback is chosen first, so the null check applies to the event that will really be
    // played.
    return PlayAt(event.Or(fallback), target);
}

SoundInstance AudioExtensions::PlayAt(const SoundEvent& event, SceneObject& target, std::string_view parameter,
                                      int value) {
    return PlayPlaced(event, {&target, parameter, value});
}

SoundInstance AudioExtensions::PlayAt(const SoundEvent& event, SceneObject& target, const SoundEvent& fallback,
                                      std::string_view parameter, int value) {
    return PlayAt(event.Or(fallback), target, parameter, value);
}

SoundInstance AudioExtensions::Play3DAs2D(const SoundEvent& event) {
    // No target is given, so the sound stays at the listener but still follows the rules for
    // placed sounds.
    return PlayPlaced(event, {});
}

SoundInstance AudioExtensions::Play3DAs2D(const SoundEvent& event, const SoundEvent& fallback) {
    return Play3DAs2D(event.Or(fallback));
}

SoundInstance AudioExtensions::Play3DAs2D(const SoundEvent& event, const SoundEvent& fallback,
                                          std::string_view parameter, int value) {
    return PlayPlaced(event.Or(fallback), {nullptr, parameter, value});
}

// Goes straight to Start, without the repeat and overload checks of the one-shots.
SoundInstance AudioExtensions::PlayLoop(const SoundEvent& event) {
    AudioManager* manager = AudioManager::OfApplication();
    if (!manager || SceneLoadManager::isLoading || event.IsNull()) return {};
    return Start(*manager, event, {});
}

} // namespace gleanwick

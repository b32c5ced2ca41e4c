/*
 * Carries out each operation on a sound by looking its id up in the mixer afresh. Nothing but the
 * number is kept here, so once the mixer no longer finds it, State reads Stopped and the other
 * calls do nothing.
 */
#include "engine/audio/sound_instance.h"

#include "engine/audio/mixer.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {
namespace {

// Id 0 belongs to a default-constructed SoundInstance and is answered without asking the mixer.
Mixer::Instance* Find(std::uint32_t id) {
    return id != 0 ? Mixer::Get().FindInstance(id) : nullptr;
}

} // namespace

bool SoundInstance::IsValid() const {
    return Find(id) != nullptr;
}

PlaybackState SoundInstance::State() const {
    const Mixer::Instance* instance = Find(id);
    return instance ? instance->state : PlaybackState::Stopped;
}

void SoundInstance::Start() const {
    if (Mixer::Instance* instance = Find(id)) Mixer::Get().Start(*instance);
}

void SoundInstance::Stop(StopMode mode) const {
    if (Mixer::Instance* instance = Find(id)) Mixer::Get().Stop(*instance, mode);
}

void SoundInstance::Release() const {
    if (Mixer::Instance* instance = Find(id)) instance->isReleased = true;
}

void SoundInstance::SetParameter(std::string_view name, float value) const {
    Mixer::Instance* instance = Find(id);
    // A name other than that of the event's one parameter is ignored silently.
    if (instance && instance->event->description->parameter == name) instance->parameter = value;
}

void SoundInstance::AttachTo(SceneObject& target) const {
    if (Mixer::Instance* instance = Find(id)) {
        instance->target = target;
        // Set at once, so that a Detach straight afterwards already leaves the sound at the
        // object's place.
        instance->position = target.Position();
    }
}

void SoundInstance::Detach() const {
    if (Mixer::Instance* instance = Find(id)) instance->target = nullptr;
}

} // namespace gleanwick

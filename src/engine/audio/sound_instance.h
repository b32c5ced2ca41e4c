#pragma once

#include <cstdint>
#include <string_view>

namespace gleanwick {

class SceneObject;

enum class PlaybackState { Playing, Sustaining, Stopping, Stopped };

enum class StopMode { AllowFadeOut, Immediate };

/// Refers to one playing of a sound event. Every operation on an invalid instance does nothing.
class SoundInstance {
public:
    SoundInstance() = default;

    /// False when nothing was created, and once the instance is both released and stopped.
    bool IsValid() const;
    PlaybackState State() const;

    void Start() const;
    void Stop(StopMode mode) const;
    /// Lets the instance free itself when it has stopped.
    void Release() const;
    void SetParameter(std::string_view name, float value) const;
    /// A positional sound follows its object; one that was never attached is heard at the listener.
    void AttachTo(SceneObject& target) const;
    /// The sound plays on where the object last stood.
    void Detach() const;

private:
    friend class Audio;
    explicit SoundInstance(std::uint32_t instanceId) : id(instanceId) {}

    std::uint32_t id = 0;
};

} // namespace gleanwick

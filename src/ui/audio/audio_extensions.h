#pragma once

#include "engine/audio/audio.h"
#include "engine/base/enum_names.h"
#include "engine/base/run_local.h"

#include <string_view>

namespace gleanwick {

/// The calls through which the whole game plays sounds. Each answers an invalid instance when nothing was played: an
/// event plays at most once a frame, and not while a scene loads.
class AudioExtensions {
public:
    /// Set around rebuilds that would fire many sounds; only loops play meanwhile.
    static inline RunLocal<bool> IngoreAllSfx;

    static SoundInstance PlayOnce(const SoundEvent& event, bool ignoreLoadScreenBlock = false);

    static SoundInstance PlayAt(const SoundEvent& event, SceneObject& target);
    static SoundInstance PlayAt(const SoundEvent& event, SceneObject& target, const SoundEvent& fallback);
    static SoundInstance PlayAt(const SoundEvent& event, SceneObject& target, std::string_view parameter, int value);
    static SoundInstance PlayAt(const SoundEvent& event, SceneObject& target, const SoundEvent& fallback,
                                std::string_view parameter, int value);

    /// Plays a positional event at the listener: at full level and without panning.
    static SoundInstance Play3DAs2D(const SoundEvent& event);
    static SoundInstance Play3DAs2D(const SoundEvent& event, const SoundEvent& fallback);
    static SoundInstance Play3DAs2D(const SoundEvent& event, const SoundEvent& fallback, std::string_view parameter,
                                    int value);

    /// The caller stops and releases the instance.
    static SoundInstance PlayLoop(const SoundEvent& event);

    static void SetValue(SoundParameter parameter, float value) { Audio::SetParameter(parameter, value); }
    static void SetValue(SoundParameter parameter, int value) { SetValue(parameter, static_cast<float>(value)); }
    template <class Enum>
    static void SetEnumValue(SoundParameter parameter, Enum value) {
        Audio::SetParameterLabel(parameter, EnumName(value));
    }
};

} // namespace gleanwick

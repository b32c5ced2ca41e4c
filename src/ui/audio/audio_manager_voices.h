#pragma once

#include "engine/audio/sound_event.h"
#include "engine/base/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class Members;

struct VoiceInfo {
    std::string name;
    Vec2 genderVariance{-1.0f, 1.0f};
    SoundEvent sfx;
    SoundEvent idleSfx;

    void Describe(Members& members);
};

/// The table of voices that generated characters draw from.
class AudioManagerVoices {
public:
    std::vector<VoiceInfo> voices;

    /// A random voice that admits the gender value, else any voice; "" when the table is empty.
    std::string FindVoiceFor(int genderValue) const;
    /// The named voice. An unknown name is replaced by a random voice's; none when the table is empty.
    const VoiceInfo* FindOrAssign(std::string& voiceName) const;
};

} // namespace gleanwick

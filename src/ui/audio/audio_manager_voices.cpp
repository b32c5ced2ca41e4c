/*
 * Draws voices at random from the table, either by a gender value or to stand in for a name that
 * the table lacks.
 */
#include "ui/audio/audio_manager_voices.h"

#include "engine/base/random.h"
#include "engine/io/members.h"

#include <algorithm>

namespace gleanwick {

void VoiceInfo::Describe(Members& members) {
    members("name", name, Required);
    members("genderVariance", genderVariance);
    members("sfx", sfx, Required);
    members("idleSfx", idleSfx, Required);
}

std::string AudioManagerVoices::FindVoiceFor(int genderValue) const {
    if (voices.empty()) return "";
    const auto gender = static_cast<float>(genderValue);
    std::vector<const VoiceInfo*> fitting;
    for (const VoiceInfo& voice : voices) {
        if (gender <= voice.genderVariance.x && gender <= voice.genderVariance.y) fitting.push_back(&voice);
    }
    // When no voice fits, the whole table is drawn from, so a filled table always yields an entry.
    return fitting.empty() ? Random::Pick(voices).name : Random::Pick(fitting)->name;
}

const VoiceInfo* AudioManagerVoices::FindOrAssign(std::string& voiceName) const {
    if (voices.empty()) return nullptr;
    const auto found = std::ranges::find(voices, voiceName, &VoiceInfo::name);
    const VoiceInfo& voice = found != voices.end() ? *found : Random::Pick(voices);
    // Writing the name back makes later calls find the same voice. The returned pointer leads into
    // `voices` and is valid only until that vector changes.
    voiceName = voice.name;
    return &voice;
}

} // namespace gleanwick

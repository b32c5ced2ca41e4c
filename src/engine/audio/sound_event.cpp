/*
 * Writes a sound event to JSON as its name and reads it back, reporting a name that Audio does not
 * have.
 */
#include "engine/audio/sound_event.h"

#include "engine/audio/audio.h"
#include "engine/io/json_codec.h"

namespace gleanwick {

Json JsonCodec<SoundEvent>::Write(const SoundEvent& event) {
    return ToJson(event.Name());
}

void JsonCodec<SoundEvent>::Read(const JsonInput& input, SoundEvent& event) {
    event = input.Value().AsString();
    // Null is let through here; other values that are not strings are reported.
    if (!input.Value().IsNull() && !input.Value().IsString()) input.FailIfStrict("expected the name of a sound");
    if (!event.IsNull() && !Audio::HasEvent(event)) input.FailIfStrictUnknown("sound", event.Name());
}

} // namespace gleanwick

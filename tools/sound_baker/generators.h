#pragma once

#include "waveform.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace gleanwick {

/// Chance that is the same on every machine, so that a description always bakes to the same samples.
class Dice {
public:
    explicit Dice(std::string_view seed);

    /// From -1 to 1.
    float Signed();
    std::size_t Below(std::size_t count);

private:
    std::uint32_t Next();

    std::uint32_t state = 2166136261;
};

/// A struck or plucked body: sine partials that each die away at their own pace.
struct Instrument {
    struct Partial {
        float ratio;
        float gain;
        float decay; ///< As a share of the note's length.
    };

    float attack = 0.002f;
    float length = 0.3f;
    std::vector<Partial> partials;
};

/// A bend of the pitch, in semitones from the note.
struct Glide {
    float from = 0.0f;
    float to = 0.0f;
    float seconds = 1.0f;
};

/// A band of noise that sweeps between two frequencies: whooshes, and with grains rustles and rattles.
struct Noise {
    float fromHertz = 1000.0f;
    float toHertz = 1000.0f;
    float resonance = 1.0f;
    float attack = 0.002f;
    float length = 0.1f;
    float grainsPerSecond = 0.0f;
};

/// One sung syllable: an optional consonant (m, n, b, d, l, w, y or h) and a vowel (a, e, i, o, u, or m for a hum).
struct Syllable {
    std::string_view text;
    float hertz = 220.0f;
    float bend = 0.0f; ///< Semitones gained by its end.
    float length = 0.12f;
    float breath = 0.0f;
};

Waveform Strike(const Instrument& instrument, float hertz, float length, const Glide& glide);
Waveform Hiss(const Noise& noise, Dice& dice);
Waveform Sing(const Syllable& syllable, Dice& dice);

} // namespace gleanwick

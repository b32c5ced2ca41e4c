/*
 * Makes the raw sounds from which layers are built: Strike adds decaying sine partials, Hiss
 * sweeps filtered noise, and Sing drives three mouth resonances with a buzzing or breathy source.
 * Each works frame by frame and returns a new waveform. Hiss and Sing take their noise from the
 * caller's Dice, so their output depends on how much was drawn before. These two also level their
 * result to a peak of 1, while Strike leaves the gains of its partials as given.
 */
#include "generators.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace gleanwick {
namespace {

/// ln(1000): what decays at this rate has lost 60 dB when its time is up.
constexpr float DecayRate = 6.9f;

float SecondsOf(std::size_t frame) {
    return static_cast<float>(frame) / SampleRate;
}

// A smooth step that starts and ends level: 0.25 gives 0.0625 * 2.5, about 0.16, and times outside
// 0 to 1 stay at the ends.
float Ease(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

/// The three lowest resonances of the mouth as it shapes a letter.
using Formants = std::array<float, 3>;

Formants FormantsOf(char letter) {
    switch (letter) {
    case 'a': return {760, 1220, 2600};
    case 'e': return {480, 1850, 2550};
    case 'i': return {320, 2200, 2900};
    case 'o': return {480, 840, 2500};
    case 'u': return {340, 780, 2350};
    case 'm': return {250, 900, 2200};
    case 'n': return {260, 1500, 2500};
    case 'b': return {220, 750, 2100};
    case 'd': return {220, 1700, 2600};
    case 'l': return {350, 1100, 2700};
    case 'w': return {290, 620, 2200};
    case 'y': return {270, 2150, 3000};
    default: throw std::runtime_error(fmt::format("a voice cannot say '{}'", letter));
    }
}

} // namespace

// Hashes the seed in the manner of FNV-1a, starting from the initial value of state.
Dice::Dice(std::string_view seed) {
    for (const char letter : seed) {
        state = (state ^ static_cast<unsigned char>(letter)) * 16777619;
    }
    // The shifts in Next would turn a state of zero into zero for ever, so one bit is forced on.
    state |= 1;
}

std::uint32_t Dice::Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

float Dice::Signed() {
    // The upper 24 bits fit a float exactly. The lowest draw gives -1 and the highest falls just
    // short of 1.
    return static_cast<float>(Next() >> 8) / static_cast<float>(1 << 23) - 1.0f;
}

std::size_t Dice::Below(std::size_t count) {
    // The count must not be zero, as it is the divisor.
    return (Next() >> 8) % count;
}

Waveform Strike(const Instrument& instrument, float hertz, float length, const Glide& glide) {
    constexpr float HighestHertz = 14000.0f;
    Waveform wave(FramesOf(instrument.attack + length));
    // Phase in whole turns, summed frame by frame so that it stays continuous while the pitch
    // bends. Doubles keep the fraction exact enough after many turns.
    std::vector<double> turns(wave.size());
    for (std::size_t i = 1; i < wave.size(); ++i) {
        const float bend = std::lerp(glide.from, glide.to, Ease(SecondsOf(i) / glide.seconds));
        turns[i] = turns[i - 1] + static_cast<double>(hertz * RatioOfSemitones(bend) / SampleRate);
    }
    for (const Instrument::Partial& partial : instrument.partials) {
        // Judged at the highest point of the glide, so that no partial slides past the limit
        // midway. At 2000 Hz, a partial of ratio 8 would reach 16000 and is left out.
        if (hertz * partial.ratio * RatioOfSemitones(std::max(glide.from, glide.to)) > HighestHertz) {
            continue;
        }
        // The factor per frame. With a decay of 0.5, a note of 0.3 seconds loses its 60 dB within
        // 0.15.
        const float fall = std::exp(-DecayRate / (length * partial.decay * SampleRate));
        float level = partial.gain;
        for (std::size_t i = 0; i < wave.size() && level > 1e-5f; ++i) {
            const double phase = turns[i] * static_cast<double>(partial.ratio);
            wave[i] += level * std::sin(FullTurn * static_cast<float>(phase - std::floor(phase)));
            // The level holds during the attack and starts to fall after it.
            level *= SecondsOf(i) > instrument.attack ? fall : 1.0f;
        }
    }
    FadeIn(wave, instrument.attack);
    FadeOut(wave, 0.005f);
    return wave;
}

Waveform Hiss(const Noise& noise, Dice& dice) {
    Waveform wave(FramesOf(noise.attack + noise.length));
    Filter first;
    Filter second;
    float grain = 0.0f;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(wave.size());
        // Moves by equal ratios, as the ear hears pitch: from 250 to 1000 Hz the middle is 500.
        // Both ends must be above zero.
        const float hertz = noise.fromHertz * std::pow(noise.toHertz / noise.fromHertz, progress);
        first.Tune(hertz, noise.resonance);
        second.Tune(hertz, noise.resonance);
        // The size of a signed draw is spread evenly from 0 to 1, so this comes true about
        // grainsPerSecond times a second.
        const bool grainStarts = i == 0 || std::abs(dice.Signed()) < noise.grainsPerSecond / SampleRate;
        // A grain starts between 0.3 and 1 and halves about every 115 frames.
        grain = grainStarts ? 0.65f + 0.35f * dice.Signed() : grain * 0.994f;
        const float source = dice.Signed() * (noise.grainsPerSecond > 0.0f ? grain + 0.08f : 1.0f);
        const float remaining = 1.0f - std::max(SecondsOf(i) - noise.attack, 0.0f) / noise.length;
        // Two filters in a row narrow the band more than one would.
        wave[i] = second.Step(first.Step(source).band).band * Ease(SecondsOf(i) / noise.attack) * remaining * remaining;
    }
    // A narrow band passes little; levelling it lets "gain" mean the same for every layer.
    Amplify(wave, 1.0f / std::max(PeakOf(wave), 1e-6f));
    return wave;
}

Waveform Sing(const Syllable& syllable, Dice& dice) {
    constexpr float ConsonantSeconds = 0.055f;
    constexpr Formants FormantGains{1.0f, 0.55f, 0.16f};
    const char consonant = syllable.text.front();
    const bool isHum = syllable.text.back() == 'm';
    const Formants vowel = FormantsOf(syllable.text.back());
    // In "ma" the mouth moves from m to a. A lone "a" is both first and last letter, so it stays
    // still, and h borrows the shape of its vowel. The text must not be empty.
    const Formants onset = consonant == 'h' ? vowel : FormantsOf(consonant);
    // Higher voices come from smaller throats.
    const float throat = std::pow(syllable.hertz / 170.0f, 0.25f);
    // Stops the harmonics near 4000 Hz: a voice at 220 Hz gets 18.
    const int harmonics = static_cast<int>(4000.0f / syllable.hertz);

    Waveform wave(FramesOf(syllable.length));
    std::array<Filter, 3> mouth;
    float phase = 0.0f;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float time = SecondsOf(i);
        const float opening = Ease(time / ConsonantSeconds);
        // Three bends add up: the one asked for, a scoop from 0.8 semitones below during the
        // consonant, and a vibrato of a quarter semitone that fades in over 0.3 seconds.
        const float bend = syllable.bend * Ease(time / syllable.length) - 0.8f * (1.0f - opening) +
                           0.25f * Ease(time / 0.3f) * std::sin(FullTurn * 5.5f * time);
        // The harmonics are whole multiples, so wrapping at a full turn leaves no jump in them.
        phase = std::fmod(phase + syllable.hertz * RatioOfSemitones(bend) / SampleRate, 1.0f);
        float cords = 0.0f;
        for (int n = 1; n <= harmonics; ++n) {
            cords += std::sin(FullTurn * phase * static_cast<float>(n)) / static_cast<float>(n);
        }
        // An h starts as mere noise and turns into voice as the mouth opens.
        const float voiced = consonant == 'h' ? opening : 1.0f;
        const float source = cords * voiced + dice.Signed() * (syllable.breath + 0.7f * (1.0f - voiced));
        float sample = 0.22f * voiced * std::sin(FullTurn * phase);
        for (std::size_t n = 0; n < mouth.size(); ++n) {
            mouth[n].Tune(throat * std::lerp(onset[n], vowel[n], opening), 5.0f + 2.0f * static_cast<float>(n));
            // A hum keeps its lowest resonance and a fifth of the two above.
            sample += mouth[n].Step(source).band * FormantGains[n] * (isHum && n > 0 ? 0.2f : 1.0f);
        }
        // The fade at the end takes up the last 45% of the syllable.
        wave[i] = sample * Ease(time / 0.025f) * Ease((syllable.length - time) / (0.45f * syllable.length));
    }
    // The lower bound keeps silence from dividing by zero.
    Amplify(wave, 1.0f / std::max(PeakOf(wave), 1e-6f));
    return wave;
}

} // namespace gleanwick

#pragma once

#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

namespace gleanwick {

constexpr int SampleRate = 44100;
constexpr float FullTurn = 2.0f * std::numbers::pi_v<float>;

/// One channel of sound.
using Waveform = std::vector<float>;

std::size_t FramesOf(float seconds);
float RatioOfSemitones(float semitones);
float GainOfDecibels(float decibels);
float DecibelsOfGain(float gain);

/// A second-order filter whose tuning may change while it runs.
class Filter {
public:
    struct Output {
        float low;
        float band; ///< At unity gain on the tuned frequency.
        float high;
    };

    Filter() = default;
    Filter(float hertz, float resonance) { Tune(hertz, resonance); }

    void Tune(float hertz, float resonance);
    Output Step(float input);

private:
    float slope = 0.0f;
    float damping = 1.0f;
    float bandState = 0.0f;
    float lowState = 0.0f;
};

void MixInto(Waveform& target, const Waveform& source, std::size_t offset, float gain);
void Amplify(Waveform& wave, float gain);
float PeakOf(const Waveform& wave);
void FadeIn(Waveform& wave, float seconds);
void FadeOut(Waveform& wave, float seconds);
/// The length without the trailing frames that stay below `floor`.
std::size_t AudibleLength(const Waveform& wave, float floor);
/// Adds the echoes of a small wooden room.
void AddRoom(Waveform& wave, float amount);

/// The ear-weighted level of the loudest tenth of a second, in decibels: the measure for effects.
float PeakLoudness(const Waveform& wave);
/// The ear-weighted level of all channels together, pauses left out, in decibels (close to LUFS): the measure for
/// music.
float OverallLoudness(std::span<const Waveform> channels);

} // namespace gleanwick

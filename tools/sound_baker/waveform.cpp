/*
 * Holds the arithmetic on samples that sound generation and loudness levelling build on: unit
 * conversions, a filter, mixing, fades, a room echo and two loudness measures. Both measures go
 * through WindowPowers, which filters the channels and averages their power over sliding windows;
 * one then takes the loudest window, the other a gated mean. Filter keeps state between samples,
 * so each channel needs its own, fed in order.
 */
#include "waveform.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace gleanwick {
namespace {

constexpr float BlockSeconds = 0.025f;

/// Mean power of every run of `blocksPerWindow` blocks, with the bass rolled off and the treble lifted as an ear does.
std::vector<float> WindowPowers(std::span<const Waveform> channels, std::size_t blocksPerWindow) {
    const std::size_t blockFrames = FramesOf(BlockSeconds);
    // The extra blocks of silence hold the last partial block and guarantee at least one window,
    // even for an empty sound. The count comes from the first channel, so no other may be longer.
    std::vector<float> blocks(channels.front().size() / blockFrames + blocksPerWindow);
    for (const Waveform& channel : channels) {
        Filter bass(38.0f, 0.5f);
        Filter treble(1500.0f, 0.5f);
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const float cut = bass.Step(channel[i]).high;
            const Filter::Output split = treble.Step(cut);
            // Far above 1500 Hz the gain approaches 1 + 0.58, about 4 dB.
            const float weighted = cut + 0.58f * split.high + 0.29f * split.band;
            // Channels add their power instead of averaging it: two equal ones measure 3 dB above
            // one.
            blocks[i / blockFrames] += weighted * weighted;
        }
    }
    std::vector<float> windows;
    for (std::size_t first = 0; first + blocksPerWindow <= blocks.size(); ++first) {
        const auto run = std::span(blocks).subspan(first, blocksPerWindow);
        windows.push_back(std::reduce(run.begin(), run.end()) / static_cast<float>(blocksPerWindow * blockFrames));
    }
    return windows;
}

float DecibelsOfPower(float power) {
    return DecibelsOfGain(std::sqrt(power)) - 0.691f;
}

float MeanAbove(const std::vector<float>& values, float gate) {
    float sum = 0.0f;
    float count = 0.0f;
    for (const float value : values) {
        if (value > gate) {
            sum += value;
            ++count;
        }
    }
    // If nothing passes the gate the result is 0, not a division by zero.
    return sum / std::max(count, 1.0f);
}

} // namespace

std::size_t FramesOf(float seconds) {
    // Negative times become 0, as converting a negative float to an unsigned type is undefined.
    // Fractions are cut off: 0.025 s is 1102 frames.
    return static_cast<std::size_t>(std::clamp(seconds, 0.0f, 3600.0f) * SampleRate);
}

float RatioOfSemitones(float semitones) {
    return std::exp2(semitones / 12.0f);
}

float GainOfDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

float DecibelsOfGain(float gain) {
    // The lower bound keeps silence at -180 dB instead of minus infinity.
    return 20.0f * std::log10(std::max(gain, 1e-9f));
}

void Filter::Tune(float hertz, float resonance) {
    // The tangent grows without bound towards half the sample rate, so the frequency is capped at
    // 0.45 of the rate, 19845 Hz. The states stay untouched, which lets a sound continue through a
    // retuning.
    slope = std::tan(0.5f * FullTurn * std::min(hertz / SampleRate, 0.45f));
    damping = 1.0f / resonance;
}

Filter::Output Filter::Step(float input) {
    // Solves for the high output first, with the feedback of the same frame included; band and low
    // follow from it. The three returned outputs add up to the input.
    const float high = (input - (damping + slope) * bandState - lowState) / (1.0f + slope * (slope + damping));
    const float band = slope * high + bandState;
    const float low = slope * band + lowState;
    bandState = band + slope * high;
    lowState = low + slope * band;
    return {low, band * damping, high};
}

void MixInto(Waveform& target, const Waveform& source, std::size_t offset, float gain) {
    // Grows the target but never shrinks it. Even an empty source pads it with silence up to the
    // offset.
    target.resize(std::max(target.size(), offset + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[offset + i] += source[i] * gain;
    }
}

void Amplify(Waveform& wave, float gain) {
    for (float& sample : wave) {
        sample *= gain;
    }
}

float PeakOf(const Waveform& wave) {
    float peak = 0.0f;
    for (const float sample : wave) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void FadeIn(Waveform& wave, float seconds) {
    const std::size_t frames = std::min(FramesOf(seconds), wave.size());
    for (std::size_t i = 0; i < frames; ++i) {
        wave[i] *= static_cast<float>(i) / static_cast<float>(frames);
    }
}

void FadeOut(Waveform& wave, float seconds) {
    const std::size_t frames = std::min(FramesOf(seconds), wave.size());
    for (std::size_t i = 0; i < frames; ++i) {
        wave[wave.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(frames);
    }
}

// Only measures and leaves the wave uncut. Quiet stretches before the last audible frame count,
// and a wave that is quiet throughout gives 0.
std::size_t AudibleLength(const Waveform& wave, float floor) {
    std::size_t length = wave.size();
    while (length > 0 && std::abs(wave[length - 1]) < floor) {
        --length;
    }
    return length;
}

void AddRoom(Waveform& wave, float amount) {
    constexpr float DecaySeconds = 0.7f;
    wave.resize(wave.size() + FramesOf(DecaySeconds));
    Waveform echoes;
    for (const std::size_t delay : {1013U, 1201U, 1327U, 1493U, 1667U, 1831U}) {
        // Each loop loses 60 dB over the decay time, whatever its delay: 1013 frames need a
        // feedback of about 0.80, 1831 about 0.66.
        const float feedback = GainOfDecibels(-60.0f * static_cast<float>(delay) / (DecaySeconds * SampleRate));
        Waveform comb(wave.size());
        float dulled = 0.0f;
        for (std::size_t i = delay; i < wave.size(); ++i) {
            // This low-pass sits inside the loop, so treble fades faster with every pass.
            dulled += 0.55f * (wave[i - delay] + feedback * comb[i - delay] - dulled);
            comb[i] = dulled;
        }
        MixInto(echoes, comb, 0, 0.3f);
    }
    for (const std::size_t delay : {347U, 113U}) {
        // An all-pass stage, which scatters the echoes in time without colouring them. It needs
        // the unmodified input after `echoes` has been overwritten, hence the copy.
        const Waveform input = echoes;
        for (std::size_t i = delay; i < input.size(); ++i) {
            echoes[i] = input[i - delay] + 0.6f * (echoes[i - delay] - input[i]);
        }
    }
    MixInto(wave, echoes, 0, amount);
}

float PeakLoudness(const Waveform& wave) {
    // Four blocks make a window of 0.1 s that moves on by 25 ms.
    return DecibelsOfPower(std::ranges::max(WindowPowers({&wave, 1}, 4)));
}

float OverallLoudness(std::span<const Waveform> channels) {
    const std::vector<float> windows = WindowPowers(channels, 16);
    // The inner mean skips near silence, and a tenth of it, 10 dB less, becomes the gate. With
    // half the windows at 0.01 and half at 0.0001 the gate is about 0.0005, so only the loud half
    // counts: -20.7 dB.
    return DecibelsOfPower(MeanAbove(windows, 0.1f * MeanAbove(windows, 1e-7f)));
}

} // namespace gleanwick

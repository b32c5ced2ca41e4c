#pragma once

#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace gleanwick {

/// The level (root mean square) of each ear, and the highest sample, over some frames of the loopback output.
struct Heard {
    float left = 0.0f;
    float right = 0.0f;
    float peak = 0.0f;

    float Level() const { return std::hypot(left, right); }
};

/// Listens for that long, calling `step` for each frame of `frameTime` seconds.
inline Heard Listen(float seconds, float frameTime, const std::function<void()>& step) {
    Heard heard;
    float count = 0.0f;
    for (float time = 0.0f; time < seconds; time += frameTime) {
        step();
        const std::vector<float> samples = Audio::RenderLoopback(static_cast<int>(frameTime * Audio::LoopbackRate));
        for (std::size_t i = 0; i < samples.size(); i += 2, ++count) {
            heard.left += samples[i] * samples[i];
            heard.right += samples[i + 1] * samples[i + 1];
            heard.peak = std::max({heard.peak, std::abs(samples[i]), std::abs(samples[i + 1])});
        }
    }
    return {std::sqrt(heard.left / count), std::sqrt(heard.right / count), heard.peak};
}

} // namespace gleanwick

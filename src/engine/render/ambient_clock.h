#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace gleanwick {

/// The time that places slow ambient motion, such as the clouds' drift: it goes on in whole beats of the frames'
/// clock, eight a second, so that all such motion moves at once on the beat and stands still between beats. A picture
/// drawn at any moment so shows it as the window's picture of the last beat does, and a frame between beats, even one
/// that answers input, has none of it to draw. It stands while held, and goes on from where it stood.
class AmbientClock {
public:
    static constexpr std::chrono::milliseconds Beat{125};

    /// Once a frame, before it is drawn: counts the beats since the frame before, unless held, and while not held asks
    /// the game to wake for the next beat.
    void Advance(bool isHeld);
    /// Seconds of motion so far: the time of the last beat, less the beats that were held.
    double Seconds() const;

private:
    std::optional<std::int64_t> beat;
    double seconds = 0;
};

} // namespace gleanwick

#pragma once

#include "engine/base/time.h"
#include "engine/render/gl_device.h"

#include <chrono>
#include <optional>

namespace gleanwick {

/// When frames come, and how long the game may rest after each: the frame cap, which keeps an even pace, and the waits
/// of changes too small for a picture of their own, for half a second at most. Ambient motion, such as the clouds',
/// moves on the beat of the frames' clock alone (`AmbientClock`), which asks for its frames as any step does. The
/// machine's clock tells when frames come; the frames' own clock, how long a change has waited as the game saw it.
class FramePacing {
public:
    using Clock = std::chrono::steady_clock;

    struct Rest {
        /// The frame cap: no frame comes earlier.
        Clock::time_point due;
        /// Unless the system has an event for the game, none comes earlier than this either.
        Clock::time_point until;
        /// From the frame's end, the frame cap aside: zero while things move.
        Clock::duration length{};
    };

    bool HasShownPicture() const { return hasShownPicture; }
    /// The next frame shows every change at once, however small.
    void AnswerInput();
    /// Something that the frame drew steps next by itself then, and the game rests no longer.
    void StepsAt(Clock::time_point at);

    /// Once a picture is shown, a busy frame does not come before the frame cap.
    bool IsEarly(Clock::time_point now, bool isBusy) const;
    /// A frame of starting up, which shows nothing and waits for no display.
    Rest StartingUp(Clock::duration frame);
    /// Whether changes too small for a picture of their own may wait in this frame.
    bool MayWait(bool isBusy);
    /// The frame that began then has brought the kept picture up to date, and shown it or not.
    Rest Ended(const GlDevice::Redrawn& redrawn, bool isShown, bool isBusy, Clock::time_point began,
               Clock::duration frame);

private:
    Clock::time_point NextFrame(Clock::duration frame);

    bool hasShownPicture = false;
    bool isAnswering = false;
    Clock::time_point nextFrame;
    /// The last frame let the game rest past the frame cap, so the pace starts anew.
    bool hasRested = false;
    /// While nothing moves the game still looks whether something has started to: soon at first, and less often the
    /// longer the screen stays still, up to a second.
    static constexpr std::chrono::milliseconds IdleRest{100};
    Clock::duration idleRest = IdleRest;
    std::optional<Clock::time_point> nextStep;
    FrameClock::time_point lastFrame;
    FrameClock::time_point lastPicture;
    /// Since when some small change has waited for a picture, and since when it has grown: from the frame before.
    std::optional<FrameClock::time_point> waitingSince;
    FrameClock::time_point growingSince;
};

} // namespace gleanwick

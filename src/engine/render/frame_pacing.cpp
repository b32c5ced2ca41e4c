#include "engine/render/frame_pacing.h"

#include <algorithm>
#include <utility>

namespace gleanwick {

namespace {

using Clock = FramePacing::Clock;

// Slow changes wait at most this long for a picture, so that what came to rest soon shows exactly where it stopped.
constexpr auto LongestWait = std::chrono::milliseconds(500);
// While nothing moves the game still looks this often whether something has started to.
constexpr auto IdleRest = std::chrono::milliseconds(100);
constexpr auto AmbientBeat = std::chrono::milliseconds(125);

FrameClock::time_point::rep BeatOf(FrameClock::time_point time) {
    return time.time_since_epoch() / AmbientBeat;
}

// How long the game may rest after a frame that drew nothing: until the slow changes have grown to a picture's worth,
// as fast as they grew so far, and never past the longest wait.
Clock::duration RestAfter(const GlDevice::Redrawn& redrawn, Clock::duration frame, FrameClock::duration grown,
                          FrameClock::duration waited) {
    if (redrawn.isStill) return IdleRest;
    const double share = std::clamp(static_cast<double>(redrawn.urgency), 1e-3, 1.0);
    const auto expected = std::chrono::duration_cast<Clock::duration>(grown * ((1 - share) / share));
    return std::clamp(expected, frame, std::max(frame, std::min<Clock::duration>(IdleRest, LongestWait - waited)));
}

} // namespace

void FramePacing::StepsAt(Clock::time_point at) {
    nextStep = nextStep ? std::min(*nextStep, at) : at;
}

bool FramePacing::IsEarly(Clock::time_point now, bool isBusy) const {
    return isBusy && hasShownPicture && now < nextFrame;
}

FramePacing::Rest FramePacing::StartingUp(Clock::duration frame) {
    nextStep.reset();
    const Clock::time_point due = NextFrame(frame);
    return {.due = due, .until = due};
}

bool FramePacing::MayWait(bool isBusy) {
    return !std::exchange(isAnswering, false) && !isBusy && hasShownPicture &&
           (!waitingSince || FrameClock::now() - *waitingSince < LongestWait);
}

bool FramePacing::HoldsAmbient() const {
    return BeatOf(FrameClock::now()) <= BeatOf(lastPicture);
}

FramePacing::Rest FramePacing::Ended(const GlDevice::Redrawn& redrawn, bool isShown, bool isBusy,
                                     Clock::time_point began, Clock::duration frame) {
    const FrameClock::time_point played = FrameClock::now();
    const std::optional<Clock::time_point> step = std::exchange(nextStep, std::nullopt);
    if (!redrawn.hasWaiting) {
        waitingSince.reset();
    } else if (!waitingSince) {
        // What waits now began to grow after the frame before, which drew it where it was.
        waitingSince = played;
        growingSince = std::max(lastFrame, lastPicture);
    }
    lastFrame = played;
    if (isShown) {
        lastPicture = played;
        hasShownPicture = true;
    }
    if (isBusy) {
        nextFrame = Clock::now() + frame;
        return {.due = began, .until = began};
    }
    // After a rest the frame cap counts from this frame, which would otherwise make up for the rest at once.
    if (std::exchange(hasRested, false)) nextFrame = began;
    Rest rest{.due = NextFrame(frame)};
    const FrameClock::time_point since = waitingSince.value_or(lastPicture);
    rest.until = redrawn.isDrawn
                     ? began
                     : began + RestAfter(redrawn, frame, played - std::min(growingSince, since), played - since);
    if (redrawn.isAmbientDue) {
        const FrameClock::time_point beat{(BeatOf(played) + 1) * AmbientBeat};
        rest.until = std::min(rest.until, began + std::max<Clock::duration>(frame, beat - played));
    }
    if (waitingSince) rest.until = std::min(rest.until, began + (*waitingSince + LongestWait - played));
    if (step) rest.until = std::min(rest.until, *step);
    rest.length = std::max(rest.until - began, Clock::duration{});
    rest.until = std::max(rest.until, rest.due);
    hasRested = rest.until > rest.due;
    return rest;
}

// The frame cap, which keeps an even pace.
Clock::time_point FramePacing::NextFrame(Clock::duration frame) {
    nextFrame = std::max(nextFrame + frame, Clock::now());
    return nextFrame;
}

} // namespace gleanwick

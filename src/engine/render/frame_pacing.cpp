#include "engine/render/frame_pacing.h"

#include "engine/render/ambient_clock.h"

#include <algorithm>
#include <utility>

namespace gleanwick {

namespace {

using Clock = FramePacing::Clock;

// Slow changes wait at most this long for a picture, so that what came to rest soon shows exactly where it stopped.
constexpr auto LongestWait = std::chrono::milliseconds(500);
constexpr auto LongestIdleRest = std::chrono::seconds(1);

// How long it takes changes that have come this far to be worth a picture, as fast as they grew so far.
FrameClock::duration UntilWorth(float urgency, FrameClock::duration grown) {
    const double share = std::clamp(static_cast<double>(urgency), 1e-3, 1.0);
    return std::chrono::duration_cast<FrameClock::duration>(grown * ((1 - share) / share));
}

} // namespace

void FramePacing::AnswerInput() {
    isAnswering = true;
    idleRest = IdleRest;
}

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
        nextFrame = Time::MachineNow() + frame;
        return {.due = began, .until = began};
    }
    // After a rest the frame cap counts from this frame, which would otherwise make up for the rest at once.
    if (std::exchange(hasRested, false)) nextFrame = began;
    Rest rest{.due = NextFrame(frame)};
    // Ambient motion steps on the beat, which it asks for, and between beats it is as still as the rest.
    const bool isStill = redrawn.isStill || (redrawn.isDrawn && !redrawn.isDue && !redrawn.hasWaiting);
    if (!isStill) idleRest = IdleRest;
    if (isStill) {
        rest.until = began + idleRest;
        idleRest = std::min<Clock::duration>(idleRest * 2, LongestIdleRest);
        // A look before the next beat would find at most what is too small to show, which waits for that beat anyway.
        if (step && *step - began <= AmbientClock::Beat) rest.until = *step;
    } else if (redrawn.isDue) {
        rest.until = began;
    } else if (step && *step - began <= AmbientClock::Beat) {
        // The slow changes go with the picture of the next step, such as a beat of the clouds, soon enough.
        rest.until = *step;
    } else {
        // Until the slow changes will be worth a picture, but never past the longest wait, and an idle rest at most.
        const FrameClock::time_point since = waitingSince.value_or(lastPicture);
        const FrameClock::duration grown = played - std::min(growingSince, since);
        const Clock::duration mostRest =
            std::max(frame, std::min<Clock::duration>(IdleRest, LongestWait - (played - since)));
        rest.until = began + std::clamp<Clock::duration>(UntilWorth(redrawn.urgency, grown), frame, mostRest);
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
    nextFrame = std::max(nextFrame + frame, Time::MachineNow());
    return nextFrame;
}

} // namespace gleanwick

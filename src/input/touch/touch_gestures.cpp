/*
 * Turns finger positions into a pan and a pinch amount for each step. StepPan follows the fingers
 * and keeps a smoothed velocity, which StepThrow then spends against friction until StopPan ends
 * the movement. StepPinch compares each finger distance with the last one, and StopPinch forgets
 * it.
 */
#include "input/touch/touch_gestures.h"

#include "engine/io/members.h"
#include "engine/render/screen.h"

namespace gleanwick {
namespace {

constexpr float VelocitySmoothing = 15;

Vec2 NoLongerThan(Vec2 vector, float length) {
    return vector.Length() > length ? vector.Normalized() * std::max(length, 0.0f) : vector;
}

} // namespace

void TouchGestures::Describe(Members& members) {
    members("panThreshold", panThreshold);
    members("panSensitivity", panSensitivity);
    members("panFriction", panFriction);
    members("maxPanThrowVelocity", maxPanThrowVelocity);
    members("panStopThreshold", panStopThreshold);
    members("pinchSensitivity", pinchSensitivity);
    members("pinchThreshold", pinchThreshold);
    members("pinchSmoothing", pinchSmoothing);
}

float TouchGestures::ThresholdInPixels() const {
    return Screen::Millimetres(panThreshold);
}

void TouchGestures::StepPan(Vec2 point, bool twoFingers, float seconds) {
    // The point leaps when a finger comes or goes.
    if (std::exchange(isTwoFingerPan, twoFingers) != twoFingers) isFollowing = false;
    // A fresh start sets both points to the finger, so the first step is zero and no old speed
    // carries over.
    if (!std::exchange(isFollowing, true)) {
        lastTouchPosition = touchStartPosition = point;
        currentVelocity = {};
    }
    // Old minus new, so the pan runs against the finger: from 100 to 110 gives -10.
    const Vec2 step = std::exchange(lastTouchPosition, point) - point;
    // Once past the threshold, the pan goes on even if the finger returns to its start.
    isPanning = isPanning || Distance(point, touchStartPosition) > ThresholdInPixels();
    panDelta = isPanning ? step * panSensitivity : Vec2{};
    if (seconds <= 0) return;
    // The weight of the newest speed grows with the time step: 1/60 of a second gives 0.25.
    currentVelocity =
        NoLongerThan(Lerp(currentVelocity, panDelta / seconds, seconds * VelocitySmoothing), maxPanThrowVelocity);
}

void TouchGestures::StepThrow(float seconds) {
    panDelta = currentVelocity * seconds;
    // Friction takes a fixed amount of speed per second, and NoLongerThan turns a length below 0
    // into 0.
    currentVelocity = NoLongerThan(currentVelocity, currentVelocity.Length() - panFriction * seconds);
    isPanning = isFollowing = false;
    if (currentVelocity.Length() <= panStopThreshold) StopPan();
}

void TouchGestures::StopPan() {
    panDelta = currentVelocity = {};
    isPanning = isFollowing = false;
}

void TouchGestures::StepPinch(float distance, float seconds) {
    // A last distance of 0 marks the start of a pinch, whose first distance must not count as a
    // leap.
    const float change = lastPinchDistance == 0 ? 0 : distance - lastPinchDistance;
    const bool counts = std::abs(change) > pinchThreshold;
    pinchDelta = counts ? Lerp(pinchDelta, change * pinchSensitivity, seconds * pinchSmoothing) : 0;
    lastPinchDistance = distance;
}

void TouchGestures::StopPinch() {
    pinchDelta = lastPinchDistance = 0;
}

} // namespace gleanwick

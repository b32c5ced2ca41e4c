#pragma once

#include "engine/base/math.h"

namespace gleanwick {

class Members;

/// Works out pan, throw and pinch from where the fingers are, frame by frame. Lengths are pixels.
class TouchGestures {
public:
    /// In millimetres.
    float panThreshold = 1;
    float panSensitivity = 0.5f;
    /// By how much a throw slows down every second.
    float panFriction = 2500;
    float maxPanThrowVelocity = 100;
    float panStopThreshold = 0.1f;
    float pinchSensitivity = 0.5f;
    /// By how much the fingers' distance must change within a frame.
    float pinchThreshold = 1;
    float pinchSmoothing = 15;

    void Describe(Members& members);

    /// Against the fingers' movement, as the camera has to go.
    Vec2 Pan() const { return panDelta; }
    float Pinch() const { return pinchDelta; }
    bool IsPanning() const { return isPanning; }
    /// How far a finger may wander and still be tapping.
    float ThresholdInPixels() const;

    /// `point` is the finger, or the middle between two.
    void StepPan(Vec2 point, bool twoFingers, float seconds);
    /// While no finger is down.
    void StepThrow(float seconds);
    void StopPan();
    void StepPinch(float distance, float seconds);
    void StopPinch();

private:
    Vec2 panDelta;
    Vec2 currentVelocity;
    Vec2 touchStartPosition;
    Vec2 lastTouchPosition;
    float pinchDelta = 0;
    float lastPinchDistance = 0;
    bool isFollowing = false;
    bool isPanning = false;
    bool isTwoFingerPan = false;
};

} // namespace gleanwick

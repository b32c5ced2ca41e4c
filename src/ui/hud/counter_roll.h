#pragma once

namespace gleanwick {

/// A shown number that rolls towards its target instead of jumping. A target that moves bends the running roll.
class CounterRoll {
public:
    int Displayed() const { return displayed; }
    void JumpTo(int value);
    /// True when the shown number has changed.
    bool Advance(int target, float seconds);

    float minDuration = 0.3f;
    float maxDuration = 0.5f;
    /// Smaller differences are shown at once.
    int snapThreshold = 2;
    /// The difference at which a roll takes `maxDuration`.
    int maxCountDifference = 100;

private:
    int displayed = 0;
    int start = 0;
    float lerpTime = 0;
    float lerpDuration = 0;
    bool isCounting = false;
};

} // namespace gleanwick

/*
 * Turns progress into eased progress. EaseFromFunction clamps the input, picks a family and calls
 * its "in" curve directly or through Out or InOut. The curves count on the clamp: Circ would
 * otherwise take the root of a negative number beyond 1.
 */
#include "engine/base/easing.h"

#include "engine/base/math.h"

namespace gleanwick {
namespace {

// Each family is written once, as its "in" curve; the other two are made from it.

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float Cubic(float t) {
    return t * t * t;
}
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float Back(float t, float overshoot) {
    // Negative at first, which is the pull backwards: with an overshoot of 1.70158, t = 0.5 gives
    // about -0.088.
    return t * t * ((overshoot + 1) * t - overshoot);
}
float Back(float t) {
    return Back(t, 1.70158f);
}
float WideBack(float t) {
    // This dips to about -0.2 where Back reaches -0.1, so once InOut has halved it the dip is as
    // deep as Back's.
    return Back(t, 1.70158f * 1.525f);
}

float Elastic(float t, float period) {
    // At 0 the formula leaves a remainder, about -0.0005 for a period of 0.3, so the start is set
    // exactly.
    return t == 0 ? 0 : std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / period);
}
float Elastic(float t) {
    return Elastic(t, 0.3f);
}
float WideElastic(float t) {
    return Elastic(t, 0.45f);
}

float Bounce(float t) {
    // Time runs backwards through four parabolas that each touch 0 where they meet. For t = 0.5, x
    // is 1.375 and the second arc gives 0.25 - 0.015625 = 0.234375.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float centre, float floor) { return 1 - floor - (x - centre) * (x - centre); };
    if (x < 1) return arc(0, 0);
    if (x < 2) return arc(1.5f, 0.75f);
    return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The pointer type selects the one-argument overload of Back and Elastic. Cubic at 0.5 becomes 1 -
// 0.125 = 0.875.
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t) {
    // The halves join at 0.5 because each "in" curve ends at 1.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float EasingUtility::EaseFromFunction(float value, EasingMode mode) {
    using enum EasingMode;
    const float t = Clamp01(value);
    switch (mode) {
    case EaseIn:
    case EaseInCubic: return Cubic(t);
    case EaseOut:
    case EaseOutCubic: return Out(Cubic, t);
    case Ease:
    case EaseInOut:
    case EaseInOutCubic: return InOut(Cubic, t);
    case EaseInSine: return Sine(t);
    case EaseOutSine: return Out(Sine, t);
    case EaseInOutSine: return InOut(Sine, t);
    case EaseInCirc: return Circ(t);
    case EaseOutCirc: return Out(Circ, t);
    case EaseInOutCirc: return InOut(Circ, t);
    case EaseInElastic: return Elastic(t);
    case EaseOutElastic: return Out(Elastic, t);
    case EaseInOutElastic: return InOut(WideElastic, t);
    case EaseInBack: return Back(t);
    case EaseOutBack: return Out(Back, t);
    case EaseInOutBack: return InOut(WideBack, t);
    case EaseInBounce: return Bounce(t);
    case EaseOutBounce: return Out(Bounce, t);
    case EaseInOutBounce: return InOut(Bounce, t);
    // A value outside the enumeration also ends up here and is eased linearly.
    case Linear: break;
    }
    return t;
}

} // namespace gleanwick

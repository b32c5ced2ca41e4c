/*
 * Maps a progress t to an eased value for an EasingMode. Only the ease-in curve of a family is
 * written out, and Out and InOut mirror it, so a change to Cubic changes its out and in-out forms
 * too. Curves with a second parameter are wrapped in lambdas that capture nothing, as the EaseIn
 * pointer takes one float.
 */
#include "ui/controls/easing_utility.h"

#include "engine/base/math.h"

namespace gleanwick {
namespace {

// Each family is given by the curve that eases in; the other two are mirror images of it.
using EaseIn = float (*)(float);

float Out(EaseIn in, float t) {
    return 1 - in(1 - t);
}

// Each half runs the curve at double speed and half height. With Cubic, 0.25 gives 0.125 / 2 =
// 0.0625 and 0.75 gives 1 - 0.0625 = 0.9375.
float InOut(EaseIn in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float Cubic(float t) {
    return t * t * t;
}

float Circ(float t) {
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}

float Elastic(float t, float period) {
    // The formula does not start at 0: with a period of 0.3 it gives about -0.0005 there, so the
    // ends are answered exactly.
    if (t <= 0 || t >= 1) return Clamp01(t);
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * Pi / period);
}

float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Bounce(float t) {
    // Runs from 2.75 at t = 0 down to 0 at t = 1, through four parabolas. At t = 0.5 it is 1.375,
    // so the second arc gives 0.25 - 0.015625 = 0.234375.
    const float fall = (1 - t) * 2.75f;
    const auto arc = [fall](float middle, float height) { return height - (fall - middle) * (fall - middle); };
    if (fall < 1) return arc(0, 1);
    if (fall < 2) return arc(1.5f, 0.25f);
    return fall < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

constexpr float Overshoot = 1.70158f;

} // namespace

float EasingUtility::EaseFromFunction(float t, EasingMode mode) {
    using enum EasingMode;
    switch (mode) {
    case Linear: break;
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
    case EaseInElastic: return Elastic(t, 0.3f);
    case EaseOutElastic: return Out([](float x) { return Elastic(x, 0.3f); }, t);
    case EaseInOutElastic: return InOut([](float x) { return Elastic(x, 0.45f); }, t);
    case EaseInBack: return Back(t, Overshoot);
    case EaseOutBack: return Out([](float x) { return Back(x, Overshoot); }, t);
    case EaseInOutBack: return InOut([](float x) { return Back(x, Overshoot * 1.525f); }, t);
    case EaseInBounce: return Bounce(t);
    case EaseOutBounce: return Out(Bounce, t);
    case EaseInOutBounce: return InOut(Bounce, t);
    }
    return t;
}

} // namespace gleanwick

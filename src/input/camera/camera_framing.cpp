#include "input/camera/camera_framing.h"

#include <algorithm>

namespace gleanwick {
namespace {

/// How far the camera moves along one axis so that [low, high] of the world lies in [clearLow, clearHigh], which is
/// where the clear part of the screen lies in the world from the camera's present place.
float Shift(float low, float high, float clearLow, float clearHigh) {
    if (high - low > clearHigh - clearLow) return (low + high) / 2 - (clearLow + clearHigh) / 2;
    if (low < clearLow) return low - clearLow;
    if (high > clearHigh) return high - clearHigh;
    return 0;
}

} // namespace

CameraView FramedView(const CameraView& view, Vec2 screen, const Rect& targets, const Rect& clear, float largestSize) {
    if (targets.IsEmpty() || clear.IsEmpty() || screen.y <= 0) return view;
    CameraView framed = view;
    // Pixels per world unit, as the camera draws.
    const auto scale = [&screen](float size) { return screen.y / (2 * size); };
    const float fitting = std::min(clear.Width() / targets.Width(), clear.Height() / targets.Height());
    if (scale(framed.size) > fitting)
        framed.size = std::min(screen.y / (2 * fitting), std::max(largestSize, view.size));

    const float pixelsPerUnit = scale(framed.size);
    const Vec2 low = framed.position + (clear.min - screen / 2) / pixelsPerUnit;
    const Vec2 high = framed.position + (clear.max - screen / 2) / pixelsPerUnit;
    framed.position +=
        Vec2{Shift(targets.min.x, targets.max.x, low.x, high.x), Shift(targets.min.y, targets.max.y, low.y, high.y)};
    return framed;
}

} // namespace gleanwick

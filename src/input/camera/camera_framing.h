#pragma once

#include "engine/base/math.h"

namespace gleanwick {

/// What the shop camera shows: where it stands and its size, half the height that it shows in world units.
struct CameraView {
    Vec2 position;
    float size = 1;
};

/// The view nearest to `view` that shows all of `targets` (a rectangle of the world) inside `clear` (a rectangle of a
/// screen of `screen` pixels): `view` itself when it does already. It only ever zooms out, and no further than to
/// `largestSize`; a target that is larger even then is centred in `clear`.
CameraView FramedView(const CameraView& view, Vec2 screen, const Rect& targets, const Rect& clear, float largestSize);

} // namespace gleanwick

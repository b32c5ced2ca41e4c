#pragma once

#include "engine/base/math.h"

#include <vector>

namespace gleanwick {

/// A designer's curve through points (x ascending). It is smooth, never overshoots a point, and is level beyond its
/// ends. Two points give a straight line.
struct Curve {
    std::vector<Vec2> points;

    float Evaluate(float x) const;
};

} // namespace gleanwick

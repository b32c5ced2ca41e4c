#pragma once

#include "engine/base/math.h"

#include <vector>

namespace gleanwick::FurnitureCustomerPointsHelper {

/// Thins the points out so that no two customers stand shoulder to shoulder: of each group of touching points the
/// larger checkerboard colour stays, the even one on a tie.
std::vector<Vec2i> RemoveAdjacentCustomerPoints(const std::vector<Vec2i>& points);

} // namespace gleanwick::FurnitureCustomerPointsHelper

/*
 * Splits the points into groups joined along the axes, colours each group like a checkerboard and
 * keeps one colour. A step along an axis changes x + y by one, so two points of the same colour
 * never touch that way.
 */
#include "floor/furniture/furniture_customer_points_helper.h"

#include <unordered_set>

namespace gleanwick::FurnitureCustomerPointsHelper {

namespace {

bool IsEvenPoint(Vec2i point) {
    return (point.x + point.y) % 2 == 0;
}

/// Takes the points that are joined to `startPoint` along the axes out of the set.
std::vector<Vec2i> CollectConnectedCustomerPoints(Vec2i startPoint, std::unordered_set<Vec2i>& remainingPoints) {
    remainingPoints.erase(startPoint);
    std::vector<Vec2i> group{startPoint};
    // Goes by index because the group grows while it is walked, which could invalidate iterators.
    for (std::size_t next = 0; next < group.size(); ++next) {
        for (const Vec2i step : {Vec2i{0, 1}, {0, -1}, {-1, 0}, {1, 0}}) {
            const Vec2i neighbor = group[next] + step;
            if (remainingPoints.erase(neighbor) > 0) group.push_back(neighbor);
        }
    }
    return group;
}

} // namespace

std::vector<Vec2i> RemoveAdjacentCustomerPoints(const std::vector<Vec2i>& points) {
    std::unordered_set<Vec2i> remaining(points.begin(), points.end());
    std::vector<Vec2i> chosen;
    for (const Vec2i start : points) {
        // Already taken with an earlier group, or listed twice.
        if (!remaining.contains(start)) continue;
        const std::vector<Vec2i> group = CollectConnectedCustomerPoints(start, remaining);
        // Doubling avoids a rounded half: of (1, 0), (2, 0), (3, 0) one is even, 2 < 3, so the two
        // odd points stay.
        const bool keepEven = 2 * std::ranges::count_if(group, IsEvenPoint) >= std::ssize(group);
        std::ranges::copy_if(group, std::back_inserter(chosen),
                             [&](Vec2i point) { return IsEvenPoint(point) == keepEven; });
    }
    return chosen;
}

} // namespace gleanwick::FurnitureCustomerPointsHelper

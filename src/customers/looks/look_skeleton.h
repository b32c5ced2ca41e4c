#pragma once

#include "engine/base/math.h"
#include "engine/base/ordered_map.h"

namespace gleanwick {

class Members;

/// The part of a person that a layer is pinned to. Art faces right, so the near side is the left of the picture.
enum class LookJoint { Root, Torso, Head, NearArm, FarArm, NearLeg, FarLeg };

inline constexpr size_t LookJointCount = 7;

/// Where a joint sits above the feet, in world units, and how it stretches what is pinned to it.
struct JointPlacement {
    Vec2 position;
    Vec2 scale{1, 1};

    void Describe(Members& members);
};

/// The joints of one body type. All bodies wear the same pictures; only their skeletons differ.
using LookSkeleton = OrderedMap<LookJoint, JointPlacement>;

} // namespace gleanwick

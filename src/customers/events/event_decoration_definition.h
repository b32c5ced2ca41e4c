#pragma once

#include "engine/base/math.h"

namespace gleanwick {

class FurnitureID;
class Members;

/// Where one of an event's decorations stands.
struct EventDecorationDefinition {
    void Describe(Members& members);

    FurnitureID* furniture = nullptr;
    Vec2i position;
    bool flipped = false;
};

} // namespace gleanwick

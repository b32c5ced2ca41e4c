#pragma once

#include "engine/base/math.h"

namespace gleanwick {

class FurnitureTemplate;
class Members;

/// A piece that comes with a room.
struct PrePlacedFurniture {
    FurnitureTemplate* furniture = nullptr;
    Vec2i cell;
    bool flip = false;
    /// Only when the room is bought; from then on it is the player's. Otherwise at every game start.
    bool once = true;

    void Spawn(bool firstTime) const;
    void Describe(Members& members);
};

} // namespace gleanwick

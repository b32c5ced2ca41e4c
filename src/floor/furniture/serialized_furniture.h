#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gleanwick {

class FurnitureID;
class Item;
class Members;

/// An item on a grid, as it is saved.
struct SerializedItem {
    Item* item = nullptr;
    std::uint32_t gameID = 0;
    Vec2i cell;
    Vec2 pos;
    bool flip = false;
    bool rotation = false;
    bool lockedAsDecoration = false;

    void Describe(Members& members);
};

/// The items of one grid, in draw order.
struct SerializedFurnitureGrid {
    std::vector<SerializedItem> items;

    void Describe(Members& members);
};

/// A placed piece, as it is saved.
struct SerializedFurniture {
    FurnitureID* type = nullptr;
    std::uint32_t gameID = 0;
    Vec2i cell;
    Vec2 pos;
    bool flip = false;
    bool rot = false;
    std::vector<SerializedFurnitureGrid> grids;
    std::uint32_t boxID = 0; ///< The item box that a box piece shows.
    std::string eventDecoId;

    /// The record of a piece that has never been placed, with a new object id.
    static SerializedFurniture Create(FurnitureID* type, Vec2i cell);

    void Describe(Members& members);
};

} // namespace gleanwick

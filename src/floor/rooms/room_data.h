#pragma once

#include "engine/base/ordered_map.h"

#include <string>

namespace gleanwick {

class Members;
class RoomStyle;

/// The paint of one wall or floor, as it is saved.
struct SerializedRoomStyleData {
    RoomStyle* style = nullptr;
    int index = -1;

    void Describe(Members& members);
};

/// An unlocked room as it is saved: its paint by segment name.
using RoomData = OrderedMap<std::string, SerializedRoomStyleData>;

} // namespace gleanwick

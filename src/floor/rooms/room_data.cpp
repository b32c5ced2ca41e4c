/*
 * Names the fields under which the paint of a segment is saved.
 */
#include "floor/rooms/room_data.h"

#include "engine/io/members.h"
#include "floor/rooms/room_style.h"

namespace gleanwick {

void SerializedRoomStyleData::Describe(Members& members) {
    members("style", style);
    members("index", index);
}

} // namespace gleanwick

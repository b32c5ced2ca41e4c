/*
 * Binds a saved trash piece to its short save keys, leaving out an unset user.
 */
#include "floor/trash/serialized_trash.h"

#include "engine/io/members.h"
#include "floor/trash/trash_data.h"

namespace gleanwick {

void SerializedTrash::Describe(Members& members) {
    members("c", cell);
    members("p", position);
    members("v", data);
    members("twitch", twitchUser, OmitDefault);
}

} // namespace gleanwick

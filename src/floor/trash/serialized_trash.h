#pragma once

#include "engine/base/math.h"
#include "platform/twitch/twitch_user.h"

#include <optional>

namespace gleanwick {

class Members;
class TrashData;

/// A piece of trash, as it is saved.
struct SerializedTrash {
    Vec2i cell;
    Vec2 position;
    TrashData* data = nullptr;
    std::optional<TwitchUser> twitchUser;

    void Describe(Members& members);
};

} // namespace gleanwick

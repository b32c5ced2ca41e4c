/*
 * Names the states of the chat connection, which TwitchManager checks before connecting or
 * disconnecting.
 */
#pragma once

namespace gleanwick {

enum class TwitchStatus { NotConnected = 0, Connecting = 1, Connected = 2, Failed = 3, Disconnecting = 4 };

} // namespace gleanwick

#pragma once

#include <array>
#include <string_view>

namespace gleanwick {

/// The members of the chat account's record that hold secrets, which live in the credential store and in no file of
/// the game.
inline constexpr std::array<std::string_view, 2> TwitchSecretMembers{"AuthToken", "RefreshToken"};

} // namespace gleanwick

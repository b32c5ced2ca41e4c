#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gleanwick {

/// A question of the system's own, for when the game has no window of its own: the answer is the index of the button
/// chosen, the first on Enter and the last on Escape or when it is closed, or none when no display can show it.
std::optional<int> AskInMessageBox(const std::string& title, const std::string& text,
                                   const std::vector<std::string>& buttons);

} // namespace gleanwick

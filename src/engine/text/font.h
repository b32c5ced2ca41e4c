#pragma once

namespace gleanwick {

/// The typefaces that a text can ask for. Characters that one lacks come from the fallback fonts.
enum class Font {
    Rounded, ///< The game's own look.
    Clear,   ///< Plainer letters, for players who find those easier to read.
};

} // namespace gleanwick

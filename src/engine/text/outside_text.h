#pragma once

#include <string>
#include <string_view>

/// Text that comes from outside the game (a viewer's name or chat line, a name read from a save or the cloud) may carry
/// directional controls that would reverse or reorder whatever is shown after it, and line ends of any kind.
namespace gleanwick::OutsideText {

/// The text without its unpaired directional controls: an embedding, override or isolate that nothing closes before
/// its paragraph ends, and a closing one that closes nothing open. The pairs that are left reorder only what they hold.
std::string WithoutStrayDirections(std::string_view text);

/// The text as one isolated run (FSI, the text without stray controls, PDI): among other words it neither reorders
/// them nor takes their direction, as chat clients show a name.
std::string Isolated(std::string_view text);

/// A name as it may be kept and shown: without stray directional controls, each run of line ends (CR, LF, VT, FF,
/// NEL, U+2028, U+2029) one space, so that words stay apart on one line.
std::string Name(std::string_view text);

/// The text without controls (C0, DEL and C1) and line or paragraph separators, what one line of typed or shown text
/// leaves out; broken bytes become U+FFFD.
std::string WithoutControls(std::string_view text);

/// Whether the character ends a line: LF, VT, FF, CR, NEL, U+2028 or U+2029. CR before LF makes one end with it.
bool IsLineEnd(char32_t character);

} // namespace gleanwick::OutsideText

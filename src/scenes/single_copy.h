#pragma once

namespace gleanwick {

/// Takes the data folder for this run, before anything there is read or written. False when another running copy of
/// the game owns it: the player has then been told so in their language, and may have brought that copy forward.
/// Nothing in the folder was changed.
bool TakeTheDataFolder();

/// Lets go of it, as the end of the process would.
void ReleaseTheDataFolder();

} // namespace gleanwick

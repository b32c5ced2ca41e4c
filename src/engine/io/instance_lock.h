#pragma once

#include <string>

/// Only one running game owns a data folder. The lock is on an open file, so the system lets go of it when the process
/// ends, however it ends. Its owner also listens, without any file, for a later start that asks it to come forward.
namespace gleanwick::InstanceLock {

enum class Outcome {
    /// This process owns the folder now.
    Owned,
    /// Another running process owns it. Nothing was written.
    TakenByAnother,
    /// The folder cannot be made, or nothing can be written in it: `problem` says why.
    Unwritable,
};

/// Takes the folder, making it when it is missing. `name` tells apart runs that keep their files apart within it.
Outcome Take(const std::string& folder, const std::string& name, std::string& problem);

/// Asks the folder's owner to bring its window forward. False when none answered.
bool AskOwnerToComeForward(const std::string& folder, const std::string& name);

/// In the owner: whether a later start asked since the last call.
bool TakeRequestToComeForward();

/// Lets go of the folder, as the end of the process would.
void Release();

} // namespace gleanwick::InstanceLock

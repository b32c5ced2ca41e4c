#pragma once

#include <string>

/// Secrets, kept in the desktop's keyring and in no file of ours. Without a keyring they last for the run.
/// The keyring may be slow or ask for a password, so it is only ever reached in the background, and not before
/// somebody needs a secret.
namespace gleanwick::CredentialStore {

/// The secret, or empty while there is none or it has not arrived. The first call starts fetching it.
std::string Get(const std::string& name);
/// Whether `Get` has its final answer. The first call starts fetching the secret.
bool IsAvailable(const std::string& name);

/// An empty value removes the secret.
void Set(const std::string& name, std::string value);

/// Whether the keyring still has requests to answer.
bool IsBusy();

/// Takes in the keyring's answers; call it once a frame.
void Update();

} // namespace gleanwick::CredentialStore

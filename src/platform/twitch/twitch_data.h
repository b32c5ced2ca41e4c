#pragma once

#include <string>

namespace gleanwick {

class Members;

/// The streamer's linked chat account, as the settings file and the authentication service hold it.
class TwitchData {
public:
    /// The access token, which lives in the credential store. Never log or show it.
    static std::string AuthToken();
    /// Whether `AuthToken` has come from the keyring. The first call asks for it.
    static bool IsAuthTokenAvailable();
    static void SetAuthToken(std::string token);

    /// Hands the tokens that were read with this record to the credential store. False when there were none.
    bool MoveTokensToCredentialStore();
    /// The same for a new account: a token that this record lacks is removed from the store.
    void ReplaceStoredTokens();

    /// Reads the two tokens but never writes them.
    void Describe(Members& members);

    int ID = 0;
    std::string GID;
    std::string ChannelName;
    std::string UserName;
    std::string OneTimeCode;
    std::string TwitchCode;
    std::string Created;
    std::string DisplayName;
    std::string ImageUrl;
    int ViewCount = 0;
    bool Ready = false;

private:
    std::string readAuthToken;
    std::string readRefreshToken;
};

} // namespace gleanwick

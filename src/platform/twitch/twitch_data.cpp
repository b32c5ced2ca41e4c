/*
 * Keeps the account's tokens out of the saved record. `Describe` reads them into two private
 * strings, and either of the two hand-over methods passes them to the credential store and empties
 * those strings, while the other members are read and written as they are.
 */
#include "platform/twitch/twitch_data.h"

#include "engine/io/members.h"
#include "platform/integration/credential_store.h"
#include "platform/twitch/twitch_secrets.h"

#include <utility>

namespace gleanwick {
namespace {

constexpr const char* AuthTokenName = "TwitchAuthToken";
constexpr const char* RefreshTokenName = "TwitchRefreshToken";

} // namespace

std::string TwitchData::AuthToken() {
    return CredentialStore::Get(AuthTokenName);
}

bool TwitchData::IsAuthTokenAvailable() {
    return CredentialStore::IsAvailable(AuthTokenName);
}

void TwitchData::SetAuthToken(std::string token) {
    CredentialStore::Set(AuthTokenName, std::move(token));
}

// Only tokens that were read are handed over, so one that is missing leaves its stored counterpart
// alone. A second call finds both strings empty and gives false.
bool TwitchData::MoveTokensToCredentialStore() {
    const bool hasTokens = !readAuthToken.empty() || !readRefreshToken.empty();
    if (!readAuthToken.empty()) SetAuthToken(std::exchange(readAuthToken, {}));
    if (!readRefreshToken.empty()) CredentialStore::Set(RefreshTokenName, std::exchange(readRefreshToken, {}));
    return hasTokens;
}

void TwitchData::ReplaceStoredTokens() {
    // Both are set even when empty, so nothing of the previous account stays behind.
    SetAuthToken(std::exchange(readAuthToken, {}));
    CredentialStore::Set(RefreshTokenName, std::exchange(readRefreshToken, {}));
}

void TwitchData::Describe(Members& members) {
    members("ID", ID);
    members("GID", GID);
    members("ChannelName", ChannelName);
    members("UserName", UserName);
    if (members.IsReading()) {
        members(TwitchSecretMembers[0], readAuthToken, OmitDefault);
        members(TwitchSecretMembers[1], readRefreshToken, OmitDefault);
    }
    members("OneTimeCode", OneTimeCode);
    members("TwitchCode", TwitchCode);
    members("Created", Created);
    members("DisplayName", DisplayName);
    members("ImageUrl", ImageUrl);
    members("ViewCount", ViewCount);
    members("Ready", Ready);
}

} // namespace gleanwick

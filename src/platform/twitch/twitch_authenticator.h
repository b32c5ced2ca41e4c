#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <string_view>

namespace gleanwick {

/// Has the maker's web service run the Twitch login in the player's browser, and asks it once a second for the result
/// until the login page's one-time code expires.
class TwitchAuthenticator : public Component {
public:
    using Callback = std::function<void(bool success, const std::string& message)>;

    static constexpr const char* Unreachable = "Can't connect to brindlewood servers.";

    /// The callback is called once, at the end; the message is empty after a success.
    void StartAuthentication(Callback callback);
    bool IsAuthenticating() const { return runningFlows > 0; }

    static bool HasService() { return !Call("").empty(); }
    /// The address of one of the service's operations; empty when no service is set.
    static std::string Call(std::string_view operation);
    /// Whoever knows a game id can fetch its tokens, so it comes from the system's random source.
    static std::string GetNewGameID();

private:
    Routine Authenticate(Callback callback);

    int runningFlows = 0;
};

} // namespace gleanwick

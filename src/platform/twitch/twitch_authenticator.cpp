/*
 * Links a Twitch account through a web service: it asks for a one-time code, opens the login page
 * in the browser and polls until the account is ready. The steps share the account record in the
 * game settings, which `StoreAccount` replaces as a whole after each usable answer. Each step
 * hands back a failure message, and an empty one lets the next step run. `Authenticate` joins them
 * and reports the outcome.
 */
#include "platform/twitch/twitch_authenticator.h"

#include "core/persistence/brindlewood_json_utility.h"
#include "core/persistence/game_settings.h"
#include "engine/base/log.h"
#include "engine/base/scope_exit.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/base/utf8.h"
#include "engine/net/web_request.h"
#include "platform/integration/platform_integration.h"
#include "platform/integration/service_settings.h"

#include <random>

namespace gleanwick {
namespace {

constexpr const char* Refused = "Twitch authentication failed. Please try again.";
/// A term, so the player reads it in their language.
constexpr const char* Expired = "Settings/TwitchLinkExpired";
// A head start before polling: with the pause that opens each round, the first question goes out
// about 4 s after the page was opened.
constexpr float TimeForBrowserSeconds = 3;
constexpr float PollSeconds = 1;
/// The one-time code of the login page is good for about this long; a service that says "Wait" for longer is not
/// waiting for the player any more.
constexpr double LongestWaitSeconds = 5 * 60;

TwitchData& Account() {
    return GameSettings::Instance().twitchSettings.data;
}

/// An error page may repeat the request, and the game id in it is as good as a token.
std::string_view ForLog(std::string_view answer) {
    // The words are looked for in any case, the game id exactly as it stands. The result may be a
    // view of `answer`, so it must not outlive it.
    const std::string lower = Utf8::ToLower(answer);
    const bool mayHoldSecret = Strings::Contains(lower, "token") || Strings::Contains(lower, "oauth") ||
                               Strings::Contains(answer, Account().GID);
    return mayHoldSecret ? "(answer withheld)" : answer;
}

/// The service's answer; nothing when the request failed.
RoutineOf<std::optional<std::string>> Ask(std::string operation, WebForm form) {
    // The arguments are taken by value so that the coroutine owns them while it is suspended. The
    // answer is copied out because `request` ends with this routine.
    WebOptions options = ServiceSettings::Instance().DefaultWebOptions();
    options.headers.emplace_back("FromGame: GleanwickGoodsGame");
    const WebRequest request = WebRequest::Post(TwitchAuthenticator::Call(operation), form, options);
    co_await WaitUntil([&] { return request.IsDone(); });

    if (request.Succeeded()) co_return std::string(request.Text());
    Log::Error("[Twitch] {}: {} {}", request.ResultName(), request.Error(), ForLog(request.Text()));
    co_return std::nullopt;
}

/// Stores nothing, and answers false, unless the answer is an account that the flow can go on with.
bool StoreAccount(std::string_view answer) {
    // Filled apart from the stored record, so a malformed answer leaves that one untouched. What
    // an accepted answer omits falls back to its default, except for the game id.
    TwitchData account;
    try {
        BrindlewoodJsonUtility::Populate(answer, account);
    } catch (const JsonError&) {
        return false; // Already logged, without the answer.
    }
    const std::string& code = account.OneTimeCode;
    // An account that is not ready needs a code for the login page and the polls. The code becomes
    // a path segment of the page's address, where "." and ".." would be resolved away. A ready
    // account needs none.
    if (!account.Ready && (code.empty() || code == "." || code == "..")) return false;

    // Later polls identify themselves by this id, so it has to survive an answer that leaves it
    // out.
    if (account.GID.empty()) account.GID = Account().GID;
    // This empties the token members before the record moves into the settings. An accepted answer
    // without tokens also removes the ones stored before, even while the login is still under way.
    account.ReplaceStoredTokens();
    Account() = std::move(account);
    return true;
}

/// Both of these answer with the failure's message, or with nothing.
RoutineOf<std::string> OpenLoginPage() {
    if (Account().GID.empty()) {
        Account().GID = TwitchAuthenticator::GetNewGameID();
        Log::Info("[Twitch] New ID");
        // The new id is announced as a change before the first request, so it does not depend on
        // the login succeeding.
        GameSettings::Instance().SettingsChanged();
    }
    const std::optional<std::string> answer = co_await Ask("init-auth", WebForm().AddField("gid", Account().GID));
    if (!answer) co_return TwitchAuthenticator::Unreachable;
    // A "<" marks the answer as a web page rather than account data, so it is reported as an
    // unreachable service and not as a refusal.
    if (Strings::Contains(*answer, "<")) {
        Log::Error("[Twitch] {}", ForLog(*answer));
        co_return TwitchAuthenticator::Unreachable;
    }
    if (!StoreAccount(*answer)) co_return Refused;

    PlatformIntegration::Instance().OpenURL(
        TwitchAuthenticator::Call("twitch-auth/" + PercentEncode(Account().OneTimeCode)));
    co_return "";
}

RoutineOf<std::string> WaitForLogin() {
    const double giveUpAt = Time::SinceStart() + LongestWaitSeconds;
    co_await WaitForSeconds(TimeForBrowserSeconds);
    while (true) {
        co_await WaitForSeconds(PollSeconds);
        // Checked after the pause and before asking, so no new poll starts past the limit, while
        // one already on its way is still evaluated.
        if (Time::SinceStart() >= giveUpAt) {
            Log::Warning("[Twitch] The login was not finished within {} s, so the one-time code has expired.",
                         LongestWaitSeconds);
            co_return Expired;
        }
        Log::Info("[Twitch] check if auth completed");
        const std::optional<std::string> answer = co_await Ask(
            "check-auth", WebForm().AddField("gid", Account().GID).AddField("onetimecode", Account().OneTimeCode));
        if (!answer) co_return TwitchAuthenticator::Unreachable;

        if (const std::string_view text = Utf8::Trim(*answer); text != "Wait") {
            // An account that is not ready is stored too and polling goes on, with its one-time
            // code in the next question. "Fail", unreadable data or a single failed request ends
            // the flow without a retry.
            if (text == "Fail" || !StoreAccount(text)) co_return Refused;
            if (Account().Ready) break;
        }
        Log::Info("[Twitch] Still waiting...");
    }
    Log::Info("[Twitch] Authentication complete!");
    GameSettings::Instance().SettingsChanged();
    co_return "";
}

} // namespace

void TwitchAuthenticator::StartAuthentication(Callback callback) {
    StartRoutine(Authenticate(std::move(callback)));
}

Routine TwitchAuthenticator::Authenticate(Callback callback) {
    std::string failure = HasService() ? "" : Unreachable;
    {
        // A count rather than a flag, because a second flow may start while one runs. The block
        // closes before the callback, so a flow no longer counts as running when its callback
        // looks at `IsAuthenticating`. The guard also counts down if the routine is destroyed
        // while it waits.
        ++runningFlows;
        const ScopeExit ended([this] { --runningFlows; });
        if (failure.empty()) failure = co_await OpenLoginPage();
        if (failure.empty()) failure = co_await WaitForLogin();
    }
    callback(failure.empty(), failure);
}

std::string TwitchAuthenticator::Call(std::string_view operation) {
    return ServiceSettings::Address(ServiceSettings::Instance().twitch.authenticationServer,
                                    std::string("/v1/").append(operation));
}

std::string TwitchAuthenticator::GetNewGameID() {
    constexpr std::string_view alphabet = "0123456789QWERTZUIPPLKJHGFDSAYXCVBNM_-qwetrgfhdzsuajymxncbvmuioplk";
    constexpr std::size_t length = 64;

    std::random_device source("/dev/urandom");
    // Both bounds are inclusive, hence `size() - 1`; with `size()` a draw could index past the
    // last letter.
    std::uniform_int_distribution<std::size_t> position(0, alphabet.size() - 1);
    std::string id;
    while (id.size() < length) {
        id += alphabet[position(source)];
    }
    return id;
}

} // namespace gleanwick

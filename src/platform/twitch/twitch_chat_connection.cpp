/*
 * Runs one chat session as a small state machine driven by `Update`. A routine opens the stream
 * and sends the login; from there the server's replies move it on, from the welcome to the channel
 * join to the end of the name list, which counts as connected. Arriving lines are first queued and
 * then handled within a time budget. `Release` tears all of this down, and every end of a session
 * or attempt goes through it.
 */
#include "platform/twitch/twitch_chat_connection.h"

#include "core/persistence/game_settings.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/base/utf8.h"
#include "engine/net/tls_line_stream.h"
#include "engine/text/markup.h"
#include "engine/text/outside_text.h"
#include "platform/integration/service_settings.h"
#include "platform/twitch/irc_message.h"

#include <fmt/ranges.h>

#include <chrono>

namespace gleanwick {
namespace {

constexpr float ConnectTimeoutSeconds = 10;
// Together with the wait for the answer, a silent connection is given up after about 40 s.
constexpr float SilenceBeforeProbeSeconds = 30;
constexpr float ProbeTimeoutSeconds = 10;
constexpr float SetUpPauseSeconds = 0.1f;
constexpr int MaxRetries = 3;
constexpr std::string_view TokenPrefix = "oauth:";
/// Beyond this the lines wait in the stream, and beyond its own limit in the server's.
constexpr std::size_t MostWaitingBytes = 1024 * 1024;

const TwitchData& Account() {
    return GameSettings::Instance().twitchSettings.data;
}

const ServiceSettings::Twitch& Server() {
    return ServiceSettings::Instance().twitch;
}

/// The developer overlay shows log lines as markup, so whatever the chat sent goes through `Literal` first.
void ChatLog(std::string_view message) {
    Log::Info("[TwitchChat] {}", message);
}

bool FitsOnOneLine(std::string_view text) {
    // The length is given because the literal holds a NUL, at which a plain C string would end. A
    // line break inside a chat line would start a second command.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

} // namespace

TwitchChatConnection::TwitchChatConnection() = default;
TwitchChatConnection::~TwitchChatConnection() = default;

void TwitchChatConnection::Connect() {
    if (connectionStatus == TwitchStatus::Connected) Disconnect();
    // Ends the routines and stream of an earlier attempt, so two never run side by side. It must
    // come before `StartRoutine`, since it stops the routines of this component.
    Release();
    StartRoutine(ConnectRoutine());
}

void TwitchChatConnection::Disconnect() {
    ChatLog("Disconnecting");
    if (isReading) stream->Write("PART");
    // Released before the event goes out, so a listener that calls `Connect` from it does not have
    // its new attempt torn down. `Fail` keeps the same order.
    Release();
    ChangeStatus(TwitchStatus::NotConnected);
}

void TwitchChatConnection::SendToChat(const std::string& line) {
    if (!FitsOnOneLine(line)) {
        Log::Warning("[TwitchChat] A message with a line break was not sent.");
        return;
    }
    ChatLog("Sending Chat message: " + Literal(line));
    // Without an open stream the line is logged but neither sent nor kept for later.
    if (isReading) stream->Write(line + "\r\n");
}

void TwitchChatConnection::SendChatMessage(const std::string& text) {
    SendToChat("PRIVMSG #" + Account().ChannelName + " :Brindlewood Games: " + text);
}

void TwitchChatConnection::Update() {
    // Reading comes first, so a line that arrives in this frame can complete the login or end the
    // silence before the timers are judged.
    if (isReading) ReadLines();

    if (connectionStatus == TwitchStatus::Connecting) {
        WatchAttempt();
    } else if (connectionStatus == TwitchStatus::Connected &&
               Time::SinceStart() - lastMessageReceived > SilenceBeforeProbeSeconds) {
        // Restarts the silence, or a new probe would start in every frame until a line arrives.
        lastMessageReceived = Time::SinceStart();
        StartRoutine(Probe());
    }
}

void TwitchChatConnection::OnDestroy() {
    if (connectionStatus == TwitchStatus::Connected) Disconnect();
}

Routine TwitchChatConnection::ConnectRoutine() {
    ChatLog("Start connection to twitch chat of " + Literal(Account().DisplayName));
    // Has to come before the status changes: `Update` counts down as soon as it sees `Connecting`,
    // and a time left over from before could run out at once.
    BeginAttempt();
    ChangeStatus(TwitchStatus::Connecting);
    ChatLog(fmt::format("Connecting to {} on port {}", Server().chatHost, Server().chatPort));
    co_await WaitForSeconds(SetUpPauseSeconds);

    // The time-out keeps running during this wait, so a token that comes too late is met by a
    // fresh attempt.
    co_await WaitUntil(TwitchData::IsAuthTokenAvailable);
    if (!FitsOnOneLine(TwitchData::AuthToken() + Account().UserName + Account().ChannelName)) {
        ChatLog("The token, the user name or the channel name holds a line break.");
        Fail();
    } else if (Server().chatHost.empty()) {
        ChatLog("No chat server is set.");
        Fail();
    } else if (co_await OpenStream()) {
        LogIn();
    }
}

RoutineOf<bool> TwitchChatConnection::OpenStream() {
    using Status = TlsLineStream::Status;
    stream = std::make_unique<TlsLineStream>(Server().chatHost, Server().chatPort,
                                             ServiceSettings::ResolvePath(ServiceSettings::Instance().extraCaFile));
    // `Release` must stop this routine when it resets the stream, because the condition looks into
    // `stream`.
    co_await WaitUntil([this] { return stream->GetStatus() != Status::Connecting; });

    if (stream->GetStatus() == Status::Unreachable) {
        // The time-out starts the next attempt.
        Log::Error("[TwitchChat] {}", stream->Error());
        co_return false;
    }
    if (stream->GetStatus() == Status::TlsFailed) {
        // Unlike an unreachable server, a failed handshake ends in `Failed` at once, without
        // another attempt.
        ChatLog("SSL Authentication failed: " + stream->Error());
        Fail();
        co_return false;
    }
    // Set only here and cleared in `Release`, so whenever it is true `stream` is not null. The
    // writes and reads rely on that.
    isReading = true;
    co_return true;
}

void TwitchChatConnection::LogIn() {
    // Streamers paste tokens with and without the prefix.
    std::string token = TwitchData::AuthToken();
    if (!token.starts_with(TokenPrefix)) token.insert(0, TokenPrefix);

    ChatLog("Authenticate");
    // Written straight to the stream, since `SendToChat` would put the token in the log.
    if (FitsOnOneLine(token)) stream->Write("PASS " + token + "\r\n");
    SendToChat("NICK " + Utf8::ToLower(Account().UserName));
    // Gives the login its own 10 s. The status stays `Connecting` until the name list has ended.
    BeginAttempt();
}

void TwitchChatConnection::BeginAttempt() {
    timeUntilTimeout = ConnectTimeoutSeconds;
    Retries += 1;
    lastMessageReceived = Time::SinceStart();
}

void TwitchChatConnection::WatchAttempt() {
    timeUntilTimeout -= Time::DeltaTime();
    if (timeUntilTimeout > 0) return;

    // Set without an event, so listeners hear of the next `Connecting` or of `Failed`, but not of
    // the gap between attempts.
    connectionStatus = TwitchStatus::NotConnected;
    ChatLog("Connection timed out, retrying... If several attempts fail, refresh your OAuth token");
    // Counting from 0, an unreachable server adds 1 per attempt, so the fourth time-out fails (4 >
    // 3). An attempt that reaches the login adds 2, so the second one does.
    if (Retries > MaxRetries) {
        Retries = 0;
        Fail();
    } else {
        Connect();
    }
}

Routine TwitchChatConnection::Probe() {
    // Cleared before asking, so an answer to an earlier probe does not count. Only a PONG that has
    // been handled by the end of the wait does; other lines do not.
    PongReceived = false;
    SendToChat("PING");
    co_await WaitForSeconds(ProbeTimeoutSeconds);
    if (PongReceived) co_return;

    ChatLog("Ping pong failed. Reconnecting.");
    Disconnect();
    Connect();
}

void TwitchChatConnection::ReadLines() {
    TakeArrivedLines();
    HandleWaitingLines();
    // The end is acted on only once the queue is empty, so lines that came before the hang-up are
    // still handled. `isReading` is tested again because a handler may have disconnected and left
    // no stream.
    if (isReading && waitingLines.empty() && stream->GetStatus() == TlsLineStream::Status::Ended) {
        ChatLog("Connection was dropped.");
        Disconnect();
    }
}

void TwitchChatConnection::TakeArrivedLines() {
    bool hasAnsweredPing = false;
    while (waitingBytes < MostWaitingBytes) {
        std::optional<TlsLineStream::Line> arrived = stream->ReadLine();
        if (!arrived) return;
        // Dropped and blank lines count as signs of life too.
        lastMessageReceived = Time::SinceStart();

        if (!arrived->IsWhole()) {
            // Only its start is known, which is where the sender stands.
            const std::optional<TwitchUser> sender = IrcMessage::Parse(Utf8::Repaired(arrived->bytes)).Sender();
            const bool isNamed = sender && !sender->displayname.empty();
            Log::Warning("[TwitchChat] A line of {} bytes{} was dropped; lines may be {} bytes long.", arrived->length,
                         isNamed ? " from " + Literal(sender->displayname) : "", TlsLineStream::MaxLineLength);
            continue;
        }
        // Blank lines carry nothing, but a flood of them must not hold up what follows.
        if (arrived->bytes.find_first_not_of(" \r") == std::string::npos) continue;

        // Names end up in save games, which must stay valid UTF-8.
        std::string line = Utf8::Repaired(arrived->bytes);
        // The server hangs up on a client that answers late, and one answer does for every PING of a flood.
        if (IrcMessage::Parse(line).command == "PING" && !std::exchange(hasAnsweredPing, true)) {
            SendToChat("PONG :" + Server().chatServerName);
            ChatLog("Sending Pong to Twich asking PING");
        }
        // Counting the string object as well keeps a flood of tiny lines within the limit.
        // `HandleWaitingLines` must subtract exactly the same sum.
        waitingBytes += line.size() + sizeof(std::string);
        waitingLines.push_back(std::move(line));
    }
}

void TwitchChatConnection::HandleWaitingLines() {
    const auto end = std::chrono::steady_clock::now() + handlingBudget;
    // A handler may disconnect, which forgets the waiting lines.
    while (isReading && !waitingLines.empty()) {
        // Taken out of the queue and off the count before any handler runs. A handler that
        // disconnects clears both, and subtracting afterwards would wrap the unsigned count round.
        // The parsed message also points into this string.
        const std::string line = std::move(waitingLines.front());
        waitingLines.pop_front();
        waitingBytes -= line.size() + sizeof(std::string);
        messageReceived.Raise(line);
        HandleMessage(IrcMessage::Parse(line), line);
        // Tested after a line rather than before, so at least one is handled per frame, however
        // small the budget.
        if (std::chrono::steady_clock::now() >= end) return;
    }
}

void TwitchChatConnection::HandleMessage(const IrcMessage& message, const std::string& line) {
    constexpr std::string_view welcome = "001";
    constexpr std::string_view endOfNames = "366";

    if (message.command == "PRIVMSG") {
        HandleChatMessage(message);
    } else if (message.command == "JOIN") {
        ChatLog("Join code received: " + Literal(line) + ", sending CAP REQ");
        SendToChat("CAP REQ :twitch.tv/membership twitch.tv/tags twitch.tv/commands");
    } else if (message.command == welcome) {
        SendToChat("JOIN #" + Account().ChannelName);
    } else if (message.command == endOfNames) {
        ChangeStatus(TwitchStatus::Connected);
        ChatLog("Chat connection successful!");
    } else if (message.command == "USERNOTICE") {
        ChatLog("Subscribe: USERNOTICE");
    } else if (message.command == "PING") {
        // Answered as it arrived.
    } else if (message.command == "PONG" && Strings::Contains(message.parameters, Server().chatServerName)) {
        PongReceived = true;
    }
}

// Raises one event at most: "!buy 2" goes out as the command "buy" with the argument "2" and not
// as a message as well.
void TwitchChatConnection::HandleChatMessage(const IrcMessage& message) {
    const std::optional<TwitchUser> sender = message.Sender();
    // What the viewer opens and never closes could turn round whatever is shown after their text.
    const std::string text = OutsideText::WithoutStrayDirections(message.text);
    if (!sender) {
        Log::Error("[TwitchChat] A message was dropped because its sender cannot be read.");
    } else if (const std::optional<ChatCommand> command = ChatCommand::Parse(text)) {
        ChatLog("Command from " + sender->ColouredName() +
                Literal(fmt::format(": {} with args {}", command->name, fmt::join(command->arguments, ","))));
        twitchCommandReceived.Raise(*sender, command->name, command->arguments);
    } else {
        ChatLog("Twitch message from " + sender->ColouredName() + " : " + Literal(OutsideText::Isolated(text)));
        twitchMessageReceived.Raise(*sender, text);
    }
}

void TwitchChatConnection::Fail() {
    Release();
    ChangeStatus(TwitchStatus::Failed);
}

void TwitchChatConnection::Release() {
    // The routines go first, as they may be waiting on the stream. No event is raised and the
    // status is left to the caller.
    StopAllRoutines();
    isReading = false;
    stream.reset();
    waitingLines.clear();
    waitingBytes = 0;
}

void TwitchChatConnection::ChangeStatus(TwitchStatus status) {
    // Both members are set before the event, so listeners that ask back see the new state. The
    // flag is never cleared here, not even by a later failure.
    if (status == TwitchStatus::Connected) hadPreviousConnection = true;
    connectionStatus = status;
    onStatusChange.Raise(status);
}

} // namespace gleanwick

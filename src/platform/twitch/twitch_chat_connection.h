#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "platform/twitch/twitch_status.h"

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class TlsLineStream;
struct IrcMessage;
struct TwitchUser;

/// The connection to the streamer's chat channel. It logs in, keeps the connection alive and turns chat lines into
/// events. Every frame it takes in all lines that have arrived, answers the server's PING at once and handles the
/// lines in order for as long as a small share of the frame allows; a burst is worked off over the next frames. It
/// never connects by itself, nor again after the server has hung up.
class TwitchChatConnection : public Component {
public:
    TwitchChatConnection();
    ~TwitchChatConnection() override;

    void Connect();
    void Disconnect();
    TwitchStatus Status() const { return connectionStatus; }
    bool HadPreviousConnection() const { return hadPreviousConnection; }

    /// A raw line. One that holds a line break is refused.
    void SendToChat(const std::string& line);
    void SendChatMessage(const std::string& text);

    Event<TwitchStatus> onStatusChange;
    /// Every raw line.
    Event<const std::string&> messageReceived;
    Event<const TwitchUser&, const std::string&> twitchMessageReceived;
    Event<const TwitchUser&, const std::string&, const std::vector<std::string>&> twitchCommandReceived;

    /// The share of each frame that handling chat lines may take, on the machine's own clock even when the game's
    /// clock is simulated. A busy channel sends a few hundred lines a second.
    std::chrono::microseconds handlingBudget{4000};

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Routine ConnectRoutine();
    RoutineOf<bool> OpenStream();
    void LogIn();
    void BeginAttempt();
    void WatchAttempt();
    Routine Probe();

    void ReadLines();
    void TakeArrivedLines();
    void HandleWaitingLines();
    void HandleMessage(const IrcMessage& message, const std::string& line);
    void HandleChatMessage(const IrcMessage& message);

    void Fail();
    void Release();
    void ChangeStatus(TwitchStatus status);

    TwitchStatus connectionStatus = TwitchStatus::NotConnected;
    bool hadPreviousConnection = false;
    /// Rises twice in an attempt that gets as far as the login, and only a failure resets it.
    int Retries = 0;
    float timeUntilTimeout = 0;
    double lastMessageReceived = 0;
    bool PongReceived = false;
    std::unique_ptr<TlsLineStream> stream;
    bool isReading = false;
    /// Lines taken from the stream and not handled yet, and the memory that they take.
    std::deque<std::string> waitingLines;
    std::size_t waitingBytes = 0;
};

} // namespace gleanwick

#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "platform/twitch/twitch_status.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

class TlsLineStream;
struct IrcMessage;
struct TwitchUser;

/// The connection to the streamer's chat channel. It logs in, keeps the connection alive and turns chat lines into
/// events, one line a frame. It never connects by itself, nor again after the server has hung up.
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

    void ReadLine();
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
};

} // namespace gleanwick

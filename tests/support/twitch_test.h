/*
 * Points the game's service settings at a chat peer and a web peer that the fixture owns, then
 * offers helpers that sign in, wait for a status and deliver chat lines. Connect, or the steps it
 * is made of, comes before ServerSays and ViewerSays, which need a chat connection to listen on.
 */
#pragma once

#include "core/persistence/game_settings.h"
#include "platform/twitch/twitch_chat_connection.h"
#include "platform/twitch/twitch_manager.h"
#include "support/online_test.h"

namespace gleanwick {

/// The whole application, pointed at a chat server and an authentication service on loopback.
class TwitchTest : public OnlineTest {
protected:
    static constexpr const char* Token = "s3cr3t-t0k3n";
    static constexpr const char* PendingAnswer = R"({"oneTimeCode": "a/b c"})";
    static constexpr const char* ReadyAnswer = R"({"Ready": true, "UserName": "Streamer", "ChannelName": "shop",
        "DisplayName": "The Streamer", "AuthToken": "s3cr3t-t0k3n", "RefreshToken": "s3cr3t-refresh"})";

    TwitchTest() {
        // Members are constructed before this body runs, so both peers can already tell their
        // address and port. The file name has to match the one that the chat peer is given below.
        SetService("extraCaFile", "chat.pem");
        SetService("twitch", Json::Object{{"authenticationServer", service.Address()},
                                          {"chatHost", "127.0.0.1"},
                                          {"chatPort", chat.Port()}});
    }

    static TwitchManager& Manager() { return *Game().twitchManager; }
    static TwitchStatus Status() { return Manager().chatConnection->Status(); }
    static TwitchSettings& Settings() { return GameSettings::Instance().twitchSettings; }

    static void SetAccount() {
        Settings().data.UserName = "Streamer";
        Settings().data.ChannelName = "shop";
        TwitchData::SetAuthToken(Token);
    }

    void AwaitStatus(TwitchStatus status) {
        Await([status] { return Status() == status; });
    }

    void Connect() {
        SetAccount();
        Manager().ConnectToTwitch();
        AwaitStatus(TwitchStatus::Connected);
    }

    /// Returns once the game has handled the line.
    void ServerSays(const std::string& line) {
        bool hasArrived = false;
        const struct : Trackable {
        } listener;
        Manager().chatConnection->messageReceived.Add(&listener,
                                                      [&](const std::string& got) { hasArrived |= got == line; });
        // Sent only after the listener is in place, or the line could arrive unnoticed. The |=
        // keeps the flag set when other lines follow.
        chat.SendLine(line);
        Await([&] { return hasArrived; });
    }

    void ViewerSays(int userId, const std::string& text, const std::string& name = "Viewer") {
        // The name and id travel as message tags, so a name with a space or a semicolon would
        // break the line.
        ServerSays(
            fmt::format("@color=#1E90FF;display-name={};user-id={} :v!v@host PRIVMSG #shop :{}", name, userId, text));
    }

    ChatPeer chat{dataFolder.Path() + "/chat.pem"};
    WebPeer service;
};

} // namespace gleanwick

#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

// Stand-ins for the servers that the game talks to. They listen on 127.0.0.1, on a free port.

namespace gleanwick {

/// Calls `step` about once a millisecond of real time until the condition holds. Throws after 30 seconds.
void AwaitPeer(const std::function<bool()>& condition, const std::function<void()>& step = nullptr);

/// How many internet connections this process has begun.
int ConnectionsOpened();

/// Serves one connection after the other on a thread of its own.
class Listener {
public:
    explicit Listener(std::function<void(int socket, const std::atomic<bool>& isStopping)> serve);
    ~Listener();

    int Port() const { return port; }

private:
    int listening = -1;
    int port = 0;
    std::atomic<bool> isStopping = false;
    std::thread worker;
};

/// A web server that records requests and gives prepared answers.
class WebPeer {
public:
    struct Request {
        /// Such as "POST /api.php".
        std::string line;
        std::string headers;
        std::string body;
    };

    /// A status that stands for no answer at all.
    static constexpr int Silence = 0;

    WebPeer();

    std::string Address() const;
    /// Queues the answer to one request. Without one the answer is "OK", or the one given to `AnswerOtherwise`.
    WebPeer& Answer(std::string body, int status = 200);
    WebPeer& AnswerOtherwise(std::string body);
    std::vector<Request> Requests() const;

private:
    void Serve(int socket, const std::atomic<bool>& isStopping);

    mutable std::mutex mutex;
    std::deque<std::pair<int, std::string>> answers;
    std::string otherwise = "OK";
    std::vector<Request> requests;
    Listener listener;
};

/// A chat server over TLS with a certificate that it has signed itself.
class ChatPeer {
public:
    /// Writes its certificate, which is made out to `certifiedAddress`, into `caFile`.
    explicit ChatPeer(const std::string& caFile, const std::string& certifiedAddress = "127.0.0.1");

    int Port() const { return listener.Port(); }
    /// Every byte that has come, over all connections.
    std::string Received() const;
    int Connections() const { return connections; }

    void SendLine(const std::string& line);
    /// Ends the connection once every line sent before has gone out.
    void HangUp();

    /// Whether it welcomes a login and confirms a join, as the real service does for a good token.
    std::atomic<bool> acceptsLogin = true;

private:
    void Serve(int socket, const std::atomic<bool>& isStopping);
    void Hear(const std::string& line);

    std::shared_ptr<ssl_ctx_st> context;
    mutable std::mutex mutex;
    std::string received;
    std::string outgoing;
    std::atomic<int> connections = 0;
    std::atomic<bool> hangsUp = false;
    Listener listener;
};

} // namespace gleanwick

/*
 * Plays the servers that the game talks to, on threads of the test process and on ports of the
 * loopback address. A listener accepts one client at a time and hands its socket to a web peer,
 * which answers one request from a queue, or to a chat peer, which speaks TLS and exchanges lines.
 * The test's thread and the serving thread share answers, requests and lines under a mutex. Waits
 * on a socket are short, so that the loops notice when they are to stop.
 */
#include "support/loopback_peers.h"

#include "engine/base/pattern.h"
#include "engine/base/strings.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <utility>

namespace {
std::atomic<int> connectionsOpened = 0;
}

// Takes the place of the C library's function for the whole process, libraries included.
extern "C" int connect(int socket, const sockaddr* address, socklen_t length) {
    // Counts attempts, including those that fail. Other address families, such as local sockets,
    // are left out.
    if (address->sa_family == AF_INET || address->sa_family == AF_INET6) ++connectionsOpened;
    // The system call is made directly, since calling connect here would call this function again.
    // syscall sets errno and returns -1 on failure, as callers of connect expect.
    return static_cast<int>(syscall(SYS_connect, socket, address, length));
}

namespace gleanwick {
namespace {

using namespace std::chrono_literals;

bool IsReadableSoon(int socket) {
    pollfd watched{.fd = socket, .events = POLLIN};
    // Waits at most 2 ms. A closed connection also counts as readable, and the read that follows
    // then reports the end.
    return poll(&watched, 1, 2) > 0;
}

bool IsWholeRequest(const std::string& request) {
    static const Pattern lengthHeader(R"(Content-Length: (\d+))");
    const std::size_t headEnd = request.find("\r\n\r\n");
    const auto length = lengthHeader.Match(request);
    const std::size_t bodySize = length ? *Strings::ParseNumber<std::size_t>(length->Group(1)) : 0;
    // The head must be complete before the length counts, as a number may have arrived only in
    // part. With the head ending at 40 and a length of 5, the request is whole at 49 bytes.
    return headEnd != std::string::npos && request.size() >= headEnd + 4 + bodySize;
}

// Makes a fresh key and a certificate that names itself as issuer, so the file written for the
// client can serve as its authority. The certificate is valid for one hour either side of now and
// only for the given IP address; another address lets a test see the client refuse it.
std::shared_ptr<SSL_CTX> SelfSignedContext(const std::string& caFile, const std::string& address) {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_set_version(certificate.get(), X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Chat"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    const std::shared_ptr<X509_EXTENSION> addresses(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()), X509_EXTENSION_free);
    X509_add_ext(certificate.get(), addresses.get(), -1);
    // Signing comes last, because the signature covers the fields and the extension set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::shared_ptr<BIO> file(BIO_new_file(caFile.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());

    std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    // The context takes its own references to certificate and key, so both outlive the pointers
    // here.
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    return context;
}

} // namespace

// A condition that already holds returns at once without a step. Otherwise the step, if given,
// runs between checks, and after 30 seconds the wait throws instead of hanging the test.
void AwaitPeer(const std::function<bool()>& condition, const std::function<void()>& step) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain for a peer");
        if (step) step();
        std::this_thread::sleep_for(1ms);
    }
}

int ConnectionsOpened() {
    return connectionsOpened;
}

Listener::Listener(std::function<void(int, const std::atomic<bool>&)> serve)
    : listening(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at zero, so the system picks a free one, and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listening, generic, length) != 0 || listen(listening, 8) != 0) throw std::runtime_error("Cannot listen");
    getsockname(listening, generic, &length);
    port = ntohs(address.sin_port);

    worker = std::thread([this, serve = std::move(serve)] {
        sigset_t brokenPipe;
        sigemptyset(&brokenPipe);
        sigaddset(&brokenPipe, SIGPIPE);
        // Blocked for this thread only: writing to a client that has gone then returns an error
        // instead of ending the process.
        pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
        while (!isStopping) {
            if (!IsReadableSoon(listening)) continue;
            const int client = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
            // Further clients wait in the queue until this returns, so a serving function must
            // watch the flag it is given.
            serve(client, isStopping);
            close(client);
        }
    });
}

Listener::~Listener() {
    // The worker still polls the listening socket until it is joined, so the socket is closed
    // last.
    isStopping = true;
    worker.join();
    close(listening);
}

WebPeer::WebPeer() : listener(std::bind_front(&WebPeer::Serve, this)) {}

std::string WebPeer::Address() const {
    return fmt::format("http://127.0.0.1:{}", listener.Port());
}

// Answers are used up in the order they were added, one for each request; after them comes the
// body set by AnswerOtherwise.
WebPeer& WebPeer::Answer(std::string body, int status) {
    const std::lock_guard lock(mutex);
    answers.emplace_back(status, std::move(body));
    return *this;
}

WebPeer& WebPeer::AnswerOtherwise(std::string body) {
    const std::lock_guard lock(mutex);
    otherwise = std::move(body);
    return *this;
}

std::vector<WebPeer::Request> WebPeer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

void WebPeer::Serve(int socket, const std::atomic<bool>& isStopping) {
    std::string request;
    // Returns true when nothing has come yet and serving goes on, and false when the client has
    // closed or the listener is stopping.
    const auto receive = [&] {
        std::array<char, 4096> buffer{};
        if (!IsReadableSoon(socket)) return !isStopping;
        const ssize_t count = read(socket, buffer.data(), buffer.size());
        if (count > 0) request.append(buffer.data(), count);
        return count > 0;
    };
    while (!IsWholeRequest(request)) {
        if (!receive()) return;
    }

    std::pair<int, std::string> answer;
    {
        const std::lock_guard lock(mutex);
        answer = {200, otherwise};
        const std::size_t headEnd = request.find("\r\n\r\n");
        // Recorded before the answer is sent, so a client that has its answer finds its request in
        // the list. The first part is the method and path, such as "GET /a".
        requests.push_back(
            {request.substr(0, request.find(" HTTP/")), request.substr(0, headEnd + 2), request.substr(headEnd + 4)});
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
    }
    const auto& [status, body] = answer;
    // Keeps the connection open without a reply until the client gives up or the listener stops.
    while (status == Silence) {
        if (!receive()) return;
    }
    const std::string text = fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
    std::ignore = write(socket, text.data(), text.size());
}

ChatPeer::ChatPeer(const std::string& caFile, const std::string& certifiedAddress)
    : context(SelfSignedContext(caFile, certifiedAddress)), listener(std::bind_front(&ChatPeer::Serve, this)) {}

std::string ChatPeer::Received() const {
    const std::lock_guard lock(mutex);
    return received;
}

void ChatPeer::SendLine(const std::string& line) {
    const std::lock_guard lock(mutex);
    outgoing += line + "\r\n";
}

void ChatPeer::Serve(int socket, const std::atomic<bool>& isStopping) {
    const std::shared_ptr<SSL> tls(SSL_new(context.get()), SSL_free);
    SSL_set_fd(tls.get(), socket);
    // A client that rejects the certificate ends here and is not counted as a connection.
    if (SSL_accept(tls.get()) != 1) return;
    ++connections;

    std::string unheard;
    bool hangingUp = false;
    while (!isStopping) {
        // A TLS record carries at most 16 KiB, so one read empties it. With a smaller buffer the
        // rest would wait inside the TLS layer, where poll cannot see it.
        std::array<char, 16 * 1024> buffer{};
        // -2 marks that nothing was waiting, as distinct from the end or failure of the
        // connection.
        const int count = IsReadableSoon(socket) ? SSL_read(tls.get(), buffer.data(), buffer.size()) : -2;
        if (count == 0 || count == -1) return;

        std::string sending;
        {
            const std::lock_guard lock(mutex);
            received.append(buffer.data(), std::max(count, 0));
            unheard.append(buffer.data(), std::max(count, 0));
            // An unfinished line stays for the next read: of "NICK a\r\nJO" only "NICK a" is heard
            // now.
            for (auto end = unheard.find("\r\n"); end != std::string::npos; end = unheard.find("\r\n")) {
                Hear(unheard.substr(0, end));
                unheard.erase(0, end + 2);
            }
            // Taken after the lines are heard, so replies go out in the same round.
            sending = std::exchange(outgoing, {});
            // Read with the lines, so that a hang-up never overtakes lines sent before it.
            hangingUp = hangsUp.exchange(false);
        }
        // Without the lock, since a flood waits until the game reads, and the game may be adding to the flood.
        if (!sending.empty()) SSL_write(tls.get(), sending.data(), static_cast<int>(sending.size()));
        if (hangingUp) return;
    }
}

void ChatPeer::HangUp() {
    const std::lock_guard lock(mutex);
    hangsUp = true;
}

// Adds to the outgoing text without locking, so the caller must hold the mutex. The replies
// imitate a chat server's welcome and its confirmation of a joined channel; when logins are not
// accepted, the client gets no reply at all.
void ChatPeer::Hear(const std::string& line) {
    if (!acceptsLogin) return;
    if (line.starts_with("NICK ")) outgoing += ":tmi.twitch.tv 001 streamer :Welcome\r\n";
    if (line.starts_with("JOIN ")) {
        outgoing += ":streamer!streamer@host " + line + "\r\n:streamer.tmi.twitch.tv 366 streamer #shop :End\r\n";
    }
}

} // namespace gleanwick

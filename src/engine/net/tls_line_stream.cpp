/*
 * Runs a TLS connection inside a transfer and hands what arrives to the caller line by line.
 * Connection::Run connects, then repeats Send, Receive and WaitForSocket until the transfer is
 * cancelled or the connection ends. The public methods touch no socket: they meet Run only in the
 * status, the error, the outgoing bytes and the finished lines, all under one mutex. Write and
 * ReadLine call Wake when they have changed something that a waiting Run must act on.
 */
#include "engine/net/tls_line_stream.h"

#include "engine/net/transfer.h"

#include <fmt/format.h>

#include <deque>
#include <mutex>

namespace gleanwick {
namespace {

constexpr long connectTimeoutSeconds = 30;
/// Beyond this many unread lines the socket is left alone, so a flood cannot fill the memory.
constexpr std::size_t maxWaitingLines = 1024;

bool IsTlsFailure(CURLcode code) {
    return code == CURLE_SSL_CONNECT_ERROR || code == CURLE_PEER_FAILED_VERIFICATION ||
           code == CURLE_SSL_CACERT_BADFILE;
}

} // namespace

class TlsLineStream::Connection {
public:
    // With "connect only", libcurl does the handshake of an https address and leaves the protocol to us.
    Connection(const std::string& host, int port, const std::string& extraCaFile)
        : transfer(fmt::format("https://{}:{}", host, port), extraCaFile) {
        transfer.Set(CURLOPT_CONNECT_ONLY, 1L);
        // ALPN would offer the server HTTP versions, which are not spoken here.
        transfer.Set(CURLOPT_SSL_ENABLE_ALPN, 0L);
        transfer.Set(CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
        transfer.Start([this] { Run(); });
    }
    // Run uses the members below, and they are destroyed before the transfer, so it is stopped
    // while they still exist.
    ~Connection() { transfer.Stop(); }

    Transfer transfer;
    std::mutex mutex;
    // Guarded by the mutex.
    Status status = Status::Connecting;
    std::string error;
    std::string outgoing;
    std::deque<Line> lines;

private:
    void Run() {
        const CURLcode code = transfer.Perform();
        if (code != CURLE_OK) {
            SetStatus(IsTlsFailure(code) ? Status::TlsFailed : Status::Unreachable, transfer.ErrorText(code));
            return;
        }
        SetStatus(Status::Open);
        while (!transfer.IsCancelled() && Send() && Receive()) {
            WaitForSocket();
        }
        // Bytes queued just before the loop ended get one last try; what the socket does not take
        // now is not sent.
        Send();
        SetStatus(Status::Ended);
    }

    void SetStatus(Status newStatus, std::string reason = {}) {
        const std::lock_guard lock(mutex);
        status = newStatus;
        error = std::move(reason);
    }

    bool HasRoom() {
        const std::lock_guard lock(mutex);
        return lines.size() < maxWaitingLines;
    }

    bool Send() {
        {
            // The lock is held only while the bytes change hands, so a slow socket does not block
            // Write.
            const std::lock_guard lock(mutex);
            unsent += outgoing;
            outgoing.clear();
        }
        while (!unsent.empty()) {
            std::size_t count = 0;
            const CURLcode code = curl_easy_send(transfer.Easy(), unsent.data(), unsent.size(), &count);
            if (code != CURLE_OK) {
                // CURLE_AGAIN only means that the socket is full: the rest stays in unsent for the
                // next round. Any other error ends the loop in Run.
                return code == CURLE_AGAIN;
            }
            unsent.erase(0, count);
        }
        return true;
    }

    bool Receive() {
        std::array<char, 4096> buffer{};
        // Room is checked once per buffer, so the lines of one buffer can take the queue somewhat
        // past its limit.
        while (HasRoom() && !transfer.IsCancelled()) {
            std::size_t count = 0;
            const CURLcode code = curl_easy_recv(transfer.Easy(), buffer.data(), buffer.size(), &count);
            if (code != CURLE_OK || count == 0) {
                // CURLE_OK with a count of 0 means that the other side has closed the connection,
                // which gives false here just as an error does.
                return code == CURLE_AGAIN;
            }
            for (const char byte : std::string_view(buffer.data(), count)) {
                Take(byte);
            }
        }
        return true;
    }

    // Collects one line across calls. partialLength counts bytes even after partialLine has
    // stopped growing, so the Line carries its full length although its text is cut. For
    // "PING\r\n" the text holds 5 bytes at the line feed; the length drops to 4, and the return is
    // removed.
    void Take(char byte) {
        if (byte != '\n') {
            // One byte more than a line may hold, which may be the carriage return of its end.
            if (partialLine.size() <= MaxLineLength) {
                partialLine += byte;
            }
            endsWithReturn = byte == '\r';
            ++partialLength;
            return;
        }
        if (endsWithReturn) {
            --partialLength;
            // In a line that was cut, the return was never stored, and the last byte kept must not
            // be taken for it.
            if (partialLine.size() > partialLength) partialLine.pop_back();
        }
        if (partialLine.size() > MaxLineLength) {
            partialLine.resize(MaxLineLength);
        }
        {
            const std::lock_guard lock(mutex);
            lines.push_back({std::move(partialLine), partialLength});
        }
        // A moved-from string has no specified content, so it is cleared before the next line.
        partialLine.clear();
        partialLength = 0;
        endsWithReturn = false;
    }

    void WaitForSocket() {
        curl_waitfd socket{};
        curl_easy_getinfo(transfer.Easy(), CURLINFO_ACTIVESOCKET, &socket.fd);
        // Waiting for writability with nothing to send would return at once and keep the loop
        // spinning. Without room, readability would do the same, as the unread bytes stay in the
        // socket.
        socket.events =
            static_cast<short>((HasRoom() ? CURL_WAIT_POLLIN : 0) | (unsent.empty() ? 0 : CURL_WAIT_POLLOUT));
        transfer.Wait(socket.events != 0 ? &socket : nullptr);
    }

    std::string unsent;
    std::string partialLine;
    std::size_t partialLength = 0;
    bool endsWithReturn = false;
};

TlsLineStream::TlsLineStream(const std::string& host, int port, const std::string& extraCaFile)
    : connection(std::make_unique<Connection>(host, port, extraCaFile)) {}

TlsLineStream::~TlsLineStream() = default;

TlsLineStream::Status TlsLineStream::GetStatus() const {
    const std::lock_guard lock(connection->mutex);
    // Lines still waiting keep the status Open after the connection has ended, so a caller that
    // stops at Ended has read them all first.
    return connection->lines.empty() ? connection->status : Status::Open;
}

std::string TlsLineStream::Error() const {
    const std::lock_guard lock(connection->mutex);
    return connection->error;
}

void TlsLineStream::Write(std::string_view bytes) {
    const std::lock_guard lock(connection->mutex);
    connection->outgoing += bytes;
    connection->transfer.Wake();
}

std::optional<TlsLineStream::Line> TlsLineStream::ReadLine() {
    const std::lock_guard lock(connection->mutex);
    auto& lines = connection->lines;
    if (lines.empty()) {
        return std::nullopt;
    }
    Line line = std::move(lines.front());
    lines.pop_front();
    // True as the queue drops from 1024 to 1023, the moment HasRoom turns true again and Run must
    // resume watching for input.
    if (lines.size() + 1 == maxWaitingLines) {
        connection->transfer.Wake();
    }
    return line;
}

} // namespace gleanwick

#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace gleanwick {

/// A verified TLS connection that carries lines of text. It connects, reads and writes in the background, so no call
/// blocks. Destroying it sends what can still be sent at once and closes the connection.
class TlsLineStream {
public:
    enum class Status {
        Connecting,
        Open,
        /// The host is unknown, refused the connection or did not answer in time.
        Unreachable,
        /// The handshake failed or the certificate was refused.
        TlsFailed,
        /// The connection ended and every line before its end has been read.
        Ended,
    };

    /// Of a longer line only this much is kept.
    static constexpr std::size_t MaxLineLength = 16 * 1024;

    struct Line {
        /// Without the line end; of a line longer than `MaxLineLength`, only its first `MaxLineLength` bytes.
        std::string bytes;
        /// Of the whole line, without the line end.
        std::size_t length = 0;

        bool IsWhole() const { return bytes.size() == length; }
    };

    TlsLineStream(const std::string& host, int port, const std::string& extraCaFile);
    ~TlsLineStream();

    Status GetStatus() const;
    std::string Error() const;

    void Write(std::string_view bytes);
    /// The next received line, if one is waiting.
    std::optional<Line> ReadLine();

private:
    class Connection;
    std::unique_ptr<Connection> connection;
};

} // namespace gleanwick

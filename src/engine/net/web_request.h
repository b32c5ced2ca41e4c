#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gleanwick {

/// The fields of a post. It is sent URL-encoded, or as multipart once it holds a binary field.
struct WebForm {
    struct Field {
        std::string name;
        std::string value;
        bool isBinary = false;
    };

    WebForm& AddField(std::string name, std::string value);
    WebForm& AddBinaryData(std::string name, std::string bytes);

    std::vector<Field> fields;
};

struct WebOptions {
    /// Whole header lines, "Name: value".
    std::vector<std::string> headers;
    /// Certificates to trust besides the system's.
    std::string extraCaFile;
    float timeoutSeconds = 30;
    std::size_t maxAnswerBytes = std::size_t{8} << 20;
};

/// An HTTP or HTTPS request that runs in the background: poll `IsDone`, then read the outcome.
/// It always ends, at the latest by its time-out; destroying it cancels it.
class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    static WebRequest Get(const std::string& url, const WebOptions& options = {});
    static WebRequest Post(const std::string& url, const WebForm& form, const WebOptions& options = {});
    static WebRequest PostJson(const std::string& url, const std::string& json, WebOptions options = {});

    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    bool IsDone() const { return GetResult() != Result::InProgress; }
    bool Succeeded() const { return GetResult() == Result::Success; }
    Result GetResult() const;
    std::string_view ResultName() const;
    /// Why it failed; empty while it runs and after a success.
    std::string_view Error() const;
    /// The body of the answer, also of an error page; empty while it runs.
    std::string_view Text() const;

private:
    struct State;
    WebRequest(const std::string& url, const WebOptions& options);

    std::unique_ptr<State> state;
};

/// Percent-encodes everything but letters, digits and "-._~", for a form value or one path segment.
std::string PercentEncode(std::string_view text);

} // namespace gleanwick

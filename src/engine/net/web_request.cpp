/*
 * Fetches an address or posts a form or JSON over a Transfer and collects the answer in memory.
 * The factory methods build the State, set the body or the redirect rules, and start the worker
 * last, since the easy handle is the worker's from then on. The worker fills `text` and `error`
 * and then stores `result`, the atomic that hands both strings over; the getters look at it first.
 * State lives on the heap, so the pointers that libcurl and the worker hold stay right when a
 * WebRequest is moved.
 */
#include "engine/net/web_request.h"

#include "engine/net/transfer.h"
#include "engine/render/graphics.h"

#include <fmt/format.h>

#include <algorithm>

namespace gleanwick {

WebForm& WebForm::AddField(std::string name, std::string value) {
    fields.push_back({std::move(name), std::move(value), false});
    return *this;
}

WebForm& WebForm::AddBinaryData(std::string name, std::string bytes) {
    fields.push_back({std::move(name), std::move(bytes), true});
    return *this;
}

struct WebRequest::State {
    State(const std::string& url, const WebOptions& options)
        : transfer(url, options.extraCaFile), maxAnswerBytes(options.maxAnswerBytes) {}

    ~State() {
        // Must come first: the worker still uses the header list, the multipart body and the
        // strings, and the members declared after `transfer` are destroyed before it.
        transfer.Stop();
        curl_slist_free_all(headers);
        curl_mime_free(multipart);
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        State& state = *static_cast<State*>(self);
        // An answer of exactly `maxAnswerBytes` passes. One byte more makes Perform fail, so the
        // request ends as ConnectionError with the chunks received so far left in `text`.
        if (state.text.size() + count > state.maxAnswerBytes) {
            return CURL_WRITEFUNC_ERROR;
        }
        state.text.append(bytes, count);
        return count;
    }

    void SetBody(const std::string& body) {
        // The size goes first because libcurl copies that many bytes when it gets the body;
        // without it the copy would end at the first zero byte. Thanks to the copy, `body` may be
        // a local of the caller.
        transfer.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        transfer.Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    }

    void SetUrlEncoded(const WebForm& form) {
        std::string body;
        for (const WebForm::Field& field : form.fields) {
            // A field "a b" with the value "1&2" becomes "a%20b=1%262", so a "&" or "=" inside a
            // field is not taken for a separator.
            body +=
                fmt::format("{}{}={}", body.empty() ? "" : "&", PercentEncode(field.name), PercentEncode(field.value));
        }
        SetBody(body);
    }

    void SetMultipart(const WebForm& form) {
        multipart = curl_mime_init(transfer.Easy());
        for (const WebForm::Field& field : form.fields) {
            curl_mimepart* part = curl_mime_addpart(multipart);
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.value.data(), field.value.size());
            if (field.isBinary) {
                curl_mime_filename(part, (field.name + ".dat").c_str());
                curl_mime_type(part, "application/octet-stream");
            }
        }
        transfer.Set(CURLOPT_MIMEPOST, multipart);
    }

    void Start() {
        // What waits for the answer only looks whether it came, and the game's loop may be resting meanwhile.
        transfer.Start([this] {
            result = Run();
            Graphics::EndRest();
        });
    }

    Result Run() {
        if (const CURLcode code = transfer.Perform(); code != CURLE_OK) {
            error = transfer.ErrorText(code);
            return Result::ConnectionError;
        }
        long status = 0;
        curl_easy_getinfo(transfer.Easy(), CURLINFO_RESPONSE_CODE, &status);
        // A post does not follow redirects, so a 302 ends here as "HTTP 302"; a get that passes
        // five redirects fails in Perform instead.
        if (status >= 300) {
            error = fmt::format("HTTP {}", status);
            return Result::ProtocolError;
        }
        return Result::Success;
    }

    Transfer transfer;
    std::size_t maxAnswerBytes;
    curl_slist* headers = nullptr;
    curl_mime* multipart = nullptr;
    // These two belong to the working thread until it publishes the result.
    std::string text;
    std::string error;
    std::atomic<Result> result = Result::InProgress;
};

WebRequest::WebRequest(const std::string& url, const WebOptions& options)
    : state(std::make_unique<State>(url, options)) {
    state->headers = curl_slist_append(nullptr, "Expect:"); // Large posts go out without asking first.
    for (const std::string& header : options.headers) {
        state->headers = curl_slist_append(state->headers, header.c_str());
    }
    Transfer& transfer = state->transfer;
    transfer.Set(CURLOPT_HTTPHEADER, state->headers);
    // Covers the whole exchange, redirects included; 30 seconds become 30000. libcurl takes 0 as
    // no limit.
    transfer.Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
    transfer.Set(CURLOPT_WRITEFUNCTION, &State::Receive);
    transfer.Set(CURLOPT_WRITEDATA, state.get());
}

// Assigning over a running request destroys its State, which cancels it and joins its thread. A
// moved-from request has no State and can only be assigned to or destroyed.
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

WebRequest WebRequest::Get(const std::string& url, const WebOptions& options) {
    WebRequest request(url, options);
    // Only a get follows redirects: a post's fields are meant for the one address.
    request.state->transfer.Set(CURLOPT_FOLLOWLOCATION, 1L);
    request.state->transfer.Set(CURLOPT_MAXREDIRS, 5L);
    request.state->Start();
    return request;
}

WebRequest WebRequest::Post(const std::string& url, const WebForm& form, const WebOptions& options) {
    WebRequest request(url, options);
    if (std::ranges::any_of(form.fields, &WebForm::Field::isBinary)) {
        request.state->SetMultipart(form);
    } else {
        request.state->SetUrlEncoded(form);
    }
    request.state->Start();
    return request;
}

WebRequest WebRequest::PostJson(const std::string& url, const std::string& json, WebOptions options) {
    options.headers.emplace_back("Content-Type: application/json");
    WebRequest request(url, options);
    request.state->SetBody(json);
    request.state->Start();
    return request;
}

WebRequest::Result WebRequest::GetResult() const {
    return state->result;
}

std::string_view WebRequest::ResultName() const {
    constexpr std::array names{"InProgress", "Success", "ConnectionError", "ProtocolError"};
    return names.at(static_cast<std::size_t>(GetResult()));
}

std::string_view WebRequest::Error() const {
    return IsDone() ? std::string_view(state->error) : std::string_view();
}

std::string_view WebRequest::Text() const {
    return IsDone() ? std::string_view(state->text) : std::string_view();
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        if (unreserved.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // The cast makes the byte print as 0 to 255 even where char is signed: "ö" in UTF-8
            // gives "%C3%B6".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

} // namespace gleanwick

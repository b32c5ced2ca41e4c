#pragma once

// Shared by the clients of this folder; nothing outside includes it.

#include <curl/curl.h>

#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace gleanwick {

/// One libcurl transfer on a thread of its own, because name look-ups and certificate loading would stall frames.
/// Destroying it cancels the transfer. Certificate chain and host name are always verified.
class Transfer {
public:
    /// `extraCaFile` names certificates to trust besides the system's.
    Transfer(const std::string& url, const std::string& extraCaFile);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy, option, value);
    }
    CURL* Easy() const { return easy; }

    void Start(std::function<void()> work);
    /// Interrupts a `Wait` of the working thread.
    void Wake() const;
    /// Cancels the work and waits for its thread.
    void Stop();

    // For the working thread.
    bool IsCancelled() const { return cancelled; }
    CURLcode Perform();
    void Wait(curl_waitfd* socket) const;
    std::string ErrorText(CURLcode code) const;

private:
    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    std::atomic<bool> cancelled = false;
    std::thread worker;
};

} // namespace gleanwick

/*
 * Drives one libcurl easy handle through a multi handle on a worker thread, so that a wait can be
 * interrupted from outside. The owner sets the options first and then calls Start; from there on
 * the easy handle belongs to the worker, which frees it when the work returns. Stop raises
 * `cancelled`, wakes the worker and joins it, and the destructor goes the same way.
 */
#include "engine/net/transfer.h"

#include "engine/base/short_of_memory.h"

#include <csignal>
#include <stdexcept>

namespace gleanwick {

Transfer::Transfer(const std::string& url, const std::string& extraCaFile) {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK) {
        throw std::runtime_error(curl_easy_strerror(initialised));
    }
    easy = curl_easy_init();
    multi = curl_multi_init();
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L); // Cancelling must not wait for a slow name server.
    Set(CURLOPT_ERRORBUFFER, errorText.data());
    if (!extraCaFile.empty()) {
        Set(CURLOPT_CAINFO, extraCaFile.c_str()); // The system's certificate folder stays in use.
    }
}

Transfer::~Transfer() {
    Stop();
    curl_multi_cleanup(multi);
}

void Transfer::Start(std::function<void()> work) {
    worker = StartThread([this, work = std::move(work)] {
        // Writing to a connection that the peer closed must not end the process, so closing happens here too.
        sigset_t brokenPipe;
        sigemptyset(&brokenPipe);
        sigaddset(&brokenPipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

        work();
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        easy = nullptr;
    });
}

void Transfer::Wake() const {
    curl_multi_wakeup(multi);
}

void Transfer::Stop() {
    cancelled = true;
    if (worker.joinable()) {
        // `cancelled` is already set here, so the woken worker sees it at its next check. A
        // wake-up that comes before the poll is kept by libcurl and ends the next poll at once.
        Wake();
        worker.join();
    }
    // Frees the handle of a transfer that was never started; after a finished worker it is null,
    // which libcurl ignores.
    curl_easy_cleanup(easy);
    easy = nullptr;
}

CURLcode Transfer::Perform() {
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        return CURLE_FAILED_INIT;
    }
    while (!cancelled) {
        int remaining = 0;
        if (curl_multi_perform(multi, &remaining) != CURLM_OK) {
            return CURLE_FAILED_INIT;
        }
        // Only one handle was added, so the first message is this transfer's result.
        if (const CURLMsg* done = curl_multi_info_read(multi, &remaining)) {
            return done->data.result;
        }
        Wait(nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

void Transfer::Wait(curl_waitfd* socket) const {
    constexpr int longestWaitMs = 1000;
    curl_multi_poll(multi, socket, socket != nullptr ? 1 : 0, longestWaitMs, nullptr);
}

std::string Transfer::ErrorText(CURLcode code) const {
    return errorText[0] != '\0' ? errorText.data() : curl_easy_strerror(code);
}

} // namespace gleanwick

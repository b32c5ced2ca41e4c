#include "engine/io/instance_lock.h"

#include "engine/base/log.h"
#include "engine/base/short_of_memory.h"

#include <fmt/format.h>

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace gleanwick::InstanceLock {

namespace {

constexpr std::string_view Request = "forward\n";

struct Lock {
    int file = -1;
    int listener = -1;
    std::thread listening;
    std::atomic<bool> isAsked = false;

    ~Lock() { Release(); }
};

Lock& TheLock() {
    static Lock lock;
    return lock;
}

std::string LockFile(const std::string& folder, const std::string& name) {
    return folder + "/Running" + name + ".lock";
}

/// An address in the abstract namespace, which no file backs and which vanishes with its socket. It names the folder
/// by its device and node, however its path is spelt.
std::optional<sockaddr_un> AddressOf(const std::string& folder, const std::string& name) {
    struct stat status{};
    if (stat(folder.c_str(), &status) != 0) return std::nullopt;
    const std::string text = fmt::format("gleanwick-goods {:x}:{:x}{}", status.st_dev, status.st_ino, name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (text.size() + 1 > sizeof(address.sun_path)) return std::nullopt;
    std::memcpy(address.sun_path + 1, text.data(), text.size());
    return address;
}

socklen_t LengthOf(const sockaddr_un& address) {
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + std::strlen(address.sun_path + 1));
}

/// Only a start of the same user is heard; whatever it sends, it is one request.
void Listen(int listener) {
    for (;;) {
        const int peer = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        ucred credentials{};
        socklen_t size = sizeof(credentials);
        if (getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == getuid()) {
            // The request is read before the answer closes, else the asking start finds its words refused and takes
            // them as unheard. A start that sends nothing holds this up for a moment at most.
            const timeval patience{.tv_sec = 1, .tv_usec = 0};
            setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
            std::array<char, Request.size()> request{};
            while (recv(peer, request.data(), request.size(), 0) < 0 && errno == EINTR) {
            }
            TheLock().isAsked = true;
            // Wakes the main loop when it rests.
            SDL_Event wake{};
            wake.type = SDL_USEREVENT;
            SDL_PushEvent(&wake);
        }
        close(peer);
    }
}

void StartListening(const std::string& folder, const std::string& name) {
    const std::optional<sockaddr_un> address = AddressOf(folder, name);
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (!address || listener < 0) return;
    const auto* generic = reinterpret_cast<const sockaddr*>(&*address);
    if (bind(listener, generic, LengthOf(*address)) != 0 || listen(listener, 4) != 0) {
        Log::Warning("[App] A later start cannot ask this one to come forward: {}", std::strerror(errno));
        close(listener);
        return;
    }
    Lock& lock = TheLock();
    lock.listener = listener;
    lock.listening = StartThread(Listen, listener);
}

} // namespace

Outcome Take(const std::string& folder, const std::string& name, std::string& problem) {
    Lock& lock = TheLock();
    if (lock.file >= 0) return Outcome::Owned;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        problem = error.message();
        return Outcome::Unwritable;
    }
    // Opening an existing file changes nothing in it, so a second start leaves every file as it was.
    const std::string path = LockFile(folder, name);
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        problem = std::strerror(errno);
        return Outcome::Unwritable;
    }
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        close(file);
        if (reason == EWOULDBLOCK) return Outcome::TakenByAnother;
        // A file system without locks still lets the game keep its files.
        Log::Warning("[App] The data folder cannot be locked: {}", std::strerror(reason));
    } else {
        lock.file = file;
    }
    if (access(folder.c_str(), W_OK) != 0) {
        problem = std::strerror(errno);
        return Outcome::Unwritable;
    }
    if (lock.file >= 0) StartListening(folder, name);
    return Outcome::Owned;
}

bool AskOwnerToComeForward(const std::string& folder, const std::string& name) {
    const std::optional<sockaddr_un> address = AddressOf(folder, name);
    const int peer = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (!address || peer < 0) return false;
    const bool asked = connect(peer, reinterpret_cast<const sockaddr*>(&*address), LengthOf(*address)) == 0 &&
                       send(peer, Request.data(), Request.size(), MSG_NOSIGNAL) == std::ssize(Request);
    close(peer);
    return asked;
}

bool TakeRequestToComeForward() {
    return TheLock().isAsked.exchange(false);
}

void Release() {
    Lock& lock = TheLock();
    if (lock.listener >= 0) {
        // Wakes the listening thread, whose accept fails from then on.
        shutdown(lock.listener, SHUT_RDWR);
        if (lock.listening.joinable()) lock.listening.join();
        close(std::exchange(lock.listener, -1));
    }
    if (lock.file >= 0) close(std::exchange(lock.file, -1));
}

} // namespace gleanwick::InstanceLock

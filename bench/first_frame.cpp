/*
 * Runs the game as a child process and measures it from outside, through its log and the CPU times
 * that Linux keeps in /proc. A temporary data folder is put into the environment first, as the
 * child inherits it and writes its log there. Progress is seen by polling that log for known
 * lines, and the child is then killed and reaped. The CPU helpers take any process id, so other
 * benchmarks use them on themselves and on the X server.
 */
#include "first_frame.h"

#include "engine/base/scope_exit.h"
#include "engine/io/system.h"
#include "engine/render/graphics.h"
#include "support/temporary_data_folder.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace gleanwick {
namespace {

constexpr int Starts = 7;

bool HasLogged(const std::string& file, std::string_view text) {
    std::ifstream log(file);
    for (std::string line; std::getline(log, line);) {
        // The file is read from its start at each call, and one that does not exist yet simply
        // holds no line.
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

pid_t StartGame() {
    std::string program = System::ProgramFolder() + "/gleanwick-goods";
    const std::array<char*, 2> arguments{program.data(), nullptr};
    // A machine without a sound card would print a page about it at every start.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    const ScopeExit release([&] { posix_spawn_file_actions_destroy(&quiet); });
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t game = 0;
    // posix_spawn returns an error number rather than setting errno, so anything but 0 is a
    // failure.
    if (posix_spawn(&game, program.c_str(), &quiet, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("Cannot start " + program);
    }
    return game;
}

void WaitForLine(pid_t game, const std::string& log, std::string_view line) {
    while (!HasLogged(log, line)) {
        // With WNOHANG the result is 0 while the child still runs. Without this check a game that
        // dies early would be waited for forever.
        if (waitpid(game, nullptr, WNOHANG) != 0)
            throw std::runtime_error(fmt::format("The game ended before: {}", line));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void WaitForPicture(pid_t game, const std::string& log) {
    WaitForLine(game, log, Graphics::FirstPictureLine);
}

} // namespace

double CpuSeconds(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name in brackets may hold spaces; the figures follow the last bracket.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
    // utime and stime are the 14th and 15th fields, the 12th and 13th after the name.
    return (std::stod(values.at(11)) + std::stod(values.at(12))) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double CpuPercent(pid_t process, std::chrono::seconds span) {
    const auto start = std::chrono::steady_clock::now();
    const double before = CpuSeconds(process);
    std::this_thread::sleep_for(span);
    const double computed = CpuSeconds(process) - before;
    // Divided by the time that really passed, as a sleep may overrun. Two threads that compute
    // throughout give 200.
    return computed / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * 100;
}

double IdleMenuCpuPercent() {
    const TemporaryDataFolder home;
    const std::string log = home.Path() + "/gleanwick-goods/Player.log";
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    const pid_t game = StartGame();
    // Declared after the folder and so run before its removal: the game is gone by the time its
    // files are deleted.
    const ScopeExit end([game] {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    });
    WaitForLine(game, log, "State changed to Menu");
    std::this_thread::sleep_for(IdleSettling);
    return CpuPercent(game, IdleSpan);
}

Samples TimeFirstFrames() {
    const TemporaryDataFolder home;
    const std::string log = home.Path() + "/gleanwick-goods/Player.log";
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);

    Samples starts;
    for (int start = 0; start < Starts; ++start) {
        // A log left by the start before would hold the awaited line already and end the wait at
        // once.
        std::filesystem::remove(log);
        pid_t game = 0;
        // The id is assigned inside the timed work, so that spawning counts and the process can
        // still be killed afterwards.
        starts.Time([&] { WaitForPicture(game = StartGame(), log); });
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
    return starts;
}

} // namespace gleanwick

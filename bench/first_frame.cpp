#include "first_frame.h"

#include "engine/base/scope_exit.h"
#include "engine/io/system.h"
#include "engine/render/graphics.h"
#include "support/temporary_data_folder.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace gleanwick {
namespace {

constexpr int Starts = 7;

bool HasLogged(const std::string& file, std::string_view text) {
    std::ifstream log(file);
    for (std::string line; std::getline(log, line);) {
        if (line == text) return true;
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
    if (posix_spawn(&game, program.c_str(), &quiet, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("Cannot start " + program);
    }
    return game;
}

void WaitForPicture(pid_t game, const std::string& log) {
    while (!HasLogged(log, Graphics::FirstPictureLine)) {
        if (waitpid(game, nullptr, WNOHANG) != 0) throw std::runtime_error("The game ended without a picture");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace

Samples TimeFirstFrames() {
    const TemporaryDataFolder home;
    const std::string log = home.Path() + "/gleanwick-goods/Player.log";
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);

    Samples starts;
    for (int start = 0; start < Starts; ++start) {
        std::filesystem::remove(log);
        pid_t game = 0;
        starts.Time([&] { WaitForPicture(game = StartGame(), log); });
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
    return starts;
}

} // namespace gleanwick

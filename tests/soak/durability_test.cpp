#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "engine/base/random.h"
#include "engine/base/scope_exit.h"
#include "engine/io/files.h"
#include "engine/io/instance_lock.h"
#include "engine/io/system.h"
#include "support/game_test.h"
#include "support/shop_stage.h"

#include <csignal>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace gleanwick {
namespace {

constexpr int Items = 100;
constexpr int Shards = 20;
constexpr int KillsPerShard = 25;
/// The store is a folder on the same disk.
constexpr const char* FailedUpload = "Writing game data error";
constexpr const char* FolderVariable = "GLEANWICK_VICTIM_FOLDER";

/// Saves of one shop that are told apart by their money.
class Durability : public GameTest {
protected:
    static int Money() { return Game().shopManager->Money(); }

    void SaveFirstShop() {
        StartShop();
        Stage::Enlarge(1, 15);
        Stage::StockUpTo(Items);
        ASSERT_TRUE(Game().saveManager->Save());
    }

    void Continue() {
        Launch().Click("MainMenu/Continue");
        WaitForShop();
        ASSERT_EQ(std::ssize(Stage::Wares()), Items);
    }

    bool SaveNext() {
        Game().shopManager->AddMoney(1);
        player.Wait(1);
        return Game().saveManager->Save();
    }
};

void Tell(std::string_view news, int number) {
    fmt::print("{} {}\n", news, number);
    std::fflush(stdout);
}

class Killed : public Durability, public testing::WithParamInterface<int> {
protected:
    struct Testimony {
        std::optional<int> loaded;
        int lastSaved = 0;
        bool wasKilled = false;
        std::string output;
    };

    /// The life of a victim: it loads what the one before it left behind, and saves for ever.
    void BeVictim(const char* folder) {
        Tell("process", getpid());
        System::SetDataFolder(folder);
        Continue();
        if (HasFailure()) return;
        Tell("loaded", Money());
        Files::InjectFaults([](Files::Step step, const std::string&) {
            Tell("step", static_cast<int>(step));
            return false;
        });
        while (SaveNext()) {
            Tell("saved", Money());
        }
    }

    /// Kills a victim shortly after one of its steps of writing a file.
    Testimony RunVictim() {
        const std::string command = fmt::format("{}='{}' exec /proc/{}/exe --gtest_filter='Killed.*/0' 2>&1",
                                                FolderVariable, dataFolder.Path(), getpid());
        FILE* victim = popen(command.c_str(), "r");
        Testimony told;
        int process = 0;
        int stepsLeft = whim.Range(1, 40);
        for (std::array<char, 500> line{}; std::fgets(line.data(), line.size(), victim); told.output += line.data()) {
            std::string news;
            int number = 0;
            std::istringstream(line.data()) >> news >> number;
            if (news == "process") process = number;
            if (news == "loaded") told.loaded = told.lastSaved = number;
            if (news == "saved") told.lastSaved = number;
            if (news == "step" && --stepsLeft == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(whim.Range(0, 300)));
                told.wasKilled = kill(process, SIGKILL) == 0;
            }
        }
        pclose(victim);
        return told;
    }

    RandomGenerator whim{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(Killed, TheLastOrThePreviousSaveLoads) {
    // The victims are this same test, started again in a process of its own.
    if (const char* folder = std::getenv(FolderVariable)) return BeVictim(folder);

    SaveFirstShop();
    int lastSaved = Money();
    Shutdown();
    for (int kills = 0; kills < KillsPerShard; ++kills) {
        const Testimony told = RunVictim();
        ASSERT_TRUE(told.wasKilled) << told.output;
        ASSERT_THAT(told.loaded, testing::Optional(testing::AnyOf(lastSaved, lastSaved + 1))) << told.output;
        lastSaved = told.lastSaved;
    }
    Continue();
    EXPECT_THAT(Money(), testing::AnyOf(lastSaved, lastSaved + 1));
}

INSTANTIATE_TEST_SUITE_P(, Killed, testing::Range(0, Shards));

/// While it lives the system cuts every file off at that size, in the middle of a write as a full disk does.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

TEST_F(Durability, AFullDiskKeepsTheLastSaveAndStillLetsItLoad) {
    SaveFirstShop();
    AllowLoggedError("File too large");
    AllowLoggedError(FailedUpload);
    const int saved = Money();
    for (const rlim_t room : {0, 1, 300, 4096, 8000}) {
        const FullDisk disk(room);
        EXPECT_FALSE(SaveNext());
        Continue();
        EXPECT_EQ(Money(), saved) << "with room for " << room;
    }
    EXPECT_TRUE(SaveNext());
    Continue();
    EXPECT_EQ(Money(), saved + 1);
}

TEST_F(Durability, TheDiskMayFillUpAtAnyStepOfASave) {
    SaveFirstShop();
    AllowLoggedError("No space left");
    AllowLoggedError(FailedUpload);
    const ScopeExit mend([] { Files::InjectFaults({}); });
    for (int goodSteps = 0; goodSteps < 20; ++goodSteps) {
        const int before = Money();
        const auto steps = std::make_shared<std::atomic<int>>(0);
        Files::InjectFaults(
            [=](Files::Step, const std::string& path) { return !path.ends_with(".log") && (*steps)++ >= goodSteps; });
        const bool wasSaved = SaveNext();
        Shutdown();
        Files::InjectFaults({});
        Continue();
        EXPECT_EQ(Money(), wasSaved ? before + 1 : before) << "after " << goodSteps << " steps";
    }
}

constexpr const char* CopyVariable = "GLEANWICK_COPY_FOLDER";
constexpr int Rounds = 20;
constexpr int CopiesAtOnce = 3;

/// Starts that race for one folder, as a player who opens the game twice does. The copy that owns the folder plays the
/// shop on and saves it; the others must leave it alone.
class TwoCopies : public Durability {
protected:
    void BeCopy(const char* folder) {
        System::SetDataFolder(folder);
        std::string problem;
        if (InstanceLock::Take(folder, "", problem) != InstanceLock::Outcome::Owned) {
            Tell("taken", 0);
            return;
        }
        Tell("owned", 0);
        Continue();
        if (HasFailure()) return;
        if (SaveNext()) Tell("saved", Money());
        Shutdown();
        InstanceLock::Release();
    }

    static FILE* StartCopy(const std::string& folder) {
        return popen(
            fmt::format("{}='{}' exec /proc/{}/exe --gtest_filter='TwoCopies.*' 2>&1", CopyVariable, folder, getpid())
                .c_str(),
            "r");
    }
};

TEST_F(TwoCopies, OnlyOneAtATimeOwnsTheFolderAndNothingIsLost) {
    if (const char* folder = std::getenv(CopyVariable)) return BeCopy(folder);

    SaveFirstShop();
    const int first = Money();
    Shutdown();
    std::vector<int> saved;
    for (int round = 0; round < Rounds; ++round) {
        std::vector<FILE*> copies;
        for (int copy = 0; copy < CopiesAtOnce; ++copy) {
            copies.push_back(StartCopy(dataFolder.Path()));
        }
        int owners = 0;
        std::string output;
        for (FILE* copy : copies) {
            for (std::array<char, 500> line{}; std::fgets(line.data(), line.size(), copy); output += line.data()) {
                std::string news;
                int number = 0;
                std::istringstream(line.data()) >> news >> number;
                if (news == "owned") ++owners;
                if (news == "saved") saved.push_back(number);
            }
            EXPECT_EQ(pclose(copy), 0) << output;
        }
        // A copy owns the folder only while it plays, so another may take its turn after it within a round.
        ASSERT_GE(owners, 1) << output;
    }
    // Two copies that played at once would both have saved what they loaded, plus one.
    std::ranges::sort(saved);
    EXPECT_EQ(std::ranges::adjacent_find(saved), saved.end()) << "no copy undid another's save";
    ASSERT_GE(std::ssize(saved), Rounds);
    EXPECT_EQ(saved.front(), first + 1);
    EXPECT_EQ(saved.back(), first + std::ssize(saved));
    Continue();
    EXPECT_EQ(Money(), saved.back()) << "the last save is kept";
}

/// As a disk that is remounted read-only, or a folder whose permission is taken away, while the game runs.
TEST_F(Durability, AFolderThatTurnsReadOnlyLosesNothingThatWasSaved) {
    SaveFirstShop();
    AllowLoggedError("Read-only file system");
    AllowLoggedError(FailedUpload);
    const ScopeExit mend([] { Files::InjectFaults({}); });
    const std::string folder = dataFolder.Path();
    for (int turn = 0; turn < 10; ++turn) {
        const int saved = Money();
        Files::InjectFaults([&](Files::Step, const std::string& path) { return path.starts_with(folder); }, EROFS);
        Game().saveManager->autosaveMinutes = 0.02f;
        player.WaitUntil([] { return Player::Sees("SaveFailedNote"); }, 10, "the autosave's note");
        EXPECT_FALSE(SaveNext());
        Game().shopManager->NextDay();
        player.Wait(1);
        EXPECT_EQ(Game().stateManager->CurrentGameState(), GameState::Game) << "the game goes on";
        EXPECT_THAT(Files::List(folder, Files::Depth::WithSubfolders),
                    testing::Each(testing::Not(testing::EndsWith(".temp"))));

        // What was saved last loads, from the folder that still reads.
        const int unsaved = Money();
        Continue();
        EXPECT_EQ(Money(), saved) << "in turn " << turn;
        Files::InjectFaults({});
        Game().shopManager->AddMoney(unsaved - Money());
        ASSERT_TRUE(Game().saveManager->Save());
        Continue();
        EXPECT_EQ(Money(), unsaved);
    }
}

} // namespace
} // namespace gleanwick

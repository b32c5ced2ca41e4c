#include "engine/io/files.h"
#include "engine/io/json.h"
#include "support/temporary_data_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

namespace gleanwick {
namespace {

namespace fs = std::filesystem;

/// Runs the build's real version writer on repositories of its own.
class VersionFile : public testing::Test {
protected:
    VersionFile() { fs::create_directories(folder / "whole"); }

    void Run(const std::string& command) const {
        ASSERT_EQ(std::system(fmt::format("cd '{}' && {} >/dev/null 2>&1", folder.string(), command).c_str()), 0)
            << command;
    }

    void Commit(const std::string& when) const {
        Run(fmt::format(
            "cd whole && echo '{0}' >>file && git add file && GIT_AUTHOR_DATE='{0}' "
            "GIT_COMMITTER_DATE='{0}' git -c user.name=A -c user.email=a@b -c commit.gpgsign=false commit -q -m '{0}'",
            when));
    }

    /// The counter that the game and its package take from the clone.
    int64_t Counter(const std::string& clone, const std::string& environment = "") const {
        const fs::path file = folder / (clone + ".json");
        Run(fmt::format("{} cmake -DSOURCE_DIR='{}' -DOUTPUT='{}' -DMAJOR=1 -DMINOR=0 -P '{}'", environment,
                        (folder / clone).string(), file.string(), Writer().string()));
        return Json::Parse(Files::Read(file))["version"]["counter"].AsInteger(-1);
    }

    static fs::path Writer() { return fs::path(GLEANWICK_TESTS_DIR) / ".." / "cmake" / "write_version.cmake"; }

    const TemporaryDataFolder scratch;
    const fs::path folder{scratch.Path()};
};

TEST_F(VersionFile, RisesWithEveryCommitInAWholeOrAShallowCloneAlike) {
    Run("git init -q whole");
    Commit("2026-03-01T10:00:00Z");
    const int64_t first = Counter("whole");
    Commit("2026-03-01T10:00:07Z");
    const int64_t second = Counter("whole");
    EXPECT_GT(first, 346) << "above the versions that counted commits";
    EXPECT_GT(second, first);

    Run("git clone -q --depth 1 \"file://$PWD/whole\" shallow");
    EXPECT_EQ(Counter("shallow"), second);

    // A copy of the sources without their history is dated by the reproducible-build convention, if at all.
    fs::create_directories(folder / "copy");
    EXPECT_EQ(Counter("copy"), 0);
    EXPECT_EQ(Counter("copy", "SOURCE_DATE_EPOCH=1772359207"), second);
}

} // namespace
} // namespace gleanwick

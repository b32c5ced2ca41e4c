#include "engine/io/instance_lock.h"

#include <gmock/gmock.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace gleanwick {
namespace {

// A later start asks the game that owns the folder to come forward, and hears whether it was asked.
TEST(InstanceLockTest, EveryLaterStartThatAsksIsHeard) {
    std::string folder = (std::filesystem::temp_directory_path() / "gleanwick-lock-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    std::string problem;
    ASSERT_EQ(InstanceLock::Take(folder, "", problem), InstanceLock::Outcome::Owned) << problem;
    EXPECT_EQ(InstanceLock::Take(folder + "/", "", problem), InstanceLock::Outcome::Owned) << "by this game already";
    int unheard = 0;
    for (int start = 0; start < 500; ++start) {
        if (!InstanceLock::AskOwnerToComeForward(folder, "")) ++unheard;
    }
    EXPECT_EQ(unheard, 0);
    EXPECT_TRUE(InstanceLock::TakeRequestToComeForward());
    InstanceLock::Release();
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace gleanwick

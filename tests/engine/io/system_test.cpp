/*
 * Checks where the data folder is looked for and what is reported when it cannot be used. Variable
 * changes the environment for one scope and SystemFolders lifts a data folder set earlier; both
 * put back what they found, because the whole process shares these settings.
 */
#include "engine/base/scope_exit.h"
#include "engine/io/files.h"
#include "engine/io/system.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace gleanwick {
namespace {

/// Sets a variable, or unsets it with none, until the end of the scope.
class Variable {
public:
    Variable(const char* variableName, std::optional<std::string> value) : name(variableName) {
        // The old value is copied at once, as setenv may invalidate the pointer from getenv.
        if (const char* old = std::getenv(name)) before = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    // Objects for the same variable nest, because the later one is destroyed first and restores
    // the value that the earlier one had set.
    ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    // Not a copy, so the text must outlive the object; a literal does.
    const char* name;
    std::optional<std::string> before;
};

/// The folders as the environment gives them, without the one that a test may have set.
class SystemFolders : public testing::Test {
protected:
    void SetUp() override {
        before = System::DataFolder();
        System::SetDataFolder("");
    }
    void TearDown() override { System::SetDataFolder(before); }

    std::string before;
};

std::string HomeOfTheUser() {
    return getpwuid(getuid())->pw_dir;
}

// Started from elsewhere, the game still finds its shops.
TEST_F(SystemFolders, WithoutHomeTheDataFolderIsInTheHomeThatTheSystemKnows) {
    // XDG_DATA_HOME would take the place of HOME, so it has to be out of the way.
    const Variable data("XDG_DATA_HOME", std::nullopt);
    for (const std::optional<std::string>& home :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("relative")}) {
        const Variable unset("HOME", home);
        EXPECT_EQ(System::DataFolder(), HomeOfTheUser() + "/.local/share/gleanwick-goods");
    }
    const Variable set("HOME", "/somewhere");
    EXPECT_EQ(System::DataFolder(), "/somewhere/.local/share/gleanwick-goods");
}

TEST_F(SystemFolders, ADataFolderThatCannotBeMadeOrWrittenIsToldOf) {
    const std::string base = std::filesystem::temp_directory_path() / ("gleanwick-system-" + std::to_string(getpid()));
    const ScopeExit clean([&] { std::filesystem::remove_all(base); });
    Files::CreateFolders(base);
    Files::Write(base + "/file", "");

    // No folder can be made beneath a plain file, which makes this path fail for any user.
    const Variable file("XDG_DATA_HOME", base + "/file");
    EXPECT_THAT(System::DataFolderProblem(), testing::Not(testing::IsEmpty()));
    const Variable fine("XDG_DATA_HOME", base + "/data");
    EXPECT_EQ(System::DataFolderProblem(), "");
    // Asking for the problem also creates the folder, as nothing else here has made it.
    EXPECT_TRUE(Files::IsFolder(base + "/data/gleanwick-goods"));
}

} // namespace
} // namespace gleanwick

#include "core/persistence/store_file_io.h"
#include "platform/integration/credential_store.h"
#include "support/twitch_test.h"

#include <cstdlib>
#include <filesystem>

namespace gleanwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* Unreachable = "Can't connect to brindlewood servers.";
constexpr const char* Refused = "Twitch authentication failed. Please try again.";

class TwitchAccount : public TwitchTest {
protected:
    void SetUp() override {
        System::SetLauncher([this](const std::vector<std::string>& command) {
            opened.push_back(command.back());
            return true;
        });
        Launch();
    }

    /// The message of the callback.
    std::string Authenticate() {
        std::optional<std::string> outcome;
        Manager().StartAuthentication([&](bool success, const std::string& message) {
            EXPECT_EQ(success, message.empty());
            outcome = message;
        });
        Await([&] { return outcome.has_value(); }, 0.1f);
        return *outcome;
    }

    /// As a streamer does who has no authentication service.
    void PutTokenIntoSettingsFile() {
        const std::string path = StoreFileIO::FilePath("Settings", "GameSettings");
        Shutdown();
        Files::Write(
            path,
            fmt::format(R"({{"twitchSettings": {{"data": {{"UserName": "Streamer", "AuthToken": "{}"}}}}}})", Token));
        Launch();
        Await([] { return !CredentialStore::IsBusy(); });
    }

    std::string TokenAfterRestart() {
        Restart();
        Await(TwitchData::IsAuthTokenAvailable);
        return TwitchData::AuthToken();
    }

    std::vector<std::string> opened;
};

using LongTwitchAccount = TwitchAccount;

} // namespace

TEST_F(TwitchAccount, WaitsUntilTheServiceIsReadyAndKeepsItsGameId) {
    service.Answer(PendingAnswer).Answer("Wait").Answer(R"({"OneTimeCode": "next"})").Answer(ReadyAnswer);
    EXPECT_EQ(Authenticate(), "");

    const std::string gid = Settings().data.GID;
    const auto requests = service.Requests();
    ASSERT_THAT(gid, SizeIs(64));
    ASSERT_THAT(requests, SizeIs(4));
    EXPECT_EQ(requests[0].line + " " + requests[0].body, "POST /v1/init-auth gid=" + gid);
    EXPECT_EQ(requests[1].line + " " + requests[1].body, "POST /v1/check-auth gid=" + gid + "&onetimecode=a%2Fb%20c");
    EXPECT_THAT(requests[3].body, testing::EndsWith("=next"));
    EXPECT_THAT(requests[3].headers, HasSubstr("FromGame: GleanwickGoodsGame\r\n"));
    EXPECT_THAT(opened, ElementsAre(service.Address() + "/v1/twitch-auth/a%2Fb%20c"));
    EXPECT_THAT(LoggedLines("Still waiting..."), SizeIs(2));

    EXPECT_EQ(TwitchData::AuthToken(), Token);
    EXPECT_THAT(FilesWith("s3cr3t"), IsEmpty());
    EXPECT_THAT(FilesWith(gid), ElementsAre("Android/Settings/GameSettings.brin"));
    Restart();
    EXPECT_EQ(Settings().data.GID, gid);
    EXPECT_EQ(Settings().data.ChannelName, "shop");
}

TEST_F(TwitchAccount, EveryFailureCallsBackAndKeepsNoToken) {
    AllowLoggedError("");
    const std::string cutShort = R"({"Ready": true, "UserName": "Half", "AuthToken": "s3cr3t)";

    service.Answer("<html>token s3cr3t");
    EXPECT_EQ(Authenticate(), Unreachable);
    service.Answer(R"({"OneTimeCode": ".."})");
    EXPECT_EQ(Authenticate(), Refused);
    EXPECT_THAT(opened, IsEmpty());
    service.Answer(PendingAnswer).Answer("Fail");
    EXPECT_EQ(Authenticate(), Refused);
    service.Answer(PendingAnswer).Answer(cutShort);
    EXPECT_EQ(Authenticate(), Refused);
    service.Answer(PendingAnswer).Answer(ReadyAnswer, 500);
    EXPECT_EQ(Authenticate(), Unreachable);

    service.Answer("Nothing is known of " + Settings().data.GID, 404);
    EXPECT_EQ(Authenticate(), Unreachable);

    EXPECT_THAT(LoggedLines(Settings().data.GID), IsEmpty());
    EXPECT_EQ(Settings().data.UserName + TwitchData::AuthToken(), "");
    EXPECT_THAT(FilesWith("s3cr3t"), IsEmpty());
}

TEST_F(TwitchAccount, WithoutAKeyringTheTokenLastsForTheRunWithOneWarning) {
    PutTokenIntoSettingsFile();
    EXPECT_TRUE(TwitchManager::HasTwitchSetup());
    TwitchData::SetAuthToken("another");
    Await([] { return !CredentialStore::IsBusy(); });
    EXPECT_THAT(LoggedLines("There is no keyring"), SizeIs(1));
    EXPECT_THAT(FilesWith(Token), IsEmpty());
    EXPECT_EQ(TokenAfterRestart(), "");
}

TEST_F(LongTwitchAccount, ARealKeyringKeepsTheTokenAcrossARestart) {
    if (!std::getenv("GLEANWICK_TEST_KEYRING")) {
        // Runs this test again, in a desktop session of its own.
        const std::string command = fmt::format(
            "env GLEANWICK_TEST_KEYRING=1 HOME='{0}' XDG_DATA_HOME='{0}' XDG_RUNTIME_DIR='{0}' GTEST_TOTAL_SHARDS=1 "
            "GTEST_SHARD_INDEX=0 dbus-run-session -- sh -c '"
            "printf password | gnome-keyring-daemon --unlock --components=secrets && \"$0\" \"$1\"' "
            "'{1}' '--gtest_filter=*ARealKeyring*'",
            dataFolder.Path(), std::filesystem::read_symlink("/proc/self/exe").string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return;
    }
    PutTokenIntoSettingsFile();
    EXPECT_EQ(TokenAfterRestart(), Token);
    EXPECT_THAT(FilesWith(Token), IsEmpty());

    // A playtest run keeps a chat login of its own, in both directions.
    arguments = {"-Brindlewood-Playtest"};
    EXPECT_EQ(TokenAfterRestart(), "");
    TwitchData::SetAuthToken("trial");
    Await([] { return !CredentialStore::IsBusy(); });
    EXPECT_EQ(TokenAfterRestart(), "trial");
    arguments.clear();
    EXPECT_EQ(TokenAfterRestart(), Token);

    TwitchData::SetAuthToken("");
    EXPECT_EQ(TokenAfterRestart(), "");
}

} // namespace gleanwick

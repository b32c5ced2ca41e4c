#include "core/persistence/game_settings.h"
#include "engine/base/strings.h"
#include "platform/logs/brindlewood_logs.h"
#include "support/online_test.h"

#include <csignal>
#include <filesystem>
#include <thread>

namespace gleanwick {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

class Logs : public OnlineTest {
protected:
    std::string LogText() const { return Files::Read(folder + "/Brindlewood_Log_30-Mar-01-Fri_00-00-00.log"); }

    std::string folder = dataFolder.Path() + "/Android/Logs";
    WebPeer server;
};

using LogsDeathTest = Logs;

[[gnu::noinline]] void DropTheTeapot() {
    std::abort();
}

} // namespace

TEST_F(Logs, TheFileStartsWithTheRunAndHoldsWhatCameBefore) {
    Launch();
    ExpectLoggedError("boom");
    Log::Warning("an error in small letters");
    EXPECT_THAT(BrindlewoodLogs::GetLastLogs().back(), Not(HasSubstr("<color=red>")));
    Log::Error("boom");
    EXPECT_THAT(BrindlewoodLogs::GetLastLogs().back(), testing::StartsWith("<color=red>"));
    EXPECT_THAT(BrindlewoodLogs::GetLastErrorLogs(), testing::StartsWith("Errors:\r\nError:\tboom\r\nat +0x"));

    const std::string stamp = "00:00:[0-9]{2}:[0-9]{3}: ";
    EXPECT_THAT(LogText(), ContainsRegex("^" + stamp + "Starting Log for run at Friday, 01 March 2030 00:00:00\n"));
    EXPECT_THAT(LogText(), ContainsRegex("init start\n.*" + stamp + "Log:\tBuild Info.*block ended\n"));
    EXPECT_THAT(LogText(), Not(ContainsRegex(stamp + stamp)));
    EXPECT_EQ(std::ranges::count_if(BrindlewoodLogs::GetLastLogs(),
                                    [](const std::string& line) { return Strings::Contains(line, "Build Info"); }),
              1);
    EXPECT_THAT(LogText(), HasSubstr("Warning:\tan error in small letters\n"));
}

TEST_F(Logs, TheFourNewestFilesAreKeptAndALostFolderComesBack) {
    Files::CreateFolders(folder);
    for (int age = 1; age <= 6; ++age) {
        const std::string path = fmt::format("{}/old{}.log", folder, age);
        Files::Write(path, "");
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(age));
    }
    Launch();
    EXPECT_THAT(Files::List(folder),
                testing::ElementsAre(HasSubstr("Brindlewood"), "old1.log", "old2.log", "old3.log"));

    std::filesystem::remove_all(folder);
    Log::Info("still here");
    EXPECT_THAT(LogText(), HasSubstr("still here"));
}

TEST_F(Logs, TheOneShotUploadPostsBothLogs) {
    SetService("logUpload", Json::Object{{"server", server.Address()}});
    Launch();
    const RoutineHandle upload = Game().StartRoutine(BrindlewoodLogs::SendLogsToServer());
    Await([&] { return !upload.IsRunning(); });

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    const std::string name = "name=\"Name\"\r\n\r\n30-03-01_12-00";
    const std::string rest = "_[0-9]{3}-[0-9]{3}_Gleanwick Goods_[0-9.]+_Android\\.log\r\n";
    EXPECT_THAT(requests[0].body, AllOf(ContainsRegex(name + rest), HasSubstr("Starting Log for run")));
    EXPECT_THAT(requests[1].body, AllOf(ContainsRegex(name + "\\.Long" + rest), HasSubstr("\nBuild Info")));
    for (const WebPeer::Request& request : requests) {
        EXPECT_EQ(request.line, "POST /api.php");
        EXPECT_THAT(request.body, HasSubstr("name=\"key\"\r\n\r\nx7mk2pd4wn6rt8hc5jf3lq9zs\r\n"));
        EXPECT_THAT(request.body, HasSubstr("name=\"Content\"; filename="));
    }
}

TEST_F(Logs, TheContinuousUploadRunsOnceAndSendsEachLineOnce) {
    SetService("logUpload", Json::Object{{"testServer", server.Address()}});
    Launch();
    GameSettings::Instance().SendLogs = true;
    GameSettings::Instance().SendLogsChanged();
    GameSettings::Instance().SendLogsChanged();
    for (const std::size_t count : {2, 3}) {
        Log::Info("line{}", count);
        Await([&] { return server.Requests().size() == count; }, 0.1f);
    }
    const auto requests = server.Requests();
    EXPECT_EQ(requests[0].line, "POST /logs/data.php");
    EXPECT_THAT(requests[0].body, AllOf(testing::StartsWith("Logs="), HasSubstr("Build%20Info")));
    EXPECT_THAT(requests[1].body, AllOf(HasSubstr("line2"), Not(HasSubstr("Build%20Info"))));
    EXPECT_THAT(requests[2].body, AllOf(HasSubstr("line3"), Not(HasSubstr("line2"))));
}

TEST_F(Logs, SwitchingTheUploadOffStopsItUntilItIsSwitchedOnAgain) {
    SetService("logUpload", Json::Object{{"testServer", server.Address()}});
    arguments = {"-brindlewood", "vexa"};
    const auto sent = [&](std::string_view line) {
        return std::ranges::count_if(server.Requests(),
                                     [&](const auto& request) { return request.body.find(line) != std::string::npos; });
    };
    Launch().Click("MainMenu/Settings").Click("Settings/SendLogs");
    Log::Info("sentWhileOn");
    Await([&] { return sent("sentWhileOn") == 1; }, 0.1f);

    player.Click("Settings/SendLogs");
    Log::Info("keptWhileOff");
    for (int frame = 0; frame < 40; ++frame) {
        engine->Step(0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(sent("keptWhileOff"), 0);
    const std::size_t whileOff = server.Requests().size();

    player.Click("Settings/SendLogs");
    Log::Info("sentAgain");
    Await([&] { return sent("sentAgain") == 1; }, 0.1f);
    EXPECT_EQ(sent("keptWhileOff"), 0);
    EXPECT_EQ(sent("Build%20Info"), 1) << "the whole log goes only with the first switch";
    EXPECT_EQ(server.Requests().size(), whileOff + 1);
}

TEST_F(LogsDeathTest, ACrashIsWrittenDownAndPostedOnceAnEndpointIsSet) {
    const std::string crashes = dataFolder.Path() + "/Crashes";
    Launch();
    EXPECT_EXIT(DropTheTeapot(), testing::KilledBySignal(SIGABRT), "");

    const std::string text = Files::Read(crashes + "/" + Files::List(crashes).at(0));
    const Json report = Json::Parse(text);
    EXPECT_EQ(report["signal"].AsString(), "SIGABRT");
    EXPECT_THAT(report["release"].AsString(), testing::StartsWith("1."));
    EXPECT_EQ(report["environment"].AsString(), "production");
    EXPECT_EQ(report["tags"]["Authenticated"].AsString(), "Yes");
    EXPECT_THAT(report["stack"].ToText(), HasSubstr("DropTheTeapot"));
    EXPECT_THAT(text, Not(HasSubstr("/"))) << "Folders can hold the player's name.";

    Restart();
    EXPECT_EQ(Files::List(crashes).size(), 1u);
    SetService("crashReports", Json::Object{{"server", server.Address()}, {"project", "7"}});
    Restart();
    Await([&] { return Files::List(crashes).empty(); });
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests().at(0).line, "POST /7");
    EXPECT_THAT(server.Requests().at(0).headers, HasSubstr("Authorization: Basic"));
    EXPECT_EQ(server.Requests().at(0).body, text);
}

} // namespace gleanwick

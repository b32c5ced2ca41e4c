#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "engine/assets/bitmap.h"
#include "engine/assets/texture.h"
#include "engine/io/command_line.h"
#include "engine/io/preferences.h"
#include "engine/scene/scenes.h"
#include "platform/android/achievement_catalogue.h"
#include "platform/android/check_platform.h"
#include "platform/android/mobile_platform_manager.h"
#include "platform/integration/platform_integration.h"
#include "support/online_test.h"

namespace gleanwick {
namespace {

using testing::EndsWith;
using testing::Optional;

class Platform : public OnlineTest {
protected:
    static PlatformIntegration& Layer() { return PlatformIntegration::Instance(); }

    Json Progress(const std::string& storeId) {
        WaitForStore();
        return Json::Parse(Files::Read(dataFolder.Path() + "/Store/local-player/achievements.json"))[storeId];
    }

    std::int64_t Steps(const std::string& statistic, std::size_t index) {
        return Progress(AchievementCatalogue::Instance().statisticalAchievementsDict.At(statistic).at(index))["steps"]
            .AsInteger();
    }
};

} // namespace

TEST(GameVersion, ParsesLenientlyAndIsOrderedByItsCounter) {
    for (const auto& [text, parsed] :
         {std::pair{"1.2", "1.2.0"}, {"1.x.7", "1.0.7"}, {"3", "3.0.0"}, {"1.2.3.4", "1.2.3"}}) {
        EXPECT_EQ(GameVersion(text).ToString(), parsed);
    }
    EXPECT_EQ(GameVersion("1.0.5", "arm64").ToString(), "1.0.5 (arm64)");
    EXPECT_TRUE(GameVersion("5.0.3").IsOlderThan(GameVersion("0.0.4")));
    EXPECT_FALSE(GameVersion("1.0.4").IsOlderThan(GameVersion("1.0.4")));
}

TEST(BuildInfo, ABrokenFileGivesTheDefaults) {
    ExpectLoggedError("Deserialize returned NULL!");
    EXPECT_EQ(BuildInfo::Parse("null").branch, "N/A");
    ExpectLoggedError("EXCEPTION WHILE DESERIALIZING");
    AllowLoggedError("");
    EXPECT_EQ(BuildInfo::Parse(R"({"branch": "main", "buildNumber": [)").branch, "N/A");
}

TEST(DeviceConfiguration, RoundsItsPixelsToEven) {
    EXPECT_EQ((DeviceConfiguration{411, 731, 420}.SizeInPixels()), (Vec2i{1079, 1919}));
    EXPECT_EQ((DeviceConfiguration{719, 3, 240}.SizeInPixels()), (Vec2i{1078, 4}));
}

TEST_F(Platform, StartsSignedInAsAPublicPcBuildWithItsVersion) {
    Launch();
    EXPECT_FALSE(Scenes::IsLoaded("MobilePreloadScene"));
    EXPECT_TRUE(Layer().StoreIsReady());
    EXPECT_EQ(Preferences::GetString("LastPlayerId"), "local-player");
    EXPECT_TRUE(MobilePlatformManager::HasSystemFeature());
    EXPECT_TRUE(GameManager::IsPlatform(PlatformFlags::Public));
    EXPECT_GE(GameManager::GetBuildInfo().version.major, 1);
    EXPECT_EQ(Player::TextOf("Version"), GameManager::GetBuildInfo().version.ToString());
    player.Click("MainMenu/Settings");
    EXPECT_EQ(Player::TextOf("Settings/Version"), GameManager::GetBuildInfo().version.ToString());
}

TEST_F(Platform, TheCommandLineChoosesBetaPlaytestAndDevice) {
    arguments = {"--brindlewood", "vexa", "--device", "mobile", "-Brindlewood-Playtest"};
    Launch();
    EXPECT_TRUE(GameManager::IsPlatform(PlatformFlags::Beta));
    EXPECT_FALSE(MobilePlatformManager::HasSystemFeature());
    EXPECT_TRUE(Files::IsFolder(dataFolder.Path() + "/Android Playtest"));
    EXPECT_THAT(Player::TextOf("Version"), testing::EndsWith("<br>Flags: Beta"));
    EXPECT_EQ((BuildInfo{.branch = "<b>x", .date = "today"}.GetSettingsVersion()),
              "0.0.0 - <lt>b>x - today - 0<br>Flags: Beta");

    // The last word for a key counts, as with every option.
    for (const auto& [line, device] : {std::pair<std::vector<std::string>, std::string>{{"--device", "pc"}, "pc"},
                                       {{"--device", "pc", "--device", "mobile"}, "mobile"},
                                       {{"mobile", "--device"}, ""},
                                       {{"--window", "800x600"}, ""}}) {
        CommandLine::SetArguments(line);
        EXPECT_EQ(Layer().GetCommandlineValue("--device"), device);
        EXPECT_EQ(MobilePlatformManager::HasSystemFeature(), device != "mobile");
        EXPECT_FALSE(Layer().HasCommandlineValue("--device", ""));
        // A run keeps its files apart from its start to its end: its log, crash reports and store with its saves.
        EXPECT_EQ(PlatformIntegration::PlaytestMark(), " Playtest");
    }

    for (const char* line : {"-brindlewood  vexa", "-brindlewood vexas", "-brindlewood", "-brindlewood "}) {
        CommandLine::SetArguments({line});
        EXPECT_FALSE(PlatformIntegration::HasEnvironment("brindlewood", "vexa")) << line;
        EXPECT_FALSE(PlatformIntegration::HasEnvironment("brindlewood", "")) << line;
    }

    SetService("betaSwitchValue", "");
    EXPECT_FALSE((Launch(), GameManager::IsPlatform(PlatformFlags::Beta)));
}

TEST_F(Platform, CheckPlatformActsOnListedObjectsByTheFlags) {
    using enum CheckPlatform::ActionType;
    Launch();
    // Whether the object is active afterwards; nothing when it is gone.
    const auto outcome = [](CheckPlatform::ActionType action, PlatformFlags flag, bool wasActive) {
        const Handle<SceneObject> target = Scenes::ActiveRoot().AddChild("Target");
        target->SetActive(wasActive);
        Scenes::ActiveRoot().AddChild("Check").Add<CheckPlatform>(action, std::vector{PlatformFlags::All, flag},
                                                                  std::vector{target});
        return target ? std::optional(target->IsActiveSelf()) : std::nullopt;
    };
    EXPECT_EQ(outcome(Enable, PlatformFlags::Public, false), true);
    EXPECT_EQ(outcome(Enable, PlatformFlags::Beta, true), false);
    EXPECT_EQ(outcome(Disable, PlatformFlags::Public, true), false);
    EXPECT_EQ(outcome(Destroy, PlatformFlags::Beta, true), true);
    EXPECT_EQ(outcome(Destroy, PlatformFlags::Public, true), std::nullopt);
}

TEST_F(Platform, StatisticsLiveInTheSaveAndOnlyRaiseAchievements) {
    StartShop();
    EXPECT_EQ(AchievementCatalogue::Instance().achievements.size(), 7u + 29u);

    Layer().IncreaseStatistic("Trash", 8);
    Layer().IncreaseStatistic("Trash", 4);
    EXPECT_EQ(Game().saveManager->Savegame()->achievements["Trash"], 12);
    EXPECT_EQ(Steps("Trash", 1), 12);
    EXPECT_TRUE(
        Progress(AchievementCatalogue::Instance().statisticalAchievementsDict.At("Trash")[0])["unlocked"].AsBool());

    Layer().SetStatistic("ItemsInShop", 40);
    Layer().SetStatistic("RoomUnlock", 3);
    EXPECT_EQ(Steps("RoomUnlock", 1), 40);

    StartShop();
    Layer().IncreaseStatistic("Trash", 1);
    EXPECT_EQ(Steps("Trash", 1), 12);

    GameManager::GameIsRunning = false;
    Layer().SetStatistic("Trash", 99);
    EXPECT_EQ(Game().saveManager->Savegame()->achievements["Trash"], 1);
}

TEST_F(Platform, AFirstStepUnlockPausesItsStatisticUntilTheNextStart) {
    StartShop();
    Layer().SetStatistic("StoriesCompleted", 1);
    const std::string firstStory = AchievementCatalogue::Instance().triggerAchievementsDict.At("StoriesCompleted");
    EXPECT_TRUE(Progress(firstStory)["unlocked"].AsBool());
    Layer().SetStatistic("StoriesCompleted", 2);
    EXPECT_EQ(Steps("StoriesCompleted", 1), 1);

    StartShop();
    Layer().SetStatistic("StoriesCompleted", 2);
    EXPECT_EQ(Steps("StoriesCompleted", 1), 2);
}

TEST_F(Platform, AnUnlockIsSentAgainOnlyAfterAFailure) {
    Launch();
    Files::InjectFaults([](Files::Step, const std::string&) { return true; });
    for (int attempt = 0; attempt < 3; ++attempt) {
        Layer().TriggerAchievement("Cookies");
        WaitForStore();
        Files::InjectFaults(nullptr);
    }
    EXPECT_THAT(LoggedLines("Unlocking achievement Cookies"),
                testing::ElementsAre(EndsWith("Failed"), EndsWith("Success")));
}

TEST_F(Platform, APhotoNeverReplacesAnotherAndAFailedOneSaysSo) {
    Texture photo(Bitmap(2, 2));
    Launch();
    Files::CreateFolders(System::PicturesFolder());
    const std::string first = Layer().TrySaveScreenshot(photo).value();
    EXPECT_THAT(first, testing::StartsWith(System::PicturesFolder() + "/Gleanwick Goods/Screenshot_30-Mar-01-12-"));
    EXPECT_THAT(Layer().TrySaveScreenshot(photo), Optional(EndsWith("_2.png")));
    EXPECT_THAT(Layer().TrySaveScreenshot(photo), Optional(EndsWith("_3.png")));

    CommandLine::SetArguments({"--device", "mobile"});
    const std::string fileName = Layer().TrySaveScreenshot(photo).value();
    EXPECT_TRUE(Bitmap::Decode(Files::Read(dataFolder.Path() + "/Gallery/Gleanwick Goods/" + fileName)));

    ExpectLoggedError("Could not write");
    Files::InjectFaults([](Files::Step, const std::string&) { return true; });
    EXPECT_FALSE(Layer().TrySaveScreenshot(photo));
    Files::InjectFaults(nullptr);
}

TEST_F(Platform, PhotosGoAsRgbIntoThePicturesFolderThatTheDesktopNames) {
    const std::string home = dataFolder.Path();
    Texture photo(Bitmap(2, 2, {10, 20, 30, 255}));
    Launch();
    EXPECT_THAT(Layer().TrySaveScreenshot(photo), Optional(testing::StartsWith(home + "/Pictures/Gleanwick Goods/")))
        << "a missing pictures folder is made";
    EXPECT_FALSE(Files::Exists(home + "/Desktop"));

    Files::CreateFolders(home + "/.config");
    Files::Write(home + "/.config/user-dirs.dirs", "# Written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                                   "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    const std::string path = Layer().TrySaveScreenshot(photo).value();
    EXPECT_THAT(path, testing::StartsWith(home + "/Bilder/Gleanwick Goods/Screenshot_"));
    const std::string png = Files::Read(path);
    ASSERT_GT(png.size(), 26U);
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(png[24], 8) << "bits a channel";
    EXPECT_EQ(png[25], 2) << "the colour type of RGB without alpha";
    EXPECT_EQ(Bitmap::Decode(png).value().At(1, 1), (Color32{10, 20, 30, 255}));
}

} // namespace gleanwick

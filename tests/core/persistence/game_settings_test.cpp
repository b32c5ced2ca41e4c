#include "core/persistence/game_settings.h"

#include "core/persistence/store_file_io.h"
#include "engine/audio/audio.h"
#include "engine/io/files.h"
#include "support/game_test.h"

namespace gleanwick {
namespace {

class SettingsFile : public GameTest {
protected:
    std::string Path() const { return dataFolder.Path() + "/Android/Settings/GameSettings.brin"; }
    Json Stored() const { return Json::Parse(Files::Read(Path())); }

    void LaunchWith(std::string_view text) {
        Shutdown();
        Files::CreateFolders(dataFolder.Path() + "/Android/Settings");
        Files::Write(Path(), text);
        Launch();
    }
};

TEST_F(SettingsFile, StoredValuesApplyAtStartUp) {
    arguments = {"--device", "mobile"};
    LaunchWith(R"({"general": {"Saturation": 0.25, "Language": 999}, "graphic": {"framerate": "fast"},
                   "audio": {"musicVolume": 0.5}, "serializedFile": "Elsewhere"})");
    EXPECT_EQ(Screen::Saturation(), 0.25f);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    EXPECT_EQ(Audio::BusVolume("bus:/MX"), 0.5f);
    EXPECT_EQ(GameSettings::Instance().general.Language, BrinLanguage::English);
    EXPECT_TRUE(GameSettings::Instance().general.UseScreenEdgeCameraMovement);
    EXPECT_EQ(Stored()["twitchSettings"]["maxTrashInStore"].AsInteger(), 20);
    EXPECT_THAT(Files::List(dataFolder.Path() + "/Android/Settings"), testing::ElementsAre("GameSettings.brin"));
}

TEST_F(SettingsFile, AnUnreadableFileIsReplacedByTheDefaults) {
    ExpectLoggedError("Serializer error: ");
    LaunchWith(R"({"twitchSettings": {"data": {"AuthToken": "hush)");
    EXPECT_EQ(Stored()["general"]["VirtualCursorSpeed"].AsNumber(), 0.5);
    EXPECT_FALSE(Stored().Find("shop") || Stored().Find("SendLogs"));
    EXPECT_THAT(LoggedLines("hush"), testing::IsEmpty());
}

} // namespace
} // namespace gleanwick

/*
 * Checks how the settings file is read at start-up, repaired and written back. A test puts a text
 * in place of the file, launches the game, and compares the stored document, the folder's
 * contents, the log and the screen. Damage to single members costs those members their values,
 * while a file that cannot be read as a whole is moved to a `.broken` file and replaced by
 * defaults. Tokens must not survive in what is kept, and a file that cannot be moved must stay
 * untouched.
 */
#include "core/persistence/game_settings.h"

#include "core/persistence/store_file_io.h"
#include "engine/audio/audio.h"
#include "engine/io/files.h"
#include "localisation/terms/brin_loca.h"
#include "support/game_test.h"
#include "support/refused_renames.h"

#include <cerrno>
#include <optional>

namespace gleanwick {
namespace {

class SettingsFile : public GameTest {
protected:
    std::string Path() const { return dataFolder.Path() + "/Android/Settings/GameSettings.brin"; }
    // Reads the disk anew at each call, so it shows what the game has written, not what it holds
    // in memory.
    Json Stored() const { return Json::Parse(Files::Read(Path())); }

    // The running game is shut down first, so it cannot write over the text placed here. The
    // folder is created because a test may call this before its first launch.
    void LaunchWith(std::string_view text) {
        Shutdown();
        Files::CreateFolders(dataFolder.Path() + "/Android/Settings");
        Files::Write(Path(), text);
        Launch();
    }
};

/// A player's file in which every member named here differs from its default.
const Json PlayersFile = Json::Parse(R"({
    "general": {"Language": 15, "NoWavyText": true, "ClearFont": true, "RecycleConfirmationPopup": false,
                "ShowControlHints": false, "VirtualCursorSpeed": 0.25, "Saturation": 0.75},
    "graphic": {"framerate": "144", "vSync": false},
    "audio": {"mainVolume": 0.5, "musicVolume": 0.25, "soundEffectsVolume": 0.75},
    "twitchSettings": {"data": {"UserName": "ada", "ChannelName": "adas_shop", "ViewCount": 12},
                       "maxBoxesPerDay": 5, "maxTrashInStore": 7, "oneTrashPerPerson": true},
    "remapping": [{"Turn": "{\"bindings\":[]}"}],
    "internalSettings": {"duration": 12.5},
    "savedTimeCode": 1900000000
})");

/// "general.Language" in a document.
Json At(const Json& document, std::string_view path) {
    // Goes down one group per dot: "general.Language" takes `general` and then looks up `Language`
    // in it. A name that contains a dot itself cannot be reached.
    const std::size_t dot = path.find('.');
    return dot == std::string_view::npos ? document[path] : At(document[path.substr(0, dot)], path.substr(dot + 1));
}

/// Null removes the member.
Json With(Json document, std::string_view path, const Json& value) {
    // Works on its own copy, so the caller's document stays as it was. For "audio.musicVolume" it
    // makes a changed copy of `audio`, sets it back into the copied document, and returns that
    // after the comma.
    const std::size_t dot = path.find('.');
    if (dot != std::string_view::npos) {
        return (document.Set(path.substr(0, dot), With(document[path.substr(0, dot)], path.substr(dot + 1), value)),
                document);
    }
    value.IsNull() ? document.Remove(path) : document.Set(path, value);
    return document;
}

// Lists the paths of the members that are not groups, such as "twitchSettings.data.ViewCount".
// Lists count as one value, so `remapping` is a single path. The recursion also runs on plain
// values, which relies on `AsObject` giving no members for them.
std::vector<std::string> PathsOf(const Json& document, const std::string& prefix = "") {
    std::vector<std::string> paths;
    for (const JsonMember& member : document.AsObject()) {
        const std::string path = prefix + member.name;
        if (!member.value.IsObject()) paths.push_back(path);
        std::ranges::copy(PathsOf(member.value, path + "."), std::back_inserter(paths));
    }
    return paths;
}

TEST_F(SettingsFile, OneBadMemberFallsBackAloneAndTheRestKeepThePlayersValues) {
    Launch();
    // The first launch finds no file and writes one, which supplies the defaults for the
    // comparison below.
    const Json defaults = Stored();
    const struct {
        const char* path;
        const char* value;
    } cases[]{
        {"general.VirtualCursorSpeed", ""},               // missing
        {"twitchSettings", ""},                           // a missing group
        {"audio.musicVolume", R"("loud")"},               // of the wrong type
        {"general.ClearFont", R"("yes")"},                // a flag of the wrong type
        {"twitchSettings.data", "7"},                     // a record of the wrong type
        {"general", "[]"},                                // a group of the wrong type
        {"general.VirtualCursorSpeed", "1e308"},          // out of range
        {"general.Language", "2147483648"},               // out of range
        {"general.Language", "999"},                      // names no language
        {"twitchSettings.maxTrashInStore", "1e19"},       // huge
        {"twitchSettings.maxBoxesPerDay", "-2147483649"}, // negative
        {"internalSettings.duration", "-3.5e39"},         // negative
        {"audio.soundEffectsVolume", R"("NaN")"},         // not a number
        {"general.Saturation", R"("-Infinity")"},         // not a number
        {"savedTimeCode", R"("yesterday")"},              // of the file itself
    };
    for (const auto& [path, value] : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", path, value));
        // The value is parsed as a member of a small object and taken out again, so a bare word or
        // number can be written in the table. An empty text becomes null, which makes `With`
        // remove the member.
        const Json bad = *value ? Json::Parse(fmt::format(R"({{"v": {}}})", value))["v"] : Json();
        LaunchWith(With(PlayersFile, path, bad).ToText());
        for (const std::string& member : PathsOf(PlayersFile)) {
            if (member == "savedTimeCode") continue; // Rewritten at start-up.
            // A damaged group takes its members with it: with "twitchSettings.data", `UserName`,
            // `ChannelName` and `ViewCount` fall back, while `maxBoxesPerDay` keeps its 5. Members
            // outside the path must match the player's file exactly.
            const bool fellBack = member.starts_with(path);
            EXPECT_EQ(At(Stored(), member).ToText(), At(fellBack ? defaults : PlayersFile, member).ToText()) << member;
        }
        // One line per damaged path, even when a whole group falls back.
        EXPECT_EQ(LoggedLines(std::string(path) + " keeps its default").size(), 1U);
        // The player's language shows "Beenden" on the quit button. The default must appear when
        // either the language or its whole group was damaged, and in no other case.
        const bool languageFellBack =
            std::string_view(path) == "general" || std::string_view(path) == "general.Language";
        EXPECT_EQ(Player::TextOf("MainMenu/Quit"), languageFellBack ? "Quit" : "Beenden");
        // A single bad member does not make the file unreadable, so nothing is set aside.
        EXPECT_THAT(Files::List(dataFolder.Path() + "/Android/Settings"), testing::ElementsAre("GameSettings.brin"));
        // Some paths occur several times in the table, so old lines would spoil the count of the
        // next case.
        ForgetLoggedLines();
    }
}

TEST_F(SettingsFile, ABadEntryOrAShortListCostsOnlyItself) {
    // The second binding has an object where text belongs and is dropped; its neighbours keep
    // their order. `Start` has two numbers and `End` four, and neither fits the three needed, so
    // both return to zeros. The position without a record goes as well, but the number and the
    // volume beside them stay.
    LaunchWith(R"({"remapping": [{"Interface/Click": "{\"bindings\":[]}"}, {"Game/Option": {"x": 1}},
                                 {"Game/Turn": "{\"bindings\":[1]}"}],
                   "internalSettings": {"Start": [1, 2], "End": [1, 2, 3, 4], "duration": 12.5,
                                        "positions": [{"door": {"zoom": 2}}, {"till": 5}]},
                   "audio": {"musicVolume": 0.25}})");
    EXPECT_EQ(Stored()["remapping"].ToText(),
              R"([{"Interface/Click":"{\"bindings\":[]}"},{"Game/Turn":"{\"bindings\":[1]}"}])");
    // The index counts entries as they stand in the file, from zero.
    EXPECT_EQ(LoggedLines("remapping[1].value is left out").size(), 1U);
    const Json stored = Stored();
    const Json& internal = stored["internalSettings"];
    EXPECT_EQ(internal["Start"].ToText(), "[0.0,0.0,0.0]");
    EXPECT_EQ(internal["End"].ToText(), "[0.0,0.0,0.0]");
    EXPECT_EQ(LoggedLines("internalSettings.Start keeps its default").size(), 1U);
    EXPECT_EQ(internal["duration"].AsNumber(), 12.5);
    EXPECT_EQ(internal["positions"].AsArray().size(), 1U) << internal["positions"].ToText();
    EXPECT_EQ(stored["audio"]["musicVolume"].AsNumber(), 0.25);
}

TEST_F(SettingsFile, StoredValuesApplyAtStartUp) {
    arguments = {"--device", "mobile"};
    // Mixes usable and unusable values: the saturation and the volume must reach the screen and
    // the audio bus, while the frame rate "fast" becomes 60. The stored `serializedFile` must not
    // redirect the settings to another file, which the folder listing at the end confirms.
    LaunchWith(R"({"general": {"Saturation": 0.25, "Language": 999}, "graphic": {"framerate": "fast"},
                   "audio": {"musicVolume": 0.5}, "serializedFile": "Elsewhere"})");
    EXPECT_EQ(Screen::Saturation(), 0.25f);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    EXPECT_EQ(Audio::BusVolume("bus:/MX"), 0.5f);
    EXPECT_EQ(GameSettings::Instance().general.Language, BrinLanguage::None) << "which shows English";
    EXPECT_TRUE(GameSettings::Instance().general.UseScreenEdgeCameraMovement);
    EXPECT_EQ(Stored()["twitchSettings"]["maxTrashInStore"].AsInteger(), 20);
    EXPECT_THAT(Files::List(dataFolder.Path() + "/Android/Settings"), testing::ElementsAre("GameSettings.brin"));
}

TEST_F(SettingsFile, AnUnreadableFileIsSetAsideAndReplacedByTheDefaults) {
    ExpectLoggedError("Serializer error: ");
    const std::string aside = Path() + ".broken";
    // Three ways to be unreadable: a text that breaks off, a list where an object is needed, and a
    // number too large for a double. Each launch replaces the file set aside by the one before.
    for (const std::string_view text : {R"({"twitchSettings": {"data": {"AuthToken": "hush)", "[1, 2]", "1e400"}) {
        LaunchWith(text);
        EXPECT_EQ(Stored()["general"]["VirtualCursorSpeed"].AsNumber(), 0.5);
        EXPECT_FALSE(Stored().Find("shop") || Stored().Find("SendLogs"));
        // The first text breaks off inside a token. The kept copy ends in an empty pair of quotes
        // there, while the other two are kept as they were.
        EXPECT_EQ(Files::Read(aside), text.starts_with("{") ? R"({"twitchSettings": {"data": {"AuthToken": "")" : text)
            << "the last one is kept, without its secret";
        EXPECT_EQ(LoggedLines("It was moved to " + aside).size(), 1U);
        ForgetLoggedLines();
    }
    EXPECT_THAT(Files::List(dataFolder.Path() + "/Android/Settings"),
                testing::ElementsAre("GameSettings.brin", "GameSettings.brin.broken"));
    EXPECT_THAT(LoggedLines("hush"), testing::IsEmpty());
}

TEST_F(SettingsFile, AnUnreadableFileIsKeptWithoutItsSecrets) {
    ExpectLoggedError("Serializer error: ");
    const struct {
        const char* text;
        const char* kept;
    } cases[]{
        {R"({"general": {"Language": 15}, "twitchSettings": {"data": {"UserName": "ada", "AuthToken": "s3cr3t",
            "RefreshToken" : "r3fr3sh"}}} trailing)",
         R"({"general": {"Language": 15}, "twitchSettings": {"data": {"UserName": "ada", "AuthToken": "",
            "RefreshToken" : ""}}} trailing)"},
        {R"({"data": {"authtoken": "s3\"cr3t", "Auth\u0054oken":"s3cr3t", "ViewCount": 3, "refreshToken": s3cr3t,)",
         R"({"data": {"authtoken": "", "Auth\u0054oken":"", "ViewCount": 3, "refreshToken": "",)"},
        // Quotes that pair up wrongly before the token.
        {R"({"a": "x, "AuthToken": "s3cr3t"}, "b": "RefreshToken": "r3fr3sh)",
         R"({"a": "x, "AuthToken": ""}, "b": "RefreshToken": "")"},
    };
    for (const auto& [text, kept] : cases) {
        SCOPED_TRACE(text);
        LaunchWith(text);
        EXPECT_EQ(Files::Read(Path() + ".broken"), kept);
        // The game is shut down before the search, so files written on leaving are included. The
        // search covers the whole data folder, because a token could also end up in a log.
        Shutdown();
        for (const std::string& file : Files::List(dataFolder.Path(), Files::Depth::WithSubfolders)) {
            const std::string content = Files::Read(dataFolder.Path() + "/" + file);
            EXPECT_EQ(content.find("s3cr3t"), std::string::npos) << file;
            EXPECT_EQ(content.find("r3fr3sh"), std::string::npos) << file;
        }
        ForgetLoggedLines();
    }
}

// As on a folder where files can be made but not renamed, or a file that another program holds.
TEST_F(SettingsFile, AnUnreadableFileThatCannotBeSetAsideIsNeverWrittenOver) {
    ExpectLoggedError("Serializer error: ");
    ExpectLoggedError("GameSettings.brin.broken");
    // Held in an optional so that the refusal can be lifted in the middle of the test. Renames to
    // `.broken` fail with `EACCES`, which the popup must explain as a missing permission.
    std::optional<RefusedRenames> refused(std::in_place, ".broken", EACCES);
    const std::string text = R"({"general": {"Language": 15, "ClearFont": true}, "twitchSettings": )";
    LaunchWith(text);
    // The text is still at its old path, unchanged, although the launch could not read it.
    EXPECT_EQ(Files::Read(Path()), text);
    EXPECT_EQ(LoggedLines("[Settings] The settings file cannot be read, nor moved to " + Path() + ".broken").size(),
              1U);
    player.WaitFor("SettingsFilePopup");
    EXPECT_THAT(Player::TextOf("SettingsFilePopup/Text"), testing::HasSubstr(Path()));
    EXPECT_THAT(Player::TextOf("SettingsFilePopup/Text"),
                testing::HasSubstr(BrinLoca::Translate("Menu/FolderReasonNoPermission")));
    player.Click("SettingsFilePopup/Okay").Step(2);
    EXPECT_FALSE(Player::Sees("SettingsFilePopup"));

    // What the player changes holds for this run and leaves the file alone.
    player.Click("MainMenu/Settings").Click("Settings/general").Click("Settings/ShowControlHints");
    EXPECT_FALSE(GameSettings::Instance().general.ShowControlHints);
    // The change holds in memory, but saving reports failure, because writing would destroy the
    // player's only copy.
    EXPECT_EQ(GameSettings::Instance().Save(), FileIOStatus::FailWrite);
    player.Press("Escape").Step(2).Press("Escape").Step(2);
    EXPECT_FALSE(Player::Sees("SettingsFilePopup")) << "it is told once";
    // Leaving the game must not write the file either.
    Shutdown();
    EXPECT_EQ(Files::Read(Path()), text);
    EXPECT_THAT(Files::List(dataFolder.Path() + "/Android/Settings"), testing::ElementsAre("GameSettings.brin"));

    // Once it can be moved, it is, and the defaults are written.
    refused.reset();
    // This launch can move the file, so no popup is needed. The text has no tokens and arrives
    // unchanged under the new name.
    Launch();
    EXPECT_FALSE(Player::Sees("SettingsFilePopup"));
    EXPECT_EQ(Files::Read(Path() + ".broken"), text);
    EXPECT_EQ(Stored()["general"]["VirtualCursorSpeed"].AsNumber(), 0.5);
}

// As an earlier version kept one aside, tokens and all.
TEST_F(SettingsFile, AFileKeptAsideBeforeLosesItsSecretsAtTheStart) {
    Files::CreateFolders(dataFolder.Path() + "/Android/Settings");
    const std::string aside = Path() + ".broken";
    Files::Write(aside, R"({"twitchSettings": {"data": {"UserName": "ada", "AuthToken": "s3cr3t"}} trailing)");
    // The current file is readable, so nothing is set aside in this launch; the older copy is
    // still gone through and its token emptied.
    LaunchWith(PlayersFile.ToText());
    EXPECT_EQ(Files::Read(aside), R"({"twitchSettings": {"data": {"UserName": "ada", "AuthToken": ""}} trailing)");
    EXPECT_EQ(Stored()["twitchSettings"]["data"]["UserName"].AsString(), "ada") << "the readable file stands";
}

} // namespace
} // namespace gleanwick

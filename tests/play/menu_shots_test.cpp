/*
 * Brings the game to menu screens by clicks and gamepad presses and takes named pictures of them,
 * checking nothing about their content itself. Shops to be listed are made by playing a new save,
 * saving it and restarting, so that the menu finds them on disk. Scenarios about bad storage
 * change files beneath the data folder, either before the launch that meets them or while the list
 * is already open. The failures that this brings are announced as allowed or expected log lines
 * beforehand.
 */
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "engine/canvas/text.h"
#include "engine/io/files.h"
#include "engine/io/system.h"
#include "support/game_test.h"
#include "support/refused_renames.h"

#include <cerrno>

namespace gleanwick {
namespace {

class ShotsMenus : public GameTest {};

TEST_F(ShotsMenus, SplashAndFirstVisit) {
    Boot();
    player.WaitFor("Splash/Logo").Wait(1.6f).Screenshot("splash").WaitFor("MainMenu");
    ShootAll("main_menu_first");
    player.Click("MainMenu/NewGame");
    ShootAll("new_game");
    player.Use(Hands::Gamepad).Click("NewGame/Pronouns").Screenshot("new_game_pronouns");
    // One press leaves the open list of pronouns and the next the new game screen, so that the
    // main menu is there for the click.
    player.PressPad("buttonEast").PressPad("buttonEast").Click("MainMenu/Credits").Wait(3);
    ShootAll("credits");
    player.Wait(12);
    ShootAll("credits_middle");
}

TEST_F(ShotsMenus, Settings) {
    Launch().Click("MainMenu/Settings");
    ShootAll("settings");
    // The name is both the button and part of the picture's name: "audio" clicks Settings/audio
    // and gives settings_audio. Going back each time matters, as the page buttons are on the top
    // page.
    for (const std::string page : {"general", "audio", "twitchSettings"}) {
        player.Click("Settings/" + page);
        ShootAll("settings_" + page);
        player.Click("Settings/Back");
    }
}

// A development build names its branch, date, build and flags, which wrap between the buttons.
TEST_F(ShotsMenus, SettingsOfADevelopmentBuild) {
    arguments = {"--brindlewood", "vexa"};
    Launch().Click("MainMenu/Settings").Click("Settings/general");
    Player::Find("Settings/Version")
        .Get<Text>()
        ->SetText("1.0.94516066 - a-rather-long-development-branch-name-for-testing - 2026-12-30 - 4211"
                  "<br>Flags: Beta, Playtest");
    ShootAll("settings_general_development");
}

TEST_F(ShotsMenus, SavedShops) {
    Launch();
    for (const std::string& name : {std::string(100, 'W'), std::string("<b>Odds</b> & Ends"), std::string("旧货店"),
                                    std::string("Bits and Bobs"), std::string("The Magpie's Nest")}) {
        // The hundred W's, being longer than 50 bytes, serve as the player's name too.
        Play(BrinSaveGame::New(name, name.size() > 50 ? name : "Robin"));
        Game().saveManager->Save();
        Restart();
    }
    ShootAll("main_menu");
    player.Click("MainMenu/Load");
    ShootAll("load_game");
    // The list runs newest first, so the last slot is the shop saved first, the one with the
    // hundred W's.
    player.Use(Hands::Gamepad).Click(*Player::Find("LoadGames/Slots").Children().back()->Find("Row/Delete"));
    ShootAll("load_game_delete");
}

TEST_F(ShotsMenus, DamagedShop) {
    Launch();
    for (const std::string& name : {"Bits and Bobs", "The Magpie's Nest"}) {
        Play(BrinSaveGame::New(name, "Robin"));
        Game().saveManager->Save();
        Restart();
    }
    // One that can no longer be read at all, and one cut short whose header still tells its name, which neither a
    // backup nor the cloud has.
    AllowLoggedError("Failed to get meta data");
    const std::string folder = dataFolder.Path() + "/Android/Savegame/";
    Files::Write(folder + "Lost_24-01-02-03-04-05.brin", "\x89PNG\r\n");
    // The Magpie's Nest was saved last, so the newest save is the one to cut.
    const std::string nest = Files::Read(folder + Game().saveManager->GetNewestSavegame()->saveName + ".brin");
    std::string cut = nest.substr(0, nest.find("\n  \"cameraPosition\""));
    // 17 is the length of the old name. The new one lets the loop below tell the cut shop from the
    // whole one.
    cut.replace(cut.find("The Magpie's Nest"), 17, "The Old Nest");
    Files::Write(folder + "The_Old_Nest_24-05-06-07-08-09.brin", cut);

    Restart().Click("MainMenu/Load");
    ShootAll("load_game_damaged");
    for (SceneObject* slot : Player::Find("LoadGames/Slots").Children()) {
        if (slot->GetInChildren<Text>()->GetText() == "The Old Nest") player.Click(*slot->Find("Row/Play"));
    }
    ShootAll("load_game_damaged_message");
}

TEST_F(ShotsMenus, AShopDeletedMeanwhileAndAFolderThatCannotBeWritten) {
    Launch();
    for (const std::string& name : {"Bits and Bobs", "The Magpie's Nest"}) {
        Play(BrinSaveGame::New(name, "Robin"));
        Game().saveManager->Save();
        Restart();
    }
    player.Click("MainMenu/Load");
    const std::string folder = dataFolder.Path() + "/Android/Savegame/";
    for (const std::string& name : Files::List(folder)) {
        if (name.starts_with("The_Magpie")) Files::Remove(folder + name);
    }
    // The shop whose file was just removed was saved last and so has the first slot, which still
    // stands because the list was opened before.
    player.Click(*Player::Find("LoadGames/Slots").Children().front()->Find("Row/Play"));
    ShootAll("load_game_gone");

    for (const char* failure :
         {"Not a directory", "File IO error: FailRead", "Could not signin", "Could not authenticate"}) {
        AllowLoggedError(failure);
    }
    // A plain file in the middle of the path keeps the folder below it from being made.
    Files::Write(dataFolder.Path() + "/file", "");
    System::SetDataFolder(dataFolder.Path() + "/file/gleanwick-goods");
    Launch().WaitFor("FolderPopup");
    ShootAll("data_folder_problem");
    System::SetDataFolder(dataFolder.Path());
}

TEST_F(ShotsMenus, ASettingsFileThatCanNeitherBeReadNorSetAside) {
    ExpectLoggedError("Serializer error: ");
    ExpectLoggedError("GameSettings.brin.broken");
    // Lives until the end of the test, so the launch below meets the refusal when it tries to set
    // the file aside.
    const RefusedRenames refused(".broken", EACCES);
    const std::string folder = dataFolder.Path() + "/Android/Settings";
    Files::CreateFolders(folder);
    // The object is opened but never closed, so it cannot be parsed.
    Files::Write(folder + "/GameSettings.brin", "{\"general\": ");
    Launch().WaitFor("SettingsFilePopup");
    ShootAll("settings_file_problem");
}

} // namespace
} // namespace gleanwick

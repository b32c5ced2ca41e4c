/*
 * Drives the whole application through launch, shop, pause, quit and reload, and checks what
 * remains in memory and on disk. `Application` adds helpers for building a scene with extra
 * objects, waiting for the menu and listing data folders. `Witness` objects placed in a scene
 * write their hooks into the fixture's journal, which makes the order of the lifecycle steps
 * comparable as one string. Scene changes run over several frames, so the tests wait for a visible
 * state before they look at results.
 */
#include "core/lifecycle/game_data_container.h"
#include "core/lifecycle/scene_load_manager.h"
#include "core/lifecycle/scene_names.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/brindlewood_json_utility.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/stories/customer_story.h"
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "floor/furniture/furniture_id.h"
#include "floor/rooms/progression_data.h"
#include "floor/rooms/room.h"
#include "floor/rooms/room_manager.h"
#include "floor/rooms/room_style.h"
#include "items/catalogue/item.h"
#include "platform/integration/service_settings.h"
#include "scenes/application.h"
#include "support/game_test.h"
#include "support/goods.h"
#include "ui/screens/creator/character_creator_ui.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Writes down its hooks, and throws in one of them.
class Witness : public BrinBehaviour {
public:
    // `failsIn` is the name of the hook that throws, as passed to `Note`, such as "start". Left
    // empty, it matches no hook.
    Witness(std::string& journal, int priority, std::string failsIn = {})
        : journal(journal), priority(priority), failsIn(std::move(failsIn)) {}

    void SceneAwake() override { Note("awake"); }
    void BeforeGameStart(BrinSaveGame& /*save*/) override { Note("before"); }
    void GameStart(BrinSaveGame& /*save*/) override { Note("start"); }
    void AfterGameStart(BrinSaveGame& /*save*/) override { Note("after"); }
    void SaveGame(BrinSaveGame& /*save*/) override { Note("save"); }
    void QuitGame() override { Note("quit"); }
    int Priority() const override { return priority; }

private:
    // The entry is written before the throw, so a failing hook still shows in the journal.
    // Priority 2 in `GameStart` adds "start2 ".
    void Note(const std::string& hook) {
        journal += fmt::format("{}{} ", hook, priority);
        if (hook == failsIn) throw std::runtime_error("witness failed");
    }

    // Held by reference, so the journal must outlive the scene that holds the witness.
    std::string& journal;
    int priority;
    std::string failsIn;
};

class Application : public GameTest {
protected:
    void StartShopWith(const Template& extras) {
        Launch();
        // Replaces the game scene's builder before `Play` loads it. The extras are captured by
        // value, because the builder can run again after this call has returned.
        Scenes::Register(SceneNames::Game, [extras](SceneObject& root) {
            extras(root);
            BuildGameScene(root);
        });
        Play(BrinSaveGame::New("Test Shop", "Robin"));
    }

    // Both conditions are needed: the menu can be the active scene while the loading screen still
    // covers it.
    void WaitForMenu() {
        player.WaitUntil([] { return Scenes::ActiveName() == SceneNames::Menu && !Player::Sees("LoadingScreen"); });
    }

    // A folder that was not created counts as empty, so a test can ask for no savegames before
    // anything has been saved.
    std::vector<std::string> FilesIn(const std::string& folder) const {
        const std::string path = dataFolder.Path() + "/Android/" + folder;
        return Files::IsFolder(path) ? Files::List(path) : std::vector<std::string>();
    }

    std::string journal;
};

TEST_F(Application, RunsADayQuitsToTheMenuAndLoadsAgain) {
    Launch();
    EXPECT_THAT(FilesIn("Settings"), ElementsAre("GameSettings.brin"));
    EXPECT_THAT(FilesIn("Logs"), SizeIs(1));

    Game().LoadScene(SceneNames::Game);
    // The loading screen is seen first, and then the busy state, so the later check that the
    // screen is no longer busy has something to compare with.
    player.WaitFor("LoadingScreen").WaitUntil(Screen::IsBusy);
    WaitForShop();
    EXPECT_FALSE(Screen::IsBusy());
    Game().uiManager->characterCreator->CloseAndSave();
    EXPECT_THAT(FilesIn("Savegame"), IsEmpty());

    player.Click("HUD/OpenShop").Click("HUD/Speed4");
    // Longer frames let the shop day pass in fewer steps.
    player.frameTime = 0.25f;
    player.WaitFor("HUD/EndDay", 90).Click("HUD/EndDay").Click("EndOfDay/Continue");
    const std::string shopName = Game().shopManager->ShopName;
    // This money comes after the save that is loaded below, so it must be missing from the 150
    // shown there.
    Game().shopManager->AddMoney(1000);

    player.Press("Escape").Click("Pause/Quit").Click("QuitPopup/Confirm");
    WaitForMenu();
    EXPECT_THAT(Game().stateManager->gameState.States(), ElementsAre(GameState::Menu));
    // After quitting, the flags are down and the shop manager's handle is empty. The next check
    // makes sure that no listener of the old scene is still registered for saving.
    EXPECT_FALSE(GameManager::ScriptsHaveStarted || SceneLoadManager::isLoading || Game().shopManager);
    EXPECT_EQ(Game().saveManager->onBeforeGameSave.Count(), 0u);

    Play(Game().saveManager->GetNewestSavegame()->GetSavegame());
    EXPECT_EQ(Player::TextOf("HUD/Clock"), "Day 2");
    EXPECT_EQ(Player::TextOf("HUD/Money"), "150") << "quitting saves nothing";
    EXPECT_EQ(Player::TextOf("HUD/ShopName"), shopName);
}

// Items, furniture types, rooms, research and stories keep a game's state on data that outlives it.
TEST_F(Application, NothingOfAShopThatWasLeftReachesTheNext) {
    // Starts a new shop with a fixed seed and returns its state as text. Raising the event lets
    // the listeners fill the save without writing a file. The text is cut from `cameraPosition` up
    // to `serializedFolder`, so what lies outside these two members does not enter the comparison.
    const auto startAnew = [this] {
        Random::Seed(5);
        Play(BrinSaveGame::New("Test Shop", "Robin"));
        BrinSaveGame& save = *Game().saveManager->Savegame();
        Game().saveManager->onBeforeGameSave.Raise(save);
        const std::string text = BrindlewoodJsonUtility::Serialize(save);
        const std::size_t content = text.find("\"cameraPosition\"");
        return text.substr(content, text.find("\"serializedFolder\"") - content);
    };
    Launch();
    const std::string fresh = startAnew();

    GameDataContainer& data = *Game().gameDataContainer;
    // From here to the quit, the shop is changed in as many places as possible: placed and
    // delivered goods, stock, rooms, research, stories, days and paint mode. Whatever survives the
    // quit makes the second text differ from the first.
    Goods::Put("teapot", Goods::Stand("WoodenTable", {13, 15}));
    Goods::Deliver({"teapot"});
    Goods::Named("teapot").data.inventory = 3;
    FurnitureID::GetFromID("WoodenTable")->data.inventoryAmount = 7;
    for (const Handle<Room>& room : Game().roomManager->rooms) {
        room->Unlock();
    }
    for (ProgressionData* card : data.researchCards) {
        // A card may have no next level to unlock.
        if (ProgressionDataLevel* level = card->TryGetNextLevel()) level->Unlock();
    }
    for (int day = 0; day < 3; ++day) {
        data.stories[0]->GetNext()->Ended();
        Game().shopManager->NextDay();
    }
    player.Wait(1);
    Game().shopManager->StartPaintModeWith(data.roomStyles[0], 0, CategoryType::Furniture);
    Game().QuitGame();
    WaitForMenu();

    // The same seed and the same shop must give the same text again. The selected room style is
    // checked apart, as it is a static value.
    EXPECT_EQ(startAnew(), fresh);
    EXPECT_EQ(*RoomStyle::SelectedRoomStyle, nullptr);
}

TEST_F(Application, HooksRunStepByStepInPriorityOrderWhateverFails) {
    ExpectLoggedError("Error while in Game Start: Eager");
    ExpectLoggedError("witness failed");
    StartShopWith([this](SceneObject& root) {
        // This witness is inactive while the scene starts, yet it must receive the start hooks.
        root.AddChild("Hidden").Add<Witness>(journal, 0, "quit").Object().SetActive(false);
        root.AddChild("Eager").Add<Witness>(journal, 2, "start");
    });
    Scenes::ActiveRoot().Find("Hidden")->SetActive(true);
    // Before, start and after run as separate rounds, with priority 2 ahead of 0. Eager throws in
    // its start, and start0 and both after hooks still follow. Activating Hidden late adds no
    // second awake. The exchange empties the journal for the second half.
    EXPECT_EQ(std::exchange(journal, ""), "awake0 awake2 before2 before0 start2 start0 after2 after0 ");

    // A behaviour added to the running game catches up with awake and start, but gets no before or
    // after. It is also absent from the save and quit entries. Hidden throws in its quit, and
    // quit2 still runs.
    Scenes::ActiveRoot().AddChild("Late").Add<Witness>(journal, 7);
    Game().saveManager->Save();
    Game().QuitGame();
    WaitForMenu();
    EXPECT_EQ(journal, "awake7 start7 save0 save2 quit0 quit2 ");
}

// One hook that throws makes the whole save fail: `Save` returns false and no file appears.
TEST_F(Application, AShopThatCannotBeCollectedWholeIsNotWritten) {
    ExpectLoggedError("witness failed");
    StartShopWith([this](SceneObject& root) { root.AddChild("Broken").Add<Witness>(journal, 0, "save"); });
    EXPECT_FALSE(Game().saveManager->Save());
    EXPECT_THAT(FilesIn("Savegame"), IsEmpty());
}

TEST_F(Application, ASceneThatCannotBeBuiltLeadsBackToTheMenu) {
    ExpectLoggedError("no scene today");
    Launch();
    Scenes::Register(SceneNames::Game, [](SceneObject&) { throw std::runtime_error("no scene today"); });
    Game().LoadScene(SceneNames::Game);
    // Without this wait, `WaitForMenu` could return at once, because the menu may still be active
    // before loading begins.
    player.WaitFor("LoadingScreen");
    WaitForMenu();
    EXPECT_FALSE(GameManager::GameIsRunning || SceneLoadManager::isLoading || Screen::IsBusy());
}

TEST_F(Application, OnlyTheFirstOfTwoLoadsCounts) {
    Launch();
    // A null save starts no load. Of the two real ones, the second arrives while the first is
    // under way and is dropped.
    Game().LoadGame(nullptr);
    EXPECT_FALSE(SceneLoadManager::isLoading);
    Game().LoadGame(BrinSaveGame::New("First", "Robin"));
    Play(BrinSaveGame::New("Second", "Robin"));
    EXPECT_EQ(Game().shopManager->ShopName, "First");
}

TEST_F(Application, TheAutosaveWaitsForTheShopFloor) {
    StartShop().Press("Escape");
    // 0.05 minutes are 3 seconds, so the 5 seconds spent in the pause menu pass the interval
    // without a save. Once the menu closes, the overdue save follows within two steps.
    Game().saveManager->autosaveMinutes = 0.05f;
    player.Wait(5);
    EXPECT_THAT(FilesIn("Savegame"), IsEmpty());
    player.Press("Escape").Step(2);
    EXPECT_NEAR(Game().saveManager->GetNewestSavegame().value().playTime, 7, 2);
}

TEST_F(Application, TheBetaSwitchShowsTheStateStack) {
    Launch();
    EXPECT_EQ(GameManager::DumpPlatformFlags(), "Public");
    EXPECT_FALSE(Player::Sees("StateInfo"));
    // The first checks saw a launch without the switch; the shop is then started with it, and the
    // state stack becomes visible.
    arguments = {"-brindlewood", ServiceSettings::Instance().betaSwitchValue};
    StartShop().Press("Escape");
    EXPECT_EQ(Player::TextOf("StateInfo"), "Game > Pause > BeforeOpen");
}

} // namespace
} // namespace gleanwick

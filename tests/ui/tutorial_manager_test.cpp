/*
 * Each test loads a save that stands on a chosen tutorial step, acts as a player or calls the
 * tutorial directly, and checks the step, locks or saved state that follow. LoadOn is the common
 * way in; it launches the game itself, so a test may call it several times. Some of the state
 * checked is static, as in TrashRenderer and BoxRenderer, and so outlasts a single shop, which is
 * why one test looks at it again after quitting.
 */
#include "core/lifecycle/game_data_container.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "customers/stories/story_character.h"
#include "customers/stories/story_conversation.h"
#include "engine/canvas/image.h"
#include "engine/devices/devices.h"
#include "floor/trash/trash_renderer.h"
#include "items/boxes/box_renderer.h"
#include "support/tutorial_test.h"
#include "ui/screens/inventory/item_inventory_ui.h"
#include "ui/tutorial/tutorial_triggers.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

using testing::ElementsAre;

class TutorialDriver : public TutorialTest {
protected:
    static TutorialStep* Named(std::string_view name) { return TutorialStep::Parse(name); }

    /// Loads a shop that was saved on that step, with all before it done.
    void LoadOn(std::string_view step) {
        Launch();
        const auto save = BrinSaveGame::New("Test Shop", "Robin");
        save->metaData.isNew = false;
        save->tutorial = {true, Named(step), {}};
        for (TutorialStep* earlier : Game().gameDataContainer->tutorialSteps) {
            // Relies on the list being in playing order: for "ZoomOut" all that is listed before
            // it counts as done, but not the step itself. An empty name stops at once with nothing
            // done.
            if (step.empty() || earlier->name == step) break;
            save->tutorial.tutorialsDone.push_back(earlier);
        }
        Play(save);
    }
};

TEST_F(TutorialDriver, ASavedShopWithoutAStepBegins) {
    LoadOn("");
    EXPECT_EQ(Step(), "Welcome");
    player.Press("Escape").Wait(8);
    EXPECT_EQ(State(), GameState::Pause) << "The host waits with his welcome";
    player.Click("Pause/Resume").WaitFor("Dialogue/Next");
}

TEST_F(TutorialDriver, ASaveJustAfterTheLastItemGoesOnWithoutABox) {
    LoadOn("EmptyBox");
    player.Step(2);
    EXPECT_EQ(Step(), "OpenShop");
}

TEST_F(TutorialDriver, LitterAndRoomsAreFreeFromTheirStepOn) {
    for (const auto& [step, litterIsBlocked, roomsAreLocked] :
         {std::tuple{"ZoomOut", true, true}, {"Research", false, true}, {"BuyRoom", false, false}}) {
        LoadOn(step);
        // Dereferenced because the flag can also be unset, which is what the camera test expects
        // of it after the game is quit.
        EXPECT_EQ(*TrashRenderer::tutorialBlocked, litterIsBlocked) << step;
        EXPECT_EQ(RoomNamed("Parlour").lockedByTutorial, roomsAreLocked) << step;
    }
}

TEST_F(TutorialDriver, ListenersHearOfOneStepAfterTheOther) {
    LoadOn("MoveCamera");
    SceneObject& shortcut = Tutorial().Object().AddChild("Shortcut");
    shortcut.SetActive(false);
    shortcut.Add<NextStepOnEnable>().stepToTrigger = Named("ZoomOut");
    std::vector<std::string> heard;
    // Switching the shortcut on asks for ZoomOut while ZoomIn is still being announced. This
    // listener is added before the recorder, so a nested step announced at once could reach the
    // recorder ahead of ZoomIn.
    Tutorial().onNextTutorialStep.Add(&shortcut, [&] { shortcut.SetActive(true); });
    Tutorial().onNextTutorialStep.Add(&shortcut, [&](TutorialStep* step) { heard.push_back(step->name); });

    Tutorial().NextStep(Named("ZoomIn"));
    // Already done in this save, so asking for it again must not be heard.
    Tutorial().NextStep(Named("Welcome"));
    EXPECT_THAT(heard, ElementsAre("ZoomIn", "ZoomOut"));
    Tutorial().NextStep(Named("ZoomOut"));
    EXPECT_TRUE(Tutorial().CheckStepDone(Named("ZoomOut")) && Tutorial().CheckStepActive(Named("ZoomOut")));

    Tutorial().NextStep(Named("Done"));
    ASSERT_TRUE(Game().saveManager->Save());
    const TutorialSaveData& saved = Game().saveManager->Savegame()->tutorial;
    EXPECT_TRUE(!saved.tutorialActive && saved.step == Named("Done") && saved.tutorialsDone.empty());
}

TEST_F(TutorialDriver, TheCameraMustRestAndOnlyALaterZoomCounts) {
    LoadOn("MoveCamera");
    // This zoom comes while the step still asks for a camera move, so it must not count for ZoomIn
    // later. Holding d is not enough either until the key is released.
    player.Press("e").Hold("d").Wait(0.5f);
    EXPECT_EQ(Step(), "MoveCamera");
    player.Release("d").Wait(0.5f);
    EXPECT_EQ(Step(), "ZoomIn");
    player.Press("e");
    EXPECT_EQ(Step(), "ZoomOut");

    Game().QuitGame();
    player.WaitFor("MainMenu/NewGame");
    EXPECT_FALSE(TutorialFlags::zoomedIn || TrashRenderer::tutorialBlocked);
}

TEST_F(TutorialDriver, LocksEndWithTheirSteps) {
    LoadOn("MoveBox");
    EXPECT_TRUE(BoxRenderer::TakingItemBlocked && Game().uiManager->itemInventoryUI->LockInTutorial);
    Tutorial().NextStep(Named("OpenShop"));
    EXPECT_FALSE(BoxRenderer::TakingItemBlocked || Game().uiManager->itemInventoryUI->LockInTutorial);
}

TEST_F(TutorialDriver, AConversationCanHoldItsStepUntilTheSpeakerHasLeft) {
    LoadOn("MoveCamera");
    SceneObject& visit = Tutorial().Object().Instantiate("Visit", [](SceneObject& object) {
        auto& dialogue = object.Add<PlayDialogueOnEnable>();
        dialogue.conversation = StoryConversation::Parse("DovuvosKeys_Welcome");
        dialogue.clickRequired = false;
        dialogue.leaveAfterConversation = dialogue.triggerNextStepWhenFinished = true;
        dialogue.stepToTrigger = Named("ZoomOut");
    });
    const StoryCharacter& host = *StoryCharacter::Parse("Dovuvo");
    player.WaitFor("Dialogue/Next").Wait(10);
    EXPECT_TRUE(host.IsSpawned()) << "He stays while he talks";
    while (State() == GameState::Dialogue) {
        player.Click(Player::Sees("Dialogue/Option1") ? "Dialogue/Option1" : "Dialogue/Next");
    }
    // The conversation is over, but the step waits until the speaker has left. Switching the
    // object off and on in between must resume that wait, not start the talk again.
    EXPECT_EQ(Step(), "MoveCamera");
    visit.SetActive(false);
    visit.SetActive(true);
    player.WaitUntil([] { return Step() == "ZoomOut"; }, 10, "the next step, without a second conversation");
    EXPECT_FALSE(host.IsSpawned());
}

TEST_F(TutorialDriver, TheMovementKeysFollowTheKeyboard) {
    LoadOn("MoveCamera");
    const auto keys = [] { return Player::Find("Note/Mouse/Glyph").Get<Image>()->GetSprite().Name(); };
    EXPECT_EQ(keys(), "glyphs/keys_wasd");
    Devices::Instance().keyboardLayout = "AZERTY";
    // The swap to the gamepad and back gives the note a change of device to react to, after which
    // it must show the new layout's keys.
    player.Use(Hands::Gamepad).Use(Hands::Mouse);
    EXPECT_EQ(keys(), "glyphs/keys_zqsd");
}

} // namespace
} // namespace gleanwick

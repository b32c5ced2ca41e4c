/*
 * Drives the character creator by clicks, keys and gamepad buttons, and compares the look being
 * edited with the one that the save's header keeps. The fixture starts a new shop, reads the live
 * look and runs one fixed series of choices, so the mouse test and the gamepad test can demand the
 * same outcome. The tests then leave the creator by its Done button or by Escape and check what
 * was kept.
 */
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/shop/shop_manager.h"
#include "core/state/state_manager.h"
#include "customers/actor/store_person.h"
#include "customers/looks/npc_visual_definition.h"
#include "engine/io/members.h"
#include "support/game_test.h"
#include "ui/controls/brindlewood_button.h"
#include "ui/screens/creator/character_creator_ui.h"
#include "ui/ui_manager.h"

namespace gleanwick {
namespace {

class Creator : public GameTest {
protected:
    // Leaves the creator open, as a new save begins there. A test that wants a running shop calls
    // StartShop instead.
    void StartNewShop() {
        Launch();
        Game().LoadGame(BrinSaveGame::New("Test Shop", "Robin"));
        WaitForShop();
    }

    static BrinSaveGameMetaData& Header() { return Game().saveManager->Savegame()->metaData; }
    // The live look and not a snapshot: copy it before a click if the old state is to be compared
    // later.
    static NpcVisualDefinition& Edited() { return Game().uiManager->characterCreator->Look(); }
    // Both look-ups are dereferenced unchecked, so the name must be that of an existing layer.
    static SerializedVisualLayer Worn(std::string_view layer) {
        return *Edited().TryGetLayer(*NpcVisualLayer::Parse(layer));
    }
    static bool IsMarked(std::string_view path) { return Player::Find(path).Get<BrindlewoodButton>()->IsChosen(); }

    void DesignAShopkeeper() {
        player.Click("Body/Tall").Click("Body/Color4");
        // The colour is picked before the style, so the check on the hair colour fails if choosing
        // braids resets it.
        player.Click("HairTab").Click("Hair/Color7").Click("Hair/braids");
        player.Click("GlassesTab").Click("Glasses/round").Click("Glasses/Color2");
        player.Click("OnePieceTab").Click("OnePiece/raincoat").Click("OnePiece/Color2");

        EXPECT_EQ(Edited().bodyType, NpcBodyType::Tall);
        EXPECT_EQ(Edited().skinTone, NpcSkinTone::BrownDark);
        EXPECT_EQ(Edited().setType, VisualSetType::FullBody);
        EXPECT_EQ(Worn("Hair").value, "braids");
        EXPECT_EQ(Worn("Hair").color, 6) << "the colour stays with the layer; the row begins with the base colour";
        EXPECT_EQ(Worn("Glasses").color, 1);
        // This row is not shifted by a base colour: Color2 stores 2 here, but 1 for the glasses.
        EXPECT_EQ(Worn("OnePiece").color, 2);
    }
};

TEST_F(Creator, ANewShopBeginsWithItAndKeepsTheLook) {
    StartNewShop();
    EXPECT_EQ(Worn("Glasses").value, "");
    EXPECT_FALSE(Player::Sees("CharacterCreator/Close"));
    player.Press("Escape");
    ASSERT_EQ(Game().stateManager->CurrentGameState(), GameState::CharacterCreator);

    DesignAShopkeeper();
    player.Click("TopTab");
    EXPECT_FALSE(IsMarked("Top/" + Worn("Top").value)) << "not worn with a one-piece";
    const NpcVisualDefinition designed = Edited();
    const Sprite portraitBefore = Header().GetSprite();
    player.Click("CharacterCreator/Done");
    EXPECT_EQ(Game().stateManager->CurrentGameState(), GameState::Game);
    EXPECT_NE(Header().GetSprite(), portraitBefore);

    // Written out before the reload, so the comparison is with what came back from the save.
    const Json saved = ToJson(designed);
    SaveAndReload();
    EXPECT_FALSE(Player::Sees("CharacterCreator"));
    EXPECT_EQ(ToJson(*Header().look), saved);
}

TEST_F(Creator, WorksWithTheGamepadAlone) {
    StartNewShop();
    player.Use(Hands::Gamepad);
    DesignAShopkeeper();
    // From colour 2 the three presses go to 1, to 0 and round to 11.
    player.PressPad("leftTrigger").PressPad("leftTrigger").PressPad("leftTrigger");
    EXPECT_EQ(Worn("OnePiece").color, 11) << "wraps around";
    player.PressPad("rightShoulder").PressPad("rightShoulder");
    EXPECT_TRUE(IsMarked("BodyTab"));
    player.PressPad("leftShoulder").PressPad("leftShoulder");
    EXPECT_TRUE(IsMarked("OnePieceTab")) << "and back the other way";
    // Back to the body tab, from which one nudge to the right reaches the face tab.
    player.PressPad("rightShoulder").PressPad("rightShoulder");
    player.Nudge({1, 0});
    EXPECT_TRUE(IsMarked("FaceTab")) << "a tab opens as the gamepad reaches it";
    // The trigger acts on the open tab, so the body tab must be open again before the skin tone is
    // checked.
    player.Nudge({-1, 0});
    player.PressPad("rightTrigger");
    EXPECT_EQ(Edited().skinTone, NpcSkinTone::Pale);
    player.Click("CharacterCreator/Done");
    EXPECT_FALSE(Player::Sees("CharacterCreator"));
}

TEST_F(Creator, ClosingKeepsEditsButDropsARandomLook) {
    StartShop();
    player.Click(*Game().shopManager->storePerson).Click("Body/Broad").Click("Body/Color0");
    // A copy from before the random look; Escape must bring the shop back to exactly this one.
    const NpcVisualDefinition edited = Edited();
    player.Click("CharacterCreator/Random");
    EXPECT_NE(Edited(), edited);
    player.Press("Escape");
    EXPECT_EQ(Game().stateManager->CurrentGameState(), GameState::Game);
    EXPECT_EQ(*Header().look, edited);

    // In a closed shop a click on the shopkeeper must not open the creator.
    Game().shopManager->SetShopState(ShopState::Closed);
    Game().shopManager->storePerson->Click({});
    EXPECT_FALSE(Player::Sees("CharacterCreator"));
}

using ShotsCreator = Creator;

TEST_F(ShotsCreator, EveryTab) {
    StartNewShop();
    ShootAll("creator");
    // The body tab is missing here because the creator opens on it and the first shots show it.
    for (const std::string tab : {"Face", "Hair", "Glasses", "Top", "Bottom", "OnePiece", "Shoes"}) {
        player.Click(tab + "Tab").Screenshot("creator_" + tab);
    }
    player.Click("CharacterCreator/Done").Wait(0.5f).Click(*Game().shopManager->storePerson);
    player.Use(Hands::Gamepad).Click("HairTab").PointAt("Hair/curls").Screenshot("creator_gamepad");
}

} // namespace
} // namespace gleanwick

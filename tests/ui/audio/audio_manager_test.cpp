/*
 * Follows sound requests from AudioExtensions and AudioManager to what Audio reports as played or
 * sounding. The fixture launches the game and then forgets what was played, so that counts start
 * at zero. Requests share the marks of events already played in the frame, the running audioAmount
 * and some static switches, so tests call Step where a new frame has to begin. One test measures
 * the output itself, and the last checks the voice table on its own.
 */
#include "ui/audio/audio_manager.h"

#include "core/lifecycle/game_manager.h"
#include "core/lifecycle/scene_load_manager.h"
#include "core/persistence/brin_save_game.h"
#include "core/persistence/save_manager.h"
#include "core/state/state_manager.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "support/hearing.h"
#include "ui/audio/audio_extensions.h"
#include "ui/audio/button_audio.h"
#include "ui/controls/brindlewood_button.h"

namespace gleanwick {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class SoundLayer : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Audio::ForgetPlayed();
    }

    void Step() { player.Step(); }

    static SceneObject& Root() { return Scenes::ActiveRoot(); }
    static AudioManager& Manager() { return *Game().audioManager; }
    static GameStateStack& States() { return Game().stateManager->gameState; }
    static float Global(std::string_view name) { return Audio::ParameterValue(Audio::FindParameter(name)); }

    static void UseSave(bool isNew) {
        auto save = std::make_shared<BrinSaveGame>();
        save->metaData.isNew = isNew;
        Game().saveManager->Set(save);
    }

    /// Which of PlayOnce, PlayOnce through a load, PlayAt and PlayLoop play now.
    static std::vector<bool> WhatPlays() {
        // A braced list is evaluated from left to right. Four different events are used, so that
        // the limit of one per frame does not make one call refuse another.
        return {AudioExtensions::PlayOnce("ui/yes").IsValid(), AudioExtensions::PlayOnce("ui/no", true).IsValid(),
                AudioExtensions::PlayAt("item/drop", Root()).IsValid(), AudioExtensions::PlayLoop("ui/back").IsValid()};
    }
};

TEST_F(SoundLayer, AnEventPlaysOnceAFrameWhoeverAsks) {
    EXPECT_TRUE(AudioExtensions::PlayOnce("item/drop").IsValid());
    EXPECT_FALSE(AudioExtensions::PlayOnce("item/drop").IsValid());
    // The empty event falls back to the name given last, and that name is already used up in this
    // frame, even for a different kind of call.
    EXPECT_FALSE(AudioExtensions::PlayAt({}, Root(), "item/drop").IsValid());
    EXPECT_EQ(Manager().audioAmount, 1);
    Step();
    AudioExtensions::Play3DAs2D({}, "item/drop", "GroundType", 2);
    EXPECT_EQ(Audio::TimesPlayed("item/drop"), 2);
}

TEST_F(SoundLayer, OverloadRefusesPlacedSoundsWithoutMarkingThem) {
    // The refused PlayAt leaves the event free, so PlayOnce can still play it and raises the
    // amount to 102. The next frame logs that number and takes ten off, and at 92 placed sounds
    // are let through again.
    Manager().audioAmount = 101;
    EXPECT_FALSE(AudioExtensions::PlayAt("ui/click", Root()).IsValid());
    EXPECT_TRUE(AudioExtensions::PlayOnce("ui/click").IsValid());
    Step();
    EXPECT_EQ(Manager().audioAmount, 92);
    EXPECT_THAT(LoggedLines("high load: 102"), SizeIs(1));
    EXPECT_TRUE(AudioExtensions::PlayAt("ui/click", Root()).IsValid());
}

TEST_F(SoundLayer, MutingAndLoadingHoldBackTheRightCalls) {
    // Muting spares only the loop, and loading spares only the PlayOnce that is told to play
    // through it. No frame passes between the two rounds, so "ui/no" also shows that a refusal
    // does not use up an event.
    AudioExtensions::IngoreAllSfx = true;
    EXPECT_THAT(WhatPlays(), ElementsAre(false, false, false, true));
    AudioExtensions::IngoreAllSfx = false;
    SceneLoadManager::isLoading = true;
    EXPECT_THAT(WhatPlays(), ElementsAre(false, true, false, false));
}

TEST_F(SoundLayer, AnEmptySlotIsSilentAndAnUnknownNameIsAnError) {
    // An event without a name is no mistake and logs nothing; a name that is not in the bank is
    // logged. Neither counts towards the amount.
    EXPECT_FALSE(AudioExtensions::PlayOnce({}).IsValid());
    ExpectLoggedError("ui/clack");
    EXPECT_FALSE(AudioExtensions::PlayOnce("ui/clack").IsValid());
    EXPECT_EQ(Manager().audioAmount, 0);
}

TEST_F(SoundLayer, MusicParametersFollowTheTopState) {
    const struct {
        GameState state;
        bool isNewSave;
        float menu;
        float night;
    } cases[] = {
        {GameState::Pause, false, 1, 0},           {GameState::ItemPlacement, false, 0, 0},
        {GameState::Sleep, false, 1, 1},           {GameState::CharacterCreator, false, 1, 0},
        {GameState::CharacterCreator, true, 0, 0},
    };
    States().Push(GameState::Settings);
    EXPECT_EQ(Global("MX_Menu"), 0) << "no game runs";

    GameManager::GameIsRunning = true;
    for (const auto& expected : cases) {
        // The save has to be in place before the push: the parameters are read straight after it,
        // with no frame between, and the character creator gives menu 1 for an old save but 0 for
        // a new one.
        UseSave(expected.isNewSave);
        States().Reset(GameState::Game);
        States().Push(expected.state);
        EXPECT_EQ(Global("MX_Menu"), expected.menu) << EnumName(expected.state);
        EXPECT_EQ(Global("DayMode"), expected.night) << EnumName(expected.state);
    }
    // A static flag outlives the test, so it is put back.
    GameManager::GameIsRunning = false;
}

TEST_F(SoundLayer, ANewShopKeepsTheMenuMusicAndMissingMusicFallsBack) {
    UseSave(true);
    Manager().UpdateMusicForToday();
    EXPECT_THAT(Audio::Sounding(Audio::MusicBus), ElementsAre("music/menu"));
    Manager().SetGameMusic({});
    EXPECT_THAT(LoggedLines("Music event does not exist"), SizeIs(1));
    EXPECT_EQ(Audio::TimesPlayed("music/shop"), 1);
}

TEST_F(SoundLayer, OnlyTheLatestMusicIsHeardAfterChanges) {
    Audio::Open(AudioOutputKind::Loopback);
    // Steps the game while it listens and returns the level of what was heard.
    const auto hear = [this](float seconds) { return Listen(seconds, player.frameTime, [this] { Step(); }).Level(); };
    const auto changeTo = [&](const SoundEvent& music) {
        Manager().SetGameMusic(music);
        // The change gets 2.5 seconds to finish before the next second is measured.
        hear(2.5f);
        EXPECT_THAT(Audio::Sounding(Audio::MusicBus), ElementsAre(music.Name()));
        return hear(1.0f);
    };
    const float alone = changeTo("music/toy_fair");
    EXPECT_GT(alone, 0.01f);
    changeTo("music/shop");
    EXPECT_THAT(LoggedLines("Stopped old music event instance"), SizeIs(1));
    // The same music must be as loud as when it played alone. A remainder of the shop's music
    // underneath would move the ratio away from 1.
    EXPECT_NEAR(changeTo("music/toy_fair") / alone, 1.0f, 0.001f);

    Manager().SetGameMusicToMenuMusic();
    hear(2.0f);
    EXPECT_THAT(Audio::Sounding(Audio::MusicBus), ElementsAre("music/menu"));
}

TEST_F(SoundLayer, AnUnknownVoiceBecomesOneThatTheCharacterKeeps) {
    std::string name = "nobody";
    // GetVoice takes the name by reference and replaces "nobody" with a voice that exists. The
    // second call passes the replaced name and must stay with it; an excited voice has no suffix,
    // an idle one ends in "_idle".
    const SoundEvent idle = Manager().GetVoice(name, VO_Reaction::Idle);
    EXPECT_EQ(idle.Name(), "voice/" + name + "_idle");
    const std::string kept = name;
    EXPECT_EQ(Manager().GetVoice(name, VO_Reaction::Excited).Name(), "voice/" + kept);
}

TEST_F(SoundLayer, AButtonSoundsUnderTheMouseAndWhenClicked) {
    SceneObject& object = Root().AddChild("Button");
    auto& button = object.Add<BrindlewoodButton>();
    auto& audio = object.Add<ButtonAudio>();
    PointerEvent finger{.isFinger = true};
    PointerEvent mouse;
    object.Get<Element>()->Events().onEnter.Raise(finger);
    button.onSelectEvent.Raise();
    EXPECT_EQ(Audio::TimesPlayed("ui/hover"), 0) << "neither a finger nor a selection without a gamepad sounds";
    object.Get<Element>()->Events().onEnter.Raise(mouse);
    EXPECT_EQ(Audio::TimesPlayed("ui/hover"), 1);

    button.onClick.Raise();
    // Without a new frame, a wrong second "ui/click" would be refused as a repeat and the count of
    // 1 below would prove nothing.
    Step();
    audio.overrideEvents = true;
    audio.clickSFX = "ui/yes";
    button.onClick.Raise();
    EXPECT_EQ(Audio::TimesPlayed("ui/click"), 1);
    EXPECT_EQ(Audio::TimesPlayed("ui/yes"), 1);
}

using Voices = EngineTest;

TEST_F(Voices, AVoiceFitsWhenBothBoundsAreAtLeastTheValue) {
    // For 0, "low" fails because its bound -1 is less than 0, while "high" passes with 0 and 1.
    // For -50 both fit. For 50 neither fits, and the draw is then made from the whole table.
    const AudioManagerVoices table{{{"low", {-1, 1}}, {"high", {0, 1}}}};
    const auto drawn = [&table](int gender) {
        std::set<std::string> names;
        // The choice is random; 40 draws make it all but certain that each possible name turns up.
        for (int i = 0; i < 40; ++i)
            names.insert(table.FindVoiceFor(gender));
        return names;
    };
    EXPECT_THAT(drawn(-50), ElementsAre("high", "low"));
    EXPECT_THAT(drawn(0), ElementsAre("high"));
    EXPECT_THAT(drawn(50), ElementsAre("high", "low"));
    EXPECT_EQ(AudioManagerVoices().FindVoiceFor(0), "");
}

} // namespace
} // namespace gleanwick

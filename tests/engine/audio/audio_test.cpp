/*
 * Plays real sound events and checks them in two ways. The silent tests follow the state of
 * instances over frames, while the loopback tests render the output and measure its peak, level
 * and sides. Levels are mostly compared as ratios of two measurements, so they do not depend on
 * how loud a sound was authored. Bus volumes and global parameters outlast a single sound, so the
 * order of measurements within a test matters.
 */
#include "engine/audio/audio.h"

#include "engine/io/json_codec.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "support/hearing.h"

namespace gleanwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SilentAudio : public EngineTest {
protected:
    // Starts a sound and gives it up at once. The returned handle can still be asked for its
    // state, and the sound plays on until it ends or is stopped. It is attached before the start,
    // so that it is placed from its first sample.
    static SoundInstance Play(const SoundEvent& event, SceneObject* target = nullptr) {
        const SoundInstance instance = Audio::CreateInstance(event);
        if (target) instance.AttachTo(*target);
        instance.Start();
        instance.Release();
        return instance;
    }
};

class LoopbackAudio : public SilentAudio {
protected:
    void SetUp() override {
        Audio::Open(AudioOutputKind::Loopback);
        ASSERT_TRUE(Audio::HasOutput());
    }

    // Frames have to go on while listening, so each stretch of FrameTime calls back into Step.
    Heard Hear(float seconds) {
        return Listen(seconds, FrameTime, [this] { Step(); });
    }

    /// The level of a sound's first seconds.
    float LevelOf(const SoundEvent& event, float seconds = 1.0f) {
        const SoundInstance instance = Play(event);
        const float level = Hear(seconds).Level();
        instance.Stop(StopMode::Immediate);
        // Lets the stopped sound drain, so that its rest does not count towards the next
        // measurement.
        Hear(0.1f);
        return level;
    }
};

TEST_F(SilentAudio, ReleasedEffectFreesItselfButALoopLastsUntilItHasFadedOut) {
    const SoundInstance click = Play("ui/click");
    const SoundInstance music = Play("music/menu");
    Step(128);
    EXPECT_FALSE(click.IsValid());
    EXPECT_EQ(Audio::TimesPlayed("ui/click"), 1);
    EXPECT_THAT(Audio::Sounding(), ElementsAre("music/menu"));

    music.Stop(StopMode::AllowFadeOut);
    // After 32 frames the fade is still under way; after 96 more the instance is gone.
    Step(32);
    EXPECT_EQ(music.State(), PlaybackState::Stopping);
    Step(96);
    EXPECT_FALSE(music.IsValid());
    EXPECT_THAT(Audio::Sounding(), IsEmpty());
}

TEST_F(SilentAudio, UnknownNamesAreRefused) {
    EXPECT_THROW(Audio::CreateInstance("ui/clack"), std::runtime_error);
    EXPECT_FALSE(Audio::SetBusVolume("bus:/VO", 0.5f));
    EXPECT_FALSE(Audio::FindParameter("Weather").IsValid());
    SoundEvent slot;
    EXPECT_ANY_THROW(FromJson(JsonInput(Json("ui/clack"), Reading::Strict), slot));
}

TEST_F(SilentAudio, RunsOnWhetherOrNotThereIsADevice) {
    // Muted before the device opens, so the test is not heard on a machine that has one.
    Audio::SetBusVolume(Audio::MasterBus, 0.0f);
    Audio::Open(AudioOutputKind::Device);
    // Holds on either kind of machine: the line is logged exactly when there is no output.
    EXPECT_EQ(LoggedLines("No sound device").empty(), Audio::HasOutput());
    const SoundInstance music = Play("music/menu");
    Step(4);
    EXPECT_EQ(music.State(), PlaybackState::Playing);
}

TEST_F(LoopbackAudio, BanksLoadInTheBackground) {
    for (const std::string& bank : Audio::Banks())
        Audio::LoadBank(bank);
    // Asked before any frame has passed: LoadBank only starts the loading.
    EXPECT_TRUE(Audio::IsAnyBankLoading());
    while (Audio::IsAnyBankLoading())
        Step();
    for (const std::string& bank : Audio::Banks())
        EXPECT_EQ(Audio::StateOfBank(bank), BankState::Loaded) << bank;
}

TEST_F(LoopbackAudio, EffectsAndMusicSoundAndTheirBusesScaleThem) {
    EXPECT_LT(Hear(0.1f).peak, 1e-4f);
    const float effect = LevelOf("shop/opened");
    const float music = LevelOf("music/menu", 3.0f);
    EXPECT_GT(effect, 0.01f);
    EXPECT_GT(music, 0.005f);

    Audio::SetBusVolume(Audio::EffectsBus, 0.5f);
    EXPECT_NEAR(LevelOf("shop/opened") / effect, 0.5f, 0.02f);
    EXPECT_NEAR(LevelOf("music/menu", 3.0f) / music, 1.0f, 0.02f);

    Audio::SetBusVolume(Audio::MusicBus, 0.0f);
    Audio::SetBusVolume(Audio::MasterBus, 0.5f);
    // The two buses multiply: 0.5 for effects times 0.5 for master leaves a quarter of the first
    // level.
    EXPECT_NEAR(LevelOf("shop/opened") / effect, 0.25f, 0.02f);
    EXPECT_LT(LevelOf("music/menu", 3.0f), 1e-4f);
}

TEST_F(LoopbackAudio, PositionalSoundFollowsItsObjectAndOutlivesIt) {
    Audio::SetListener(Root().AddChild("Listener"));
    SceneObject& customer = Root().AddChild("Customer");
    customer.SetPosition({-10.0f, 0.0f});
    Play("customer/enter", &customer);
    const Heard before = Hear(0.1f);
    EXPECT_GT(before.left, 1.5f * before.right);

    customer.SetPosition({10.0f, 0.0f});
    // A short stretch lets the sound take up the new position before its object goes; from then on
    // it stays on the right, where the object was last.
    Hear(0.05f);
    customer.Destroy();
    const Heard after = Hear(0.2f);
    EXPECT_GT(after.right, 1.5f * after.left);
    EXPECT_GT(after.right, 0.001f);
}

TEST_F(LoopbackAudio, InstanceParameterPicksTheCase) {
    const auto stepOn = [this](float ground) {
        const SoundInstance step = Audio::CreateInstance("customer/step");
        step.SetParameter("GroundType", ground);
        step.Start();
        return Hear(1.0f).peak;
    };
    EXPECT_GT(stepOn(0), 1.3f * stepOn(3)) << "wood is louder than carpet";
    // A ground beyond those compared above still has to make a sound.
    EXPECT_GT(stepOn(99), 0.001f);
}

TEST_F(LoopbackAudio, GlobalParametersMuffleTheMusicAndBringTheNight) {
    const float open = LevelOf("music/book_club", 4.0f);
    Audio::SetParameter(Audio::FindParameter("MX_Menu"), 1.0f);
    EXPECT_THAT(LevelOf("music/book_club", 4.0f) / open, testing::FloatNear(0.6f, 0.1f));

    // Two events that differ by day are one and the same piece once the night has faded in.
    const auto levelAtNight = [this](const SoundEvent& event) {
        Audio::SetParameterLabel(Audio::FindParameter("DayMode"), "Day");
        const SoundInstance music = Play(event);
        Hear(2.0f);
        Audio::SetParameterLabel(Audio::FindParameter("DayMode"), "Night");
        Hear(2.0f);
        const float level = Hear(2.0f).Level();
        music.Stop(StopMode::Immediate);
        return level;
    };
    EXPECT_NEAR(levelAtNight("music/toy_fair") / levelAtNight("music/shop"), 1.0f, 0.001f);
}

TEST_F(LoopbackAudio, MusicResumesAfterItsQueueRanDry) {
    Play("music/menu");
    Hear(2.0f);
    // Renders six seconds in one go without a frame in between, so nothing refills the music's
    // queue; the frames in Hear then have to bring it back.
    Audio::RenderLoopback(6 * Audio::LoopbackRate);
    EXPECT_GT(Hear(1.0f).Level(), 0.005f);
}

} // namespace
} // namespace gleanwick

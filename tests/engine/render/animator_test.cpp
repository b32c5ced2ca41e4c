/*
 * Drives an animator and a particle system through the engine's clock, in steps of which 64 make a
 * second, and reads the animator's results from two floats that the clips write. Both floats start
 * at -1, a value no clip here writes, so a 0 shows that a clip has applied its first key.
 */
#include "engine/render/animator.h"
#include "engine/render/particles.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace gleanwick {
namespace {

class Animation : public EngineTest {
protected:
    static Clip Ramp(float& value, float to) {
        // The clip keeps a reference to `value`, which must outlive it. Over one second it climbs
        // from 0 to `to`: 32 steps into a ramp to 10 it writes 5.
        return Clip().Float([&value](float v) { value = v; }, {{0, 0}, {1, to, Tween::Linear}});
    }

    SceneObject& object = Root().AddChild("Animated");
    Animator& animator = object.Add<Animator>();
    float first = -1;
    float second = -1;
};

TEST_F(Animation, ATriggerThatIsCutShortEndsOnItsLastKey) {
    animator.AddTrigger("a", Ramp(first, 10)).AddTrigger("b", Ramp(second, 20));
    animator.SetTrigger("a");
    animator.SetTrigger("unknown");
    Step(32);
    EXPECT_FLOAT_EQ(first, 5);

    animator.SetTrigger("b");
    EXPECT_EQ(first, 10);
    EXPECT_EQ(second, 0);
    object.SetActive(false);
    EXPECT_EQ(second, 20);
    EXPECT_FALSE(animator.IsPlaying("b"));
}

TEST_F(Animation, OneThatRestsBetweenClipsWakesForTheNext) {
    animator.AddTrigger("a", Ramp(first, 10)).AddTrigger("b", Ramp(second, 20));
    animator.SetTrigger("a");
    Step(80);
    EXPECT_EQ(first, 10);
    EXPECT_FALSE(animator.IsRunning());

    animator.SetTrigger("b");
    Step(32);
    EXPECT_FLOAT_EQ(second, 10);
}

TEST_F(Animation, AFlagLoopsOnTheClockItIsGivenAndTheEntryPlaysAtEachShowing) {
    animator.updatesItself = false;
    animator.AddFlag("walk", Ramp(first, 8).Loop()).AddEntry(Ramp(second, 1));
    animator.SetBool("walk", true);
    Step(10);
    EXPECT_EQ(first, 0);

    // The clip loops each second, so 2.25 lands a quarter of the way in, and 0.25 * 8 = 2; setting
    // the flag again must not start it over.
    animator.Advance(2.25f);
    animator.SetBool("walk", true);
    EXPECT_FLOAT_EQ(first, 2);
    EXPECT_EQ(second, 1);

    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(second, 0);
}

TEST_F(Animation, ParticlesReportOnlyAnEndOfTheirOwn) {
    auto& particles = object.Add<Particles>(ParticleBurst{.lifetime = {0.25f, 0.5f}});
    int stops = 0;
    particles.onStopped.AddUnowned([&stops] { ++stops; });
    particles.Play();
    particles.Stop();
    Step(64);
    EXPECT_EQ(stops, 0);

    particles.Play();
    Step(8);
    EXPECT_TRUE(particles.IsPlaying());
    Step(64);
    EXPECT_EQ(stops, 1);
}

} // namespace
} // namespace gleanwick

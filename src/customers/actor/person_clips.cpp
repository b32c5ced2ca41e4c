/*
 * Builds keyframe clips for the joints of a rig and hands them to an animator under fixed names.
 * Clips that may overlap mostly keep to different channels: breathing moves the head while
 * pondering rotates it, and turning scales the whole rig while the other clips scale only its
 * root. Walk and Cheer both move the root and the arms. Looping clips belong to flags, and the
 * clips of triggers run once.
 */
#include "customers/actor/person_clips.h"

#include "customers/looks/look_rig.h"
#include "engine/render/animator.h"
#include "engine/scene/scene_object.h"

// Every clip ends at rest, because a clip that is cut short leaves its last keys behind. The far arm is mirrored, so
// equal angles swing the two arms in opposite directions.

namespace gleanwick {
namespace {

using enum LookJoint;

/// From rest to one side, to the other and back to rest.
std::vector<Keyframe<float>> Swing(float degrees, float period) {
    // Swing(24, 0.8f) is at 24 degrees after 0.2 seconds, at -24 after 0.6 and back at 0 after
    // 0.8. A negative angle begins on the other side.
    return {{0, 0}, {period / 4, degrees, Tween::Out}, {period * 3 / 4, -degrees}, {period, 0, Tween::In}};
}

Clip Breathe(const LookRig& rig) {
    return Clip().Position(rig.Joint(Head), {{0, {}}, {1.3f, {0, -0.025f}}, {2.6f, {}}}).Loop();
}

// One cycle holds two steps. With a step of 0.4 the body is highest at 0.2 and 0.6 and down again
// at 0.4 and 0.8. The legs are widest apart at the same 0.2 and 0.6, because Swing peaks at a
// quarter and three quarters of the cycle.
Clip Walk(const LookRig& rig, float step) {
    constexpr Vec2 hop{0, 0.11f};
    const float cycle = 2 * step;
    return Clip()
        .Position(rig.Joint(Root), {{0, {}},
                                    {step / 2, hop, Tween::Out},
                                    {step, {}, Tween::In},
                                    {step * 3 / 2, hop, Tween::Out},
                                    {cycle, {}, Tween::In}})
        .Rotation(rig.Joint(Root), Swing(2.5f, cycle))
        .Rotation(rig.Joint(NearLeg), Swing(24, cycle))
        .Rotation(rig.Joint(FarLeg), Swing(-24, cycle))
        .Rotation(rig.Joint(NearArm), Swing(-22, cycle))
        .Rotation(rig.Joint(FarArm), Swing(-22, cycle))
        .Loop();
}

// Equal neighbouring keys hold the pose: the head stays at -6 from 0.5 to 1.3 seconds and at 5
// from 1.9 to 2.5.
Clip Ponder(const LookRig& rig) {
    return Clip().Rotation(rig.Joint(Head), {{0, 0}, {0.5f, -6}, {1.3f, -6}, {1.9f, 5}, {2.5f, 5}, {3, 0}}).Loop();
}

/// Up on the toes, eager to be noticed.
Clip Fidget(const LookRig& rig) {
    // Two quick rises end at 0.8 seconds, and the last key at 2 adds a pause of 1.2 seconds before
    // the loop repeats. The body gets narrower as it gets taller.
    constexpr Vec2 rest{1, 1};
    constexpr Vec2 tall{0.97f, 1.05f};
    return Clip()
        .Scale(rig.Joint(Root), {{0, rest}, {0.2f, tall}, {0.4f, rest}, {0.6f, tall}, {0.8f, rest}, {2, rest}})
        .Loop();
}

/// A paper doll's turn: it shows its other side at once and unfolds.
Clip Turn(const LookRig& rig, float side) {
    // The side is 1 or -1, and a negative width mirrors the figure. For -1 the width runs from
    // -0.6 to -1, so it does not pass through zero.
    return Clip().Scale(rig.Object(), {{0, {0.6f * side, 1.03f}}, {0.14f, {side, 1}, Tween::Out}});
}

// Two leaps, the second lower: 0.5 high at 0.3 seconds and 0.28 at 0.72. The body squashes before
// the first and just after each landing, at 0.53 and 0.9, so these times have to be changed
// together with those of the position.
Clip Cheer(const LookRig& rig) {
    constexpr Vec2 rest{1, 1};
    constexpr Vec2 squashed{1.08f, 0.9f};
    constexpr Vec2 stretched{0.95f, 1.06f};
    // The arms are thrown up at once and swing less and less. Their last key, at 1.2 seconds, is
    // the latest in the clip.
    const std::vector<Keyframe<float>> wave{{0, 25}, {0.28f, -12}, {0.5f, 14}, {0.7f, -12}, {0.9f, 10}, {1.2f, 0}};
    return Clip()
        .Position(rig.Joint(Root), {{0, {}},
                                    {0.1f, {}},
                                    {0.3f, {0, 0.5f}, Tween::Out},
                                    {0.5f, {}, Tween::In},
                                    {0.56f, {}},
                                    {0.72f, {0, 0.28f}, Tween::Out},
                                    {0.88f, {}, Tween::In}})
        .Scale(rig.Joint(Root), {{0, rest},
                                 {0.1f, squashed},
                                 {0.22f, stretched},
                                 {0.53f, squashed, Tween::In},
                                 {0.68f, stretched},
                                 {0.9f, squashed, Tween::In},
                                 {1.1f, rest}})
        .Rotation(rig.Joint(NearArm), wave)
        .Rotation(rig.Joint(FarArm), wave);
}

Clip Appear(const LookRig& rig) {
    return Clip().Scale(rig.Joint(Root), {{0, {0.5f, 0.3f}}, {0.3f, {1, 1}, Tween::Overshoot}});
}

} // namespace

void AddPersonClips(Animator& animator, const LookRig& rig, float stepTime) {
    animator.AddFlag("breathe", Breathe(rig))
        .AddFlag("walk", Walk(rig, stepTime))
        .AddFlag("ponder", Ponder(rig))
        .AddFlag("quest", Fidget(rig))
        .AddFlag("lookRight", Turn(rig, 1), Turn(rig, -1))
        .AddTrigger("happy", Cheer(rig))
        .AddTrigger("appear", Appear(rig));
    // Breathing is switched on here, so callers need not set this flag.
    animator.SetBool("breathe", true);
}

} // namespace gleanwick

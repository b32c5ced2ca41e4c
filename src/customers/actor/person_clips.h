#pragma once

namespace gleanwick {

class Animator;
class LookRig;

/// Teaches an animator to move a rig: the flags "walk", "ponder", "quest" and "lookRight" and the triggers "happy" and
/// "appear". The person breathes all the while. One stride takes `stepTime`, so that the feet keep time with the sound.
void AddPersonClips(Animator& animator, const LookRig& rig, float stepTime);

} // namespace gleanwick

/*
 * Turns clips into functions of time and plays them per trigger and per flag. A Clip keeps one
 * function per track, which works out the value between two keys and passes it to a setter. A
 * Playback holds only its time and whether it runs, so it must be given the clip it was started
 * with; `currentTrigger` and `isSet` tell which, and therefore change only after Finish.
 * SetTrigger and SetBool start a playback and ask for updates, and Update lets them stop once
 * nothing runs.
 */
#include "engine/render/animator.h"

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"

#include <utility>

namespace gleanwick {

namespace {

// The entry clip is a trigger that no caller would name.
constexpr std::string_view EntryName = "";

float Shape(Tween tween, float t) {
    switch (tween) {
    case Tween::Linear: return t;
    case Tween::Smooth: return t * t * (3 - 2 * t);
    case Tween::In: return t * t;
    case Tween::Out: return t * (2 - t);
    // Starts at 0 and ends at 1 but passes 1 on the way: the highest point is about 1.1, near t =
    // 0.58.
    case Tween::Overshoot: return 1 + (2.7f * (t - 1) + 1.7f) * (t - 1) * (t - 1);
    case Tween::Step: return 0;
    }
    return t;
}

template <class T>
T ValueAt(const std::vector<Keyframe<T>>& keys, float time) {
    // Needs at least one key, in order of time. `next` is the first key later than `time` and
    // `last` is not later, so the span between them is never zero, even where two keys share a
    // time to make a jump.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin()) return next->value;
    const Keyframe<T>& last = *(next - 1);
    if (next == keys.end()) return last.value;
    // The later key's tween shapes the way to it. The lerp is unclamped because Overshoot goes
    // beyond 1.
    return LerpUnclamped(last.value, next->value, Shape(next->tween, InverseLerp(last.time, next->time, time)));
}

template <class T>
std::function<void(T)> Setter(SceneObject& target, void (SceneObject::*set)(T)) {
    // A handle instead of a reference, so that a clip may outlive its target: the setter then does
    // nothing.
    return [object = Handle<SceneObject>(target), set](T value) {
        if (object) (object.Get()->*set)(value);
    };
}

} // namespace

template <class T>
Clip& Clip::AddTrack(std::function<void(T)> set, std::vector<Keyframe<T>> keys) {
    if (keys.empty()) return *this;
    // The longest track decides; shorter ones hold their last value until the end.
    duration = std::max(duration, keys.back().time);
    tracks.emplace_back([set = std::move(set), keys = std::move(keys)](float time) { set(ValueAt(keys, time)); });
    return *this;
}

Clip& Clip::Float(std::function<void(float)> set, std::vector<Keyframe<float>> keys) {
    return AddTrack(std::move(set), std::move(keys));
}

Clip& Clip::Vector(std::function<void(Vec2)> set, std::vector<Keyframe<Vec2>> keys) {
    return AddTrack(std::move(set), std::move(keys));
}

Clip& Clip::Tint(std::function<void(Color)> set, std::vector<Keyframe<Color>> keys) {
    return AddTrack(std::move(set), std::move(keys));
}

Clip& Clip::Position(SceneObject& target, std::vector<Keyframe<Vec2>> keys) {
    return Vector(Setter(target, &SceneObject::SetLocalPosition), std::move(keys));
}

Clip& Clip::Scale(SceneObject& target, std::vector<Keyframe<Vec2>> keys) {
    return Vector(Setter(target, &SceneObject::SetLocalScale), std::move(keys));
}

Clip& Clip::Rotation(SceneObject& target, std::vector<Keyframe<float>> keys) {
    return Float(Setter(target, &SceneObject::SetLocalRotation), std::move(keys));
}

Clip& Clip::Loop() {
    loops = true;
    return *this;
}

void Clip::Apply(float time) const {
    for (const auto& track : tracks)
        track(time);
}

void Animator::Playback::Start(const Clip& clip) {
    time = 0;
    isRunning = true;
    Advance(clip, 0);
}

void Animator::Playback::Advance(const Clip& clip, float seconds) {
    if (!isRunning) return;
    time += seconds;
    // With a duration of 1, time 1.01 wraps to 0.01, so a loop stays below its end and runs until
    // Finish. The check for a duration above 0 keeps fmod from giving NaN.
    if (clip.Loops() && clip.Duration() > 0) time = std::fmod(time, clip.Duration());
    isRunning = time < clip.Duration();
    // A clip that ends in this step gets a time at or past its duration, for which ValueAt gives
    // the last values.
    clip.Apply(time);
}

void Animator::Playback::Finish(const Clip& clip) {
    // A clip that already ended is left alone, as its values may have been set by others since.
    if (std::exchange(isRunning, false)) clip.Apply(clip.Duration());
}

Animator& Animator::AddEntry(Clip clip) {
    AddTrigger(std::string(EntryName), std::move(clip));
    if (IsActiveAndEnabled()) SetTrigger(EntryName);
    return *this;
}

Animator& Animator::AddTrigger(std::string name, Clip clip) {
    triggers.push_back({std::move(name), std::move(clip)});
    return *this;
}

Animator& Animator::AddFlag(std::string name, Clip on, Clip off) {
    flags.push_back({std::move(name), std::move(on), std::move(off)});
    return *this;
}

void Animator::SetController(const AnimatorController& controller) {
    if (!triggers.empty()) triggerPlayback.Finish(triggers[currentTrigger].clip);
    for (Flag& flag : flags)
        flag.playback.Finish(flag.Current());
    triggers.clear();
    flags.clear();
    currentTrigger = 0;
    controller(*this);
}

void Animator::SetTrigger(std::string_view name) {
    const auto trigger = std::ranges::find(triggers, name, &Trigger::name);
    if (trigger == triggers.end()) return;
    triggerPlayback.Finish(triggers[currentTrigger].clip);
    currentTrigger = trigger - triggers.begin();
    triggerPlayback.Start(trigger->clip);
    WantUpdates(true);
}

void Animator::SetBool(std::string_view name, bool value) {
    const auto flag = std::ranges::find(flags, name, &Flag::name);
    if (flag == flags.end() || flag->isSet == value) return;
    flag->playback.Finish(flag->Current());
    flag->isSet = value;
    flag->playback.Start(flag->Current());
    WantUpdates(true);
}

bool Animator::GetBool(std::string_view name) const {
    const auto flag = std::ranges::find(flags, name, &Flag::name);
    return flag != flags.end() && flag->isSet;
}

bool Animator::IsPlaying(std::string_view trigger) const {
    return triggerPlayback.isRunning && triggers[currentTrigger].name == trigger;
}

void Animator::Advance(float seconds) {
    // The order makes the precedence: what is written last stays, so the trigger comes after all
    // flags.
    for (Flag& flag : flags)
        flag.playback.Advance(flag.Current(), seconds);
    if (!triggers.empty()) triggerPlayback.Advance(triggers[currentTrigger].clip, seconds);
}

bool Animator::IsRunning() const {
    return triggerPlayback.isRunning ||
           std::ranges::any_of(flags, [](const Flag& flag) { return flag.playback.isRunning; });
}

void Animator::OnEnable() {
    SetTrigger(EntryName);
}

void Animator::OnDisable() {
    // A loop keeps its time and stays marked as running; a clip with an end is taken to its last
    // keys.
    if (triggers.empty() || triggers[currentTrigger].clip.Loops()) return;
    triggerPlayback.Finish(triggers[currentTrigger].clip);
}

void Animator::Update() {
    if (updatesItself) Advance(Time::DeltaTime());
    if (!IsRunning()) WantUpdates(false);
}

} // namespace gleanwick

/*
 * Turns the component's own switch and its object's activity into hook calls, and starts, resumes
 * and stops its routines. Refresh compares the wanted state with isLive, so OnEnable and OnDisable
 * run only on a change. RecountTicks likewise passes on only changes of NeedsTicks to the object's
 * count.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ticker.h"

namespace gleanwick {

void Component::SetEnabled(bool enabled) {
    isSwitchedOn = enabled;
    if (sceneObject) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!sceneObject->IsActiveInHierarchy()) {
        Log::Warning("A routine was not started because {} is inactive.", sceneObject->Path());
        return {};
    }
    if (!std::exchange(usesRoutines, true)) RecountTicks();

    // The run takes the frame over: with a null frame the Routine's destructor leaves it alone.
    const auto frame = std::exchange(routine.frame, nullptr);
    const auto run = std::make_shared<detail::RoutineRun>(frame, frame.promise().failure);
    startedRoutines.push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    // By index and by value: a stopped routine's clean-up may start another.
    for (std::size_t i = 0, count = startedRoutines.size(); i < count; ++i) {
        std::shared_ptr(startedRoutines[i])->Stop();
    }
}

void Component::ResumeRoutines() {
    // Routines started meanwhile lie beyond `count`; finished ones are erased only after the loop,
    // so the indices hold.
    for (std::size_t i = 0, count = startedRoutines.size(); i < count; ++i) {
        std::shared_ptr(startedRoutines[i])->ResumeIfDue();
    }
    std::erase_if(startedRoutines, [](const auto& run) { return !run->IsRunning(); });
}

void Component::Refresh() {
    if (sceneObject->IsActiveInHierarchy() && !std::exchange(awakeWasCalled, true)) Contain([this] { Awake(); });
    // Activity is read afresh here and below, since Awake may have switched the object off.
    if (!sceneObject->IsActiveInHierarchy()) StopAllRoutines();

    const bool shouldBeLive = isSwitchedOn && sceneObject->IsActiveInHierarchy();
    if (shouldBeLive == isLive) return;
    // Set before the hook, so that a hook which leads back into Refresh finds the new state and is
    // not run twice.
    isLive = shouldBeLive;
    if (isLive && !startWasCalled) Ticker::Instance().QueueStart(*this);
    Contain([this] { isLive ? OnEnable() : OnDisable(); });
}

void Component::WantUpdates(bool wanted) {
    wantsUpdate = wanted;
    if (sceneObject) RecountTicks();
}

void Component::RecountTicks() {
    const bool ticks = NeedsTicks();
    if (ticks == isCountedTicking) return;
    isCountedTicking = ticks;
    sceneObject->CountTicks(ticks ? 1 : -1);
    // Dropped ones too: the ticker must not keep a component it stops counting, which may be freed unnoticed.
    Ticker::Instance().OrderChanged();
}

} // namespace gleanwick

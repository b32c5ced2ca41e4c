/*
 * Tests the platform flags once in Awake and applies the action either to the component's own
 * object or to the listed ones, depending on the constructor used.
 */
#include "platform/android/check_platform.h"

#include "core/lifecycle/game_manager.h"
#include "engine/scene/scene_object.h"

namespace gleanwick {

CheckPlatform::CheckPlatform(ActionType whatToDo, std::vector<PlatformFlags> condition)
    : action(whatToDo), platformCondition(std::move(condition)) {}

CheckPlatform::CheckPlatform(ActionType whatToDo, std::vector<PlatformFlags> condition,
                             std::vector<Handle<SceneObject>> objects)
    : action(whatToDo), platformCondition(std::move(condition)), allChildren(false),
      objectsToEnable(std::move(objects)) {}

void CheckPlatform::Awake() {
    // An empty condition holds, as all_of is true for an empty list.
    const bool holds = std::ranges::all_of(platformCondition, GameManager::IsPlatform);
    if (allChildren) {
        ActOn(Object(), holds);
        return;
    }
    for (const Handle<SceneObject>& object : objectsToEnable) {
        // Handles that point to no object are skipped.
        if (object) ActOn(*object, holds);
    }
}

void CheckPlatform::ActOn(SceneObject& target, bool conditionHolds) const {
    // Enable works both ways and hides the target when the condition fails. Disable and Destroy
    // leave it untouched in that case.
    if (action == ActionType::Enable) {
        target.SetActive(conditionHolds);
    } else if (conditionHolds && action == ActionType::Disable) {
        target.SetActive(false);
    } else if (conditionHolds) {
        target.Destroy();
    }
}

} // namespace gleanwick

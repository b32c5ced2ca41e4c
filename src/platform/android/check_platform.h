#pragma once

#include "core/lifecycle/platform_flags.h"
#include "engine/scene/component.h"

#include <vector>

namespace gleanwick {

/// Shows, hides or removes objects by the platform flags, once, when its own object wakes.
class CheckPlatform : public Component {
public:
    enum class ActionType { Enable = 0, Disable = 1, Destroy = 2 };

    /// Acts on its own object.
    CheckPlatform(ActionType whatToDo, std::vector<PlatformFlags> condition);
    /// Acts on the listed objects.
    CheckPlatform(ActionType whatToDo, std::vector<PlatformFlags> condition, std::vector<Handle<SceneObject>> objects);

protected:
    void Awake() override;

private:
    void ActOn(SceneObject& target, bool conditionHolds) const;

    ActionType action;
    /// It holds when the build has every one of these flags.
    std::vector<PlatformFlags> platformCondition;
    bool allChildren = true;
    std::vector<Handle<SceneObject>> objectsToEnable;
};

} // namespace gleanwick

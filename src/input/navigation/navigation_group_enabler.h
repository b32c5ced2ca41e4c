#pragma once

#include "engine/scene/component.h"

#include <string>

namespace gleanwick {

class NavigationGroup;

/// An action that switches the gamepad between a window-less group and the virtual cursor.
class NavigationGroupEnabler : public Component {
public:
    std::string inputActionReference;
    /// The one on this object when empty.
    Handle<NavigationGroup> group;

    explicit NavigationGroupEnabler(std::string action) : inputActionReference(std::move(action)) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    void Toggle();
};

} // namespace gleanwick

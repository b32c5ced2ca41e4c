#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace gleanwick {

/// Gives "Interface/Cancel" and "Interface/Pause" to the screen that was shown last, and to nothing else.
class BackHandler : public Component {
public:
    Event<> onBack;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gleanwick

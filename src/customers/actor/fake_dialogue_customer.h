#pragma once

#include "engine/scene/component.h"

namespace gleanwick {

class CustomerAnimation;

/// The stand-in for a story character during a box-dialogue cut-scene. It is hidden at all other times.
class FakeDialogueCustomer : public Component {
public:
    Handle<CustomerAnimation> customerAnimation;
    Handle<SceneObject> focusPoint; ///< What the camera looks at.

private:
    void OnAttach() override;
};

} // namespace gleanwick

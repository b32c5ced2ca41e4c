#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace gleanwick {

class CustomerAnimation;
class Members;
class StoryCharacter;

/// The stand-in for a story character during a box-dialogue cut-scene. It is hidden at all other times.
class FakeDialogueCustomer : public Component {
public:
    void Show(const StoryCharacter& character);
    void Describe(Members& members);

    Handle<CustomerAnimation> customerAnimation;
    Handle<SceneObject> focusPoint; ///< What the camera looks at.

private:
    void OnAttach() override;

    Vec2i cell;       ///< The walk cell to stand on, or near.
    Vec2 focusOffset; ///< From the feet to the middle of the picture.
};

} // namespace gleanwick

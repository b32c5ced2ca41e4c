#pragma once

#include "engine/scene/component.h"
#include "ui/tutorial/tutorial_target.h"

namespace gleanwick {

class Element;

/// A bobbing arrow beside its target. It waits at the edge of the screen for one that is out of view.
class TutorialArrow : public Component {
public:
    void Describe(Members& members) { target.Describe(members); }

    TutorialTarget target;

private:
    void OnAttach() override;
    void LateUpdate() override;

    Handle<Element> arrow;
    float timer = 0;
};

} // namespace gleanwick

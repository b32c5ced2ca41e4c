#pragma once

#include "engine/canvas/selectable.h"

namespace gleanwick {

/// A control that is clicked, or submitted while it is selected.
class PushButton : public Selectable {
public:
    Event<> onClick;

    /// Clicks it, if it is active and interactable.
    void Click();
    void OnSubmit() override;

protected:
    void OnAttach() override;
};

} // namespace gleanwick

#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>

namespace gleanwick {

class IPlayClickAudio;
class NavigationGroup;

/// Lets an input action stand in for a button: it plays the button's click and raises `callback`.
class ButtonShortcut : public Component {
public:
    std::string actionReference;
    Event<> callback;
    /// Whose click is played; the one on this object when empty.
    Handle<IPlayClickAudio> buttonEvents;

    explicit ButtonShortcut(std::string action) : actionReference(std::move(action)) {}

protected:
    void Press();
    void OnDisable() override;
};

/// A shortcut that works while its object is shown.
class RegisterButtonWhenActive : public ButtonShortcut {
public:
    using ButtonShortcut::ButtonShortcut;

    bool requireEnabledNavigationGroup = false;
    /// The nearest one on this object or above it when empty.
    Handle<NavigationGroup> navigationGroup;
    bool consumeKeyDown = false;

private:
    void OnEnable() override;

    bool IsAllowed() const;
    void Execute();
    void TryBlockSubmit();
};

/// A shortcut that works while the control on its object is selected.
class RegisterButtonWhenSelected : public ButtonShortcut {
public:
    using ButtonShortcut::ButtonShortcut;

private:
    void OnEnable() override;

    void Execute();
};

} // namespace gleanwick
